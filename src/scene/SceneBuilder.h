// Builds the game's scene: the event system that routes touches, the core components with the
// edition to load, the main canvas with the falling background, one canvas per menu, the corner
// buttons and the error panel, and the menu controller that loads everything on the first frame
// and leads to the first menu. The program calls it once after the display is up; the settings
// carry what the command line chose.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class AutoPlayController;
class MenuController;
struct Edition;
class SymbolButton;

struct SceneSettings {
    std::filesystem::path edition;  // the edition folder (the program finds the default one)
    // The edition as the program read it already to check it (taken over); null: read here.
    Edition* editionContent = nullptr;
    std::string language;           // empty: the stored or the system language
    // Automatic play and store capture, passed on from the command line: the capture flow, where
    // its files go and the languages it captures (empty: all).
    std::string play;
    std::string capture;
    std::filesystem::path outputDirectory;
    std::vector<std::string> captureLanguages;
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
    AutoPlayController* autoPlayController = nullptr;
    SymbolButton* backButton = nullptr;
    SymbolButton* settingsButton = nullptr;
};

BuiltScene BuildScene(const SceneSettings& settings);

// The translation keys the game's screens ask for that the edition's table lacks, or lacks in some
// language: every screen built on the edition in a scene of its own, headless, with a store in
// memory, for the edition check.
std::vector<std::string> LabelKeysOf(const std::filesystem::path& edition);
