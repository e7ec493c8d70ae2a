/*
 * Builds up to two canvases that lie over the menus: one with the corner buttons inside the safe
 * area and, on request, one with the error panel. The caller gets plain pointers to the parts and
 * connects the buttons itself, as no click handler is added here.
 */
#include "scene/FrameScene.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/SafeAreaFitter.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "ui/ErrorDisplay.h"
#include "ui/SymbolButton.h"

namespace {

// The canvas with the higher order is drawn in front, so the error panel covers the corner
// buttons.
constexpr int FrameCanvasOrder = 50;
constexpr int ErrorCanvasOrder = 100;

SymbolButton* CornerButton(const std::string& name, engine::Object* parent, bool left,
                           std::shared_ptr<engine::Sprite> icon) {
    float size = FrameScene::CornerButtonSize;
    // Distance of the button's centre from both edges: 40 + 150 / 2 = 115. The left button sits at
    // (115, -115) from the top left corner, the right one at (-115, -115) from the top right.
    float offset = FrameScene::CornerButtonMargin + size / 2;
    engine::Object* object = SceneLayout::Anchored(name, parent, {left ? 0.f : 1.f, 1.f}, {size, size},
                                                   {left ? offset : -offset, -offset});
    engine::ui::Image* disc = SceneLayout::AddImage(object, SceneSprites::Disc(static_cast<int>(size)),
                                                    engine::Color{1, 1, 1, 0.22f});
    engine::Object* iconObject = SceneLayout::Stretched(name + "_Icon", object);
    SceneLayout::AddImage(iconObject, std::move(icon), engine::Color::White())->SetRaycastTarget(false);
    auto* button = object->AddComponent<SymbolButton>();
    button->SetTargetGraphic(disc);
    return button;
}

}  // namespace

FrameScene FrameScene::Build(bool withErrorPanel) {
    FrameScene scene;
    scene.frameCanvas = engine::Object::CreateRect("FrameCanvas");
    scene.frameCanvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(FrameCanvasOrder);
    engine::Object* safeArea = engine::Object::CreateRect("FrameSafeArea", scene.frameCanvas);
    safeArea->AddComponent<SafeAreaFitter>();
    int iconSize = static_cast<int>(CornerButtonSize);
    scene.backButton = CornerButton("BackButton", safeArea, true, SceneSprites::BackArrow(iconSize));
    scene.settingsButton = CornerButton("SettingsButton", safeArea, false, SceneSprites::Gear(iconSize));

    // Without the panel errorCanvas and errorDisplay stay null, so callers must check them.
    if (withErrorPanel) {
        scene.errorCanvas = engine::Object::CreateRect("ErrorCanvas");
        scene.errorCanvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(ErrorCanvasOrder);
        engine::Object* panel = SceneLayout::Stretched("ErrorPanel", scene.errorCanvas);
        // On a stretched object a negative size delta is an inset: -40 leaves 20 free on each
        // side.
        panel->Transform().SetSizeDelta({-40, -40});
        engine::ui::Image* back =
            SceneLayout::AddImage(panel, SceneSprites::RoundedPanel(128, 128, 40), engine::Color{0.08f, 0.08f, 0.1f, 0.9f});
        back->SetType(engine::ui::ImageType::Sliced);
        // The border of 44 keeps the rounded corners at their size; only the middle 40 of the 128
        // is stretched.
        back->SetSliceBorder({44, 44, 44, 44});
        engine::Object* textObject = SceneLayout::Stretched("ErrorText", panel);
        textObject->Transform().SetSizeDelta({-60, -60});
        engine::ui::Text* text = SceneLayout::AddText(textObject, "", 30, engine::Color{1, 0.55f, 0.5f, 1});
        text->SetAutoSize(true);
        text->SetFontSizeRange(14, 30);
        text->SetAlignment(engine::ui::TextAlignment::TopLeft);
        text->SetRaycastTarget(false);
        // Sits on the canvas object rather than on the panel, so switching the panel off does not
        // switch the component off with it.
        scene.errorDisplay = scene.errorCanvas->AddComponent<ErrorDisplay>(panel, text);
    }
    return scene;
}
