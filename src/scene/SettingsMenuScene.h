// The settings menu's objects, top to bottom: the title, the sound switch (a speaker and a
// silenced speaker side by side), the language button, the haptics row (kept hidden), the
// colours row (three palettes, each shown by its own tick and cross), and the privacy section
// with the ad-choices, usage-statistics and privacy-policy buttons, which show only where the
// services or the page behind them exist.
#pragma once

#include <array>

namespace engine {
class Object;
namespace ui {
class Button;
}
}  // namespace engine
class SettingsMenu;
class TranslatedText;

struct SettingsMenuScene {
    engine::ui::Button* soundOnButton = nullptr;
    engine::ui::Button* soundOffButton = nullptr;
    engine::ui::Button* languageButton = nullptr;
    engine::ui::Button* adPersonalizationButton = nullptr;
    engine::ui::Button* analyticsButton = nullptr;
    std::array<engine::ui::Button*, 3> colorButtons{};
    engine::ui::Button* privacyPolicyButton = nullptr;
    engine::Object* privacyTitle = nullptr;
    engine::Object* hapticsObject = nullptr;

    static SettingsMenuScene Build(SettingsMenu& menu, engine::Object* contentArea);

    static constexpr float RowWidth = 900;
    static constexpr float ButtonHeight = 170;
};
