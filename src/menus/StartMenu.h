// The first menu a player sees and the root of the back chain: it offers the two kinds of quiz
// (find on map, multiple choice) and the two ways to play (standard levels, custom quiz), and
// its continue button leads on to the menu those choices need. The find-on-map page shows an
// arrow gliding over a thumbnail of the edition's map while the menu is on screen.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "menus/Menu.h"

namespace engine::ui {
class Image;
}
class IQuiz;
class GameMode;
class ScrollSnapRect;
class TranslatedText;

class StartMenu : public Menu {
public:
    // The scene's objects; any may be missing, and what is missing is left alone.
    struct SceneReferences {
        engine::ui::Button* continueButton = nullptr;
        engine::Object* findOnMapOption = nullptr;
        ScrollSnapRect* gameTypeScroller = nullptr;
        ScrollSnapRect* gameModeScroller = nullptr;
        engine::Object* multipleChoiceStaticQuestionMark = nullptr;
        engine::Object* multipleChoiceParent = nullptr;
        engine::Object* multipleChoiceMap = nullptr;
        engine::Object* multipleChoiceRegionName = nullptr;
        engine::Object* multipleChoiceFlags = nullptr;
        engine::Object* multipleChoiceCityName = nullptr;
        engine::Object* multipleChoiceShields = nullptr;
        engine::Object* multipleChoiceQuestionMark = nullptr;
        engine::ui::Image* faderImage = nullptr;
        engine::ui::Canvas* findOnMapOptionCanvas = nullptr;
    };

    // Builds the scene objects of a template folder under a parent and returns the copy's root;
    // set by the scene. Unset, or returning null, leaves the find-on-map page without a preview.
    std::function<engine::Object*(const std::filesystem::path& templateFolder, engine::Object* parent)> InstantiateTemplate;

    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override { return nullptr; }

    ScrollSnapRect* GameTypeScroller() const { return _gameTypeScroller; }
    ScrollSnapRect* GameModeScroller() const { return _GameModeScroller; }

    // Called by the loader at the end of loading: the map thumbnail with its arrow and the
    // example cards of the multiple-choice page.
    void InitializeTemplates();

    engine::Object* FindOnMapArrow() const { return _findOnMapArrow; }
    const std::vector<engine::Object*>& MultipleChoiceObjects() const { return _multipleChoiceObjects; }

    // The card cycle of the multiple-choice page. Nothing in the menu starts it; the page shows
    // its static question mark unless a caller does.
    void StartMultipleChoicePreview();
    void StopMultipleChoicePreview();

    static constexpr float ArrowGlideSeconds = 1;
    static constexpr engine::Vector2 ArrowGlide{15, 15};
    static constexpr float FadeSeconds = 0.75f;
    static constexpr float CardShowSeconds = 0.4f;

protected:
    void Awake() override;

private:
    void ClickContine();
    Menu* GetNextMenu();
    void SetTopicsForLocationQuiz();
    const GameMode* PageNumToGameMode(int page) const;
    IQuiz* PageNumToQuiz(int page) const;
    engine::Routine FadeFaderImage(engine::Color initialColor, engine::Color finalColor);
    void InitializeMultipleChoiceImages();

    void StartFindOnMapPreview();
    void StopFindOnMapPreview();
    engine::Routine FindOnMapPreview();
    engine::Routine MultipleChoicePreview();
    void EnableFindOnMapCanvas(bool enabled);

    engine::ui::Button* _continueButton = nullptr;
    engine::Object* _findOnMapOption = nullptr;
    ScrollSnapRect* _gameTypeScroller = nullptr;
    ScrollSnapRect* _GameModeScroller = nullptr;
    engine::Object* _multipleChoiceStaticQuestionMark = nullptr;
    engine::Object* _multipleChoiceParent = nullptr;
    engine::Object* _multipleChoiceMap = nullptr;
    engine::Object* _multipleChoiceRegionName = nullptr;
    engine::Object* _multipleChoiceFlags = nullptr;
    engine::Object* _multipleChoiceCityName = nullptr;
    engine::Object* _multipleChoiceShields = nullptr;
    engine::Object* _multipleChoiceQuestionMark = nullptr;
    engine::ui::Image* _faderImage = nullptr;
    engine::ui::Canvas* _findOnMapOptionCanvas = nullptr;
    std::vector<engine::Object*> _multipleChoiceObjects;
    engine::Object* _findOnMapArrow = nullptr;
    engine::Vector3 _arrowStartPosition;
    engine::RoutineHandle _multipleChoiceRoutine;
    engine::RoutineHandle _findOnMapRoutine;
};
