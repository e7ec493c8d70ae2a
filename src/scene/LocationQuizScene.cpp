#include "scene/LocationQuizScene.h"

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "maps/HoldableZoomButton.h"
#include "maps/MapReferences.h"
#include "menus/MenuButton.h"
#include "quiz/LocationQuiz.h"
#include "scene/MultipleChoiceScene.h"
#include "scene/ContentAreaFitter.h"
#include "scene/SafeAreaFitter.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;

Object* Rect(const std::string& name, Object* parent, Vector2 size, Vector2 position = {0, 0}) {
    return SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, position);
}

engine::ui::Image* Panel(Object* object, Color color, int radius = 48) {
    engine::ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(160, 160, radius), color);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder({52, 52, 52, 52});
    return image;
}

// A held zoom button: the one already in the parent when the maps made it, else a new one.
void StyleZoomButton(Object* parent, const std::string& name, Vector2 position, bool zoomIn) {
    // The names must match those MapScene gives its buttons; otherwise a second pair would appear
    // beside the first.
    Object* object = parent->FindChild(name);
    if (!object) {
        object = Rect(name, parent, {130, 130}, position);
        object->AddComponent<engine::ui::Image>();
        object->AddComponent<HoldableZoomButton>();
    }
    // Layout is set again even for a button that was found, because MapScene makes it 150 wide and
    // at another offset.
    object->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object->Transform().SetSizeDelta({130, 130});
    object->Transform().SetAnchoredPosition(position);
    engine::ui::Image* disc = object->GetComponent<engine::ui::Image>();
    if (!disc) disc = object->AddComponent<engine::ui::Image>();
    disc->SetSprite(SceneSprites::Disc(130));
    disc->SetColor(Color{0, 0, 0, 0.3f});
    Object* icon = SceneLayout::Stretched(name + "_Icon", object);
    // The icon ignores touches, so a press lands on the disc beneath it, which is the button's
    // target graphic.
    SceneLayout::AddImage(icon, MultipleChoiceScene::Magnifier(130, zoomIn), Color::White())->SetRaycastTarget(false);
    if (auto* button = object->GetComponent<HoldableZoomButton>()) button->SetTargetGraphic(disc);
}

}  // namespace

LocationQuizScene LocationQuizScene::Build() {
    LocationQuizScene scene;
    scene.root = engine::Object::CreateRect("q_Locations");
    scene.root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(MultipleChoiceScene::QuizCanvasOrder);
    Object* safeArea = engine::Object::CreateRect("q_Locations_SafeArea", scene.root);
    safeArea->AddComponent<SafeAreaFitter>();
    Object* content = SceneLayout::Stretched("q_Locations_ContentArea", safeArea);
    content->Transform().SetSizeDelta({0, -SceneLayout::BannerStripHeight});
    content->Transform().SetAnchoredPosition({0, SceneLayout::BannerStripHeight / 2});
    content->AddComponent<ContentAreaFitter>();

    LocationQuiz::SceneReferences r;

    // The map area is the maps' frame when the maps made one; otherwise the screen makes its own.
    MapReferences& maps = MapReferences::Instance();
    // Finger movements become layout units through the right edge of a reference-wide strip at
    // the content area's left: at the screen's edge on a phone, nearer the middle where the
    // content area is drawn smaller.
    Object* scaler = SceneLayout::Anchored("q_Locations_ContentAreaScaler", content, {0, 0.5f}, {1125, 10});
    scaler->Transform().SetPivot({0, 0.5f});
    maps.contentAreaScaler = scaler;
    Object* mask = maps.mapMask;
    if (!mask) {
        mask = Rect("q_Locations_MapMask", content, {1120, 658}, {0, 180});
        SceneLayout::AddImage(mask, nullptr, Color{0.78f, 0.87f, 0.95f, 1});
        mask->AddComponent<engine::ui::Mask>();
        maps.mapMask = mask;
        maps.q_Locations_Map = Rect("q_Locations_Map", mask, {1120, 658});
    }
    r.mapMask = mask;
    Object* stencil = SceneLayout::Stretched("q_Locations_MapBoxStencil", mask);
    SceneLayout::AddImage(stencil, nullptr, Color{1, 1, 1, 0})->SetRaycastTarget(false);
    stencil->SetActive(false);
    r.mapBoxStencil = stencil;

    Object* indicator = Rect("q_Locations_IndicatorDot", mask, {24, 24});
    SceneLayout::AddImage(indicator, SceneSprites::Disc(24), GameColor::Red)->SetRaycastTarget(false);
    r.indicatorDot = indicator;

    // The zoom buttons come onto this screen, so they show only while a find-on-map run does.
    GameController* game = GameController::Instance;
    Object* zoom = game ? game->q_Locations_Zoom : nullptr;
    if (zoom) {
        zoom->SetParent(content, false);
    } else {
        zoom = engine::Object::CreateRect("q_Locations_Zoom", content);
    }
    zoom->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    zoom->Transform().SetSizeDelta({300, 150});
    StyleZoomButton(zoom, "Q_Locations_Zoom_Out", {-75, 0}, false);
    StyleZoomButton(zoom, "Q_Locations_Zoom_In", {75, 0}, true);
    r.zoomButtonParent = zoom;

    // The question box names the region; its mark turns from a question mark into a tick or cross.
    Object* question = Rect("q_Locations_Question", content, {960, 210}, {-1.4f, 770});
    r.questionImage = Panel(question, GameColor::PaleYellow, 56);
    r.questionImage->SetRaycastTarget(false);
    // The name keeps clear of the mark at the right: a long one shrinks rather than touch it.
    Object* text = Rect("q_Locations_Question_Text", question, {660, 170}, {-80, 0});
    r.questionText = SceneLayout::AddText(text, "", 84, Color::White());
    r.questionText->SetAutoSize(true);
    r.questionText->SetFontSizeRange(36, 84);
    r.questionText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    r.questionText->SetRaycastTarget(false);
    // The mark shows how the answer went; it takes no touches, so it has no button's disc behind it.
    Object* mark = Rect("q_Locations_Question_Correct", question, {150, 150}, {385, 0});
    r.correctImage = SceneLayout::AddImage(mark, nullptr, Color::White());
    r.correctImage->SetPreserveAspect(true);
    r.correctImage->SetRaycastTarget(false);

    Object* submit = Rect("q_Locations_Submit", content, {620, 170}, {0, 0});
    engine::ui::Image* submitImage = Panel(submit, GameColor::Green, 70);
    Object* submitLabel = SceneLayout::Stretched("q_Locations_Submit_Text", submit);
    auto* label = submitLabel->AddComponent<TranslatedText>();
    label->SetText("^submit");
    label->SetFontName(SceneLayout::BoldFont);
    label->SetFontSize(80);
    label->SetColor(Color::White());
    label->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    label->SetRaycastTarget(false);
    r.submitButton = submit->AddComponent<engine::ui::Button>();
    r.submitButton->SetTargetGraphic(submitImage);
    r.submitMenuButton = submit->AddComponent<MenuButton>(std::vector<engine::ui::Text*>{label},
                                                         std::vector<engine::ui::Image*>{submitImage});
    submit->Transform().SetLocalScale({0, 0, 0});

    // The zoom buttons and the submit button sit below the map area, whatever size the maps give it.
    maps.PlaceBelowMapMask = [mask, zoom, submit] {
        Vector2 maskAt = mask->Transform().AnchoredPosition();
        float maskBottom = maskAt.y - mask->Transform().SizeDelta().y / 2;
        zoom->Transform().SetAnchoredPosition({maskAt.x + 400, maskBottom - 105});
        submit->Transform().SetAnchoredPosition({0, maskBottom - 260});
    };
    maps.PlaceBelowMapMask();

    scene.quiz = scene.root->AddComponent<LocationQuiz>(r);

    LocationQuiz* quiz = scene.quiz;
    maps.ShowSubmitButton = [quiz] { quiz->ShowSubmitButton(); };
    maps.EnableStencil = [quiz](bool enable) { quiz->EnableStencil(enable); };
    if (game) {
        game->q_Locations_Zoom = zoom;
        game->SetQuizzes(scene.quiz, game->MultipleChoiceQuiz());
    }
    return scene;
}
