// The store capture in the scene: the cross-fade layer in front of everything (a full-screen
// picture over a background, inactive until a flow fades), the three flow buttons that only the
// desktop editor shows, the frame recorder and the AutoPlayController, wired to the quizzes, the
// maps and the menus, and to the start sequence of a store-capture build.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class AutoPlayController;
class MenuController;

struct CaptureScene {
    engine::Object* faderCanvas = nullptr;
    engine::Object* buttonsParent = nullptr;  // null outside the desktop editor
    AutoPlayController* controller = nullptr;

    // flow: "screenshots", "recording1" or "recording2" for a store-capture build; empty otherwise.
    static CaptureScene Build(MenuController& menus, const std::string& flow, const std::filesystem::path& outputDirectory,
                              const std::vector<std::string>& languages);

    static constexpr int FaderCanvasOrder = 120;
};
