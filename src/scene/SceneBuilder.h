// Builds the game's scene: the event system that routes touches, the core components with the
// edition to load, the main canvas with the falling background, one canvas per menu, the corner
// buttons and the error panel, and the menu controller that loads everything on the first frame
// and leads to the first menu. The program calls it once after the display is up; the settings
// carry what the command line chose.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Object;
}
class MenuController;
class SymbolButton;

struct SceneSettings {
    std::filesystem::path edition;  // empty: the built-in default edition
    std::string language;           // empty: the stored or the system language
    // Automatic play and store capture, passed on from the command line.
    std::string play;
    std::string capture;
    std::filesystem::path outputDirectory;
    // The player's data folder, where the analytics file lives; empty: no analytics are recorded.
    std::filesystem::path dataDirectory;
};

// The objects the program and tests reach directly.
struct BuiltScene {
    engine::Object* eventSystem = nullptr;
    engine::Object* mainCanvas = nullptr;
    engine::Object* background = nullptr;
    engine::Object* title = nullptr;
    MenuController* menuController = nullptr;
    SymbolButton* backButton = nullptr;
    SymbolButton* settingsButton = nullptr;
};

BuiltScene BuildScene(const SceneSettings& settings);
