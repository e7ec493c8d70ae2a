/*
 * Builds the objects that a store capture runs on and then connects the running game to them.
 * Build makes the fade layer first, adds the flow buttons on the desktop editor, and hands the
 * collected references to the AutoPlayController when that component is added. Its last part fills
 * the hooks of the quizzes, the maps and the menus with small functions that look up
 * AutoPlayController::Instance each time they are called.
 */
#include "scene/CaptureScene.h"

#include "capture/AutoPlayController.h"
#include "capture/PreviewRecorder.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maps/MapReferences.h"
#include "menus/MenuController.h"
#include "platform/DeviceInfo.h"
#include "quiz/Quiz.h"
#include "scene/SceneLayout.h"

namespace {

// Anchored to the top left corner: x is 185, half the width of 330 plus a gap of 20. The rows are
// 100 units apart and 90 high, so 10 units stay free between them.
engine::ui::Button* FlowButton(const std::string& name, const std::string& label, engine::Object* parent, float y) {
    engine::Object* object = SceneLayout::Anchored(name, parent, {0, 1}, {330, 90}, {185, y});
    engine::ui::Image* back = SceneLayout::AddImage(object, nullptr, engine::Color{0.1f, 0.1f, 0.12f, 0.85f});
    engine::ui::Text* text = SceneLayout::AddText(SceneLayout::Stretched(name + "_Text", object), label, 34, engine::Color::White());
    text->SetAlignment(engine::ui::TextAlignment::Center);
    text->SetRaycastTarget(false);
    auto* button = object->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(back);
    return button;
}

// The match is exact and anything else, the empty text of an ordinary build included, gives
// Recording1. "Screenshots" with a capital letter would therefore start the first recording.
AutoPlayController::Flow FlowOf(const std::string& flow) {
    if (flow == "screenshots") return AutoPlayController::Flow::Screenshots;
    if (flow == "recording2") return AutoPlayController::Flow::Recording2;
    return AutoPlayController::Flow::Recording1;
}

}  // namespace

CaptureScene CaptureScene::Build(MenuController& menus, const std::string& flow, const std::filesystem::path& outputDirectory,
                                 const std::vector<std::string>& languages) {
    CaptureScene scene;
    AutoPlayController::SceneReferences references;

    scene.faderCanvas = engine::Object::CreateRect("AppPreviewCanvas");
    scene.faderCanvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(FaderCanvasOrder);
    engine::Object* faderParent = SceneLayout::Stretched("AppPreviewFaderParent", scene.faderCanvas);
    engine::Object* background = SceneLayout::Stretched("AppPreviewFaderBackground", faderParent);
    references.appPreviewFaderBackground = SceneLayout::AddImage(background, nullptr, engine::Color{0, 0, 0, 0});
    references.appPreviewFaderBackground->SetRaycastTarget(false);
    // Created after the background, so it is the later sibling and draws over it.
    engine::Object* fader = SceneLayout::Stretched("AppPreviewFader", faderParent);
    references.appPreviewFader = SceneLayout::AddImage(fader, nullptr, engine::Color::White());
    references.appPreviewFader->SetRaycastTarget(false);
    // Hides both pictures at once. The flow buttons hang on the canvas and not on this parent, so
    // they can show while nothing fades.
    faderParent->SetActive(false);

    // Only the desktop editor offers the flows as buttons.
    if (platform::DeviceInfo::Current().platform == platform::Platform::EditorMacOS) {
        scene.buttonsParent = SceneLayout::Stretched("AutoPlayButtons", scene.faderCanvas);
        references.autoPlayButtonsParent = scene.buttonsParent;
        references.screenshotButton = FlowButton("AutoPlay_Screenshots", "Screenshots", scene.buttonsParent, -300);
        references.recordingButton1 = FlowButton("AutoPlay_Recording1", "Recording 1", scene.buttonsParent, -400);
        references.recordingButton2 = FlowButton("AutoPlay_Recording2", "Recording 2", scene.buttonsParent, -500);
    }

    engine::Object* controllerObject = engine::Object::Create("AutoPlayController");
    references.recorder = controllerObject->AddComponent<PreviewRecorder>();
    AutoPlayController* controller = controllerObject->AddComponent<AutoPlayController>(references);
    // An empty path becomes ".", the working directory.
    controller->OutputDirectory = outputDirectory.empty() ? std::filesystem::path(".") : outputDirectory;
    controller->LanguageNames = languages;
    controller->AutomaticFlow = FlowOf(flow);
    scene.controller = controller;

    // Reached through Instance: the hooks outlive a scene that is built again.
    Quiz::hooks.IsAutoPlaying = [] { return AutoPlayController::Instance && AutoPlayController::Instance->IsAutoPlay; };
    // Without a controller the action hooks do nothing, and the hooks that ask a question answer
    // false.
    Quiz::hooks.ChangeTimeAndScore = [] {
        if (AutoPlayController::Instance) AutoPlayController::Instance->ChangeTimeAndScore();
    };
    Quiz::hooks.AllowScreenshots = [] { return AutoPlayController::Instance && AutoPlayController::Instance->AllowScreenshots; };
    Quiz::hooks.AllowAppPreviewRecording = [] {
        return AutoPlayController::Instance && AutoPlayController::Instance->AllowAppPreviewRecording;
    };
    Quiz::hooks.LocationAnswerRegion = [](int index) -> Region* {
        AutoPlayController* c = AutoPlayController::Instance;
        // The sign is tested before the cast, because a negative index would turn into a huge
        // unsigned one. With four regions, 3 gives the last one, while -1 and 4 give null.
        if (!c || index < 0 || index >= static_cast<int>(c->LocationAnswerRegions.size())) return nullptr;
        return c->LocationAnswerRegions[static_cast<std::size_t>(index)];
    };
    Quiz::hooks.CaptureScreenshot = [](const std::string& key) {
        if (AutoPlayController::Instance) AutoPlayController::Instance->CaptureScreenshot(key);
    };
    // Takes over the function assigned to the quiz hook above, so this line has to stay after that
    // assignment.
    MapReferences::Instance().AllowScreenshots = Quiz::hooks.AllowScreenshots;
    menus.hooks.StartAppPreviewRecordings1 = [] {
        if (AutoPlayController::Instance) AutoPlayController::Instance->StartAutomaticFlow();
    };
    menus.hooks.ResetRegionBlocks = [] {
        if (AutoPlayController::Instance) AutoPlayController::Instance->ResetRegionBlocks();
    };
    return scene;
}
