// The result of a finished run. On the way in from the quiz it stores the score, unlocks the next
// level after a run without a wrong answer, writes the result line with its level-up, new high
// score or perfect-score note, sounds the fanfare and sets off fireworks; it offers the next
// level or a restart, the picture credits and, now and then, a request to rate the app.
#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "menus/Menu.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class FireworkController;
class TranslatedText;

// The end menu's calls into the ads, analytics and level menu, which are built later; unset
// members do nothing.
struct EndMenuHooks {
    std::function<void()> HideBannerAd;
    std::function<void()> ShowBannerAd;
    std::function<void()> ShowEndOfLevelAd;
    std::function<void()> HideEndOfLevelAd;
    std::function<void()> FinishQuizEvent;
    // The level menu's part of going on to the next level: its scroller at the new limit, the
    // level of that option selected into the quiz, the maps back in their default menus. Unset,
    // the quiz gets the series' level at the new limit directly.
    std::function<void()> SelectNextLevel;
};

class EndMenu : public Menu {
public:
    struct SceneReferences {
        engine::ui::Button* restartButton = nullptr;
        engine::ui::Button* nextLevelButton = nullptr;
        engine::ui::Button* photoCreditButton = nullptr;
        engine::ui::Button* rateAppButton = nullptr;
        engine::Object* buttonGroup = nullptr;
        engine::Object* endScore = nullptr;
        engine::ui::Image* adBox = nullptr;
        engine::ui::Image* adBackground = nullptr;
        engine::ui::Image* photoCreditsImage = nullptr;
        engine::ui::Image* backgroundGradient = nullptr;
        engine::ui::Image* correctGradient = nullptr;
        FireworkController* fireworks = nullptr;
        engine::Object* rateAppParent = nullptr;
        engine::ui::Text* photoCreditsText = nullptr;
        engine::ui::Text* endScoreText = nullptr;
        engine::ui::Text* numberOfQuestionsText = nullptr;
        engine::ui::Text* restartButtonText = nullptr;
        TranslatedText* nextLevelButtonText = nullptr;
    };

    static inline EndMenuHooks hooks;

    Menu* BackMenu() const override;
    void SetSceneReferences(const SceneReferences& references);

    void ShowPhotoCredits();
    void HidePhotoCredits();
    void SetNumberOfQuestionsNextLevel(int numberOfQuestions);
    void SetShowNewHighScore(bool value);

    static int NumberOfGamesPlayed();
    static void SetNumberOfGamesPlayed(int count);
    static bool HasClickedRateAppButton();
    static void SetHasClickedRateAppButton(bool clicked);
    bool IsShowingRateApp() const { return _isShowingRateApp; }

    // Whether a finished run asks for a rating: never after a tap, from the 10th run with at least
    // three answers in four right, and from the 20th run on only at every third.
    static bool ShouldShowRateApp(bool hasClicked, int gamesPlayed, float fraction);

    void ClickRestart();
    void ClickNextLevel();
    void ClickPhotoCredits();
    void ClickRateApp();
    // The address the rate-app button opens on this platform, empty where nothing opens.
    static std::string RateAppUrl();

    static constexpr const char* NextLevelSprite = " <sprite=4>";

protected:
    void Awake() override;
    void Start() override;
    engine::Routine CustomTransitionIn() override;

private:
    bool IsComingFromQuiz() const;
    void HandleShow();
    void HandleHide();
    void InitializeEndData();
    // Stores the run's results; InitializeEndData does it in one transaction.
    void StoreResults();
    void ShowRestartButton();
    void ShowNextLevelButton();
    void RepositionAd();
    void DecideRateApp();
    static engine::Routine PlayEndSound(bool isPerfect);

    SceneReferences _references;
    bool isNewHighScore = false;
    // This run unlocked the next level; a flag left set by an earlier run does not count.
    bool _isLevelUp = false;
    bool _isShowingRateApp = false;
};
