// Asks whether advertising may be personalised: at start-up where the law requires the player's
// consent, and whenever the player opens it from the settings. Both answers store the choice,
// start the ads anew with it and lead to the start menu; back returns to the settings menu only
// when the menu was opened from there.
#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "menus/Menu.h"

namespace engine {
class Object;
namespace ui {
class GridLayout;
}
}  // namespace engine
class TranslatedText;

class AdPersonalizationMenu : public Menu {
public:
    struct SceneReferences {
        engine::ui::Button* yesButton = nullptr;
        engine::ui::Button* noButton = nullptr;
        engine::Object* boxRect = nullptr;
        engine::ui::GridLayout* buttons = nullptr;
        TranslatedText* titleText = nullptr;
        TranslatedText* paragraphText = nullptr;
        engine::Object* adPersonalizationBox = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The player's stored choice over "showPersonalAds"; none while the question was never answered.
    // Writing none changes nothing.
    static std::optional<bool> IsShowPersonalizedAds();
    static void SetIsShowPersonalizedAds(std::optional<bool> isShowPersonalizedAds);

    // Adds the consent texts and "appName" to the translation table; called by the loader.
    void InitializeTranslations();
    // Shows or hides the settings menu's entry to this menu.
    void SetIsMenuEnabled(bool isEnabled);

    Menu* BackMenu() const override;

    // The paragraph for the current language and platform. While the game's own house network
    // serves the ads, its last sentence says so instead of naming a partner.
    static std::string ParagraphText(bool isIos, bool servesHouseAds = false);
    bool servesHouseAds = false;

    static constexpr engine::Vector2 BoxSize{1200, 1625};
    static constexpr engine::Vector2 IosCellSize{800, 180};
    static constexpr engine::Vector3 IosBoxPosition{0, -495, 0};

protected:
    void Awake() override;
    engine::Routine CustomTransitionIn() override;
    engine::Routine CustomTransitionOut() override;

private:
    void HandleShow();
    void UpdateParagraph();
    void ClickYes();
    void ClickNo();
    static void InitializeAds();

    engine::ui::Button* _yesButton = nullptr;
    engine::ui::Button* _noButton = nullptr;
    engine::Object* _boxRect = nullptr;
    engine::ui::GridLayout* _buttons = nullptr;
    TranslatedText* _titleText = nullptr;
    TranslatedText* _paragraphText = nullptr;
    engine::Object* _adPersonalizationBox = nullptr;
    Menu* _entryMenu = nullptr;
    bool _clickedYesButton = false;
};
