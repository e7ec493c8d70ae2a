// One level page of the difficulty menu: the level's title, its number of questions, how many
// regions it adds, a small map coloured to the level (or the topics a random level mixes in), its
// three best results and a lock over levels not yet unlocked. Pages are shared by every series.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "maps/IMapController.h"
#include "quiz/StandardLevel.h"

namespace engine::ui {
class Image;
}
class DifficultyHighScoreView;
class LevelSeries;
class TranslatedText;

class SelectDifficultyMenuOption : public engine::Cloneable<SelectDifficultyMenuOption>, public ILevelMenuOption {
public:
    engine::Event<> OnShow;
    TranslatedText* title_Text = nullptr;
    TranslatedText* numOfQuestions_Text = nullptr;
    engine::Object* details_MC = nullptr;
    engine::Object* details_Locations = nullptr;
    // The mask inside details_Locations that a borrowed map moves into.
    engine::Object* detailsLocationsMask = nullptr;
    TranslatedText* includes_Text = nullptr;
    engine::ui::Image* symbolOnMap = nullptr;
    TranslatedText* topicOneText = nullptr;
    TranslatedText* topicTwoText = nullptr;
    TranslatedText* highScore_NoScore_Text = nullptr;
    TranslatedText* additionalRegionsNum_Text = nullptr;
    engine::Object* unlock_Image = nullptr;
    TranslatedText* unlock_Text = nullptr;
    engine::Object* highScoreParent = nullptr;
    engine::Object* difficultyHighScoreTemplate = nullptr;
    // Shown in the map's place while no map is moved into the page.
    engine::Object* mapStandIn = nullptr;

    static constexpr float LockAlpha = 0.586f;
    static constexpr float PageWidth = 925;
    // The keys of the lock hint (every "#" becomes the previous level's number) and of the line
    // shown while a level has no result.
    static constexpr const char* UnlockKey = "locked";
    static constexpr const char* NoScoreKey = "highScores";

    void Initialize(int levelNumber);
    void UpdateData(::LevelSeries* levelSeries);
    void Show();
    void Hide();

    // The page's level in the series it was last updated for; null when that series is shorter.
    StandardLevel* Level() const override;
    int LevelNumber() const { return _levelNum; }
    bool IsShowingNoPreviousScores() const { return _showingNoPreviousScores; }
    void SetIsShowingNoPreviousScores(bool showing);
    IMapController* MapController() const { return _mapController; }
    void SetMapController(IMapController* mapController) override;
    engine::Object* details_Locations_Mask() const override { return detailsLocationsMask; }
    const std::vector<DifficultyHighScoreView*>& DifficultyHighScores() const { return _difficultyHighScores; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void InitializeRandomLevel();
    void UpdateHighScoreSizes();
    void UpdateTitle();
    void UpdateNewRegionsBadge();
    void UpdateLock();
    void UpdateBoxes();
    void UpdateMapSymbol();

    int _levelNum = 0;
    bool _showingNoPreviousScores = false;
    IMapController* _mapController = nullptr;
    ::LevelSeries* _levelSeries = nullptr;
    std::vector<DifficultyHighScoreView*> _difficultyHighScores;
};
