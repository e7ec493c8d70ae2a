/*
 * Lays out the result screen from back to front and collects each part in the scene's references,
 * which the menu receives once they are complete. The colour backdrops come first, then the
 * fireworks, the result line, the rating request, the advertisement box, the credits line and the
 * buttons. Several parts start transparent or inactive and wait for the menu to bring them in. The
 * button labels carry translation keys, while the rating and credits lines start in English and
 * are translated each time the menu is shown.
 */
#include "scene/EndMenuScene.h"

#include <string>

#include "core/GameTranslations.h"
#include "core/TranslatedText.h"
#include "core/Translation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "quiz/Firework.h"
#include "quiz/FireworkController.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "ui/PaletteListener.h"
#include "scene/TopicMenuScene.h"

namespace {

// The panel is painted at the button's own size instead of being stretched, so its corners stay
// round at any proportions. The casts drop fractions, so sizes should be whole numbers. The button
// sits at the centre of its parent, and callers position the parent.
engine::ui::Button* MakeButton(const std::string& name, engine::Object* parent, engine::Vector2 size, engine::Color colour) {
    engine::Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size);
    engine::ui::Image* background = SceneLayout::AddImage(
        object, SceneSprites::RoundedPanel(static_cast<int>(size.x), static_cast<int>(size.y), 60), colour);
    auto* button = object->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(background);
    return button;
}

// Play again and next level start a run: they look like every button that does (SceneWidgets::PlayButton).
engine::ui::Button* MakePlayButton(const std::string& name, engine::Object* parent, engine::Vector2 size) {
    engine::ui::Button* button = MakeButton(name, parent, size, SceneWidgets::PlayColor);
    auto* shadow = button->GetObject().AddComponent<engine::ui::Shadow>();
    shadow->SetEffectColor({0.45f, 0.15f, 0.02f, 1});
    // Straight down with no sideways shift, so the shadow shows as a darker lower edge 10 units
    // high.
    shadow->SetEffectDistance({0, -10});
    return button;
}

TranslatedText* AddLabel(engine::Object* parent, const std::string& name, const std::string& key, float fontSize,
                         engine::Vector2 size, engine::Vector2 offset) {
    engine::Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, offset);
    auto* text = object->AddComponent<TranslatedText>();
    // The "^" marks what follows as a translation key and not as finished wording.
    text->SetText("^" + key);
    text->SetFontName(SceneLayout::BoldFont);
    text->SetFontSize(fontSize);
    text->SetColor(engine::Color::White());
    text->SetAutoSize(true);
    // A long translation may shrink to half the size: a label of 95 goes down to 47.5 at the
    // least.
    text->SetFontSizeRange(fontSize * 0.5f, fontSize);
    text->SetAlignment(engine::ui::TextAlignment::Center);
    text->SetRaycastTarget(false);
    return text;
}

// Editions older than these keys show them in English rather than empty.
void TranslateOrKeep(engine::ui::Text* text, const std::string& key) {
    GameTranslations& translations = GameTranslations::Get();
    // A missing key and an empty translation are treated alike: the text on screen stays as it is.
    if (!translations.HasKey(key)) return;
    std::string translated = translations.GetTranslation(key).GetString();
    if (!translated.empty()) text->SetText(translated);
}

}  // namespace

EndMenuScene EndMenuScene::Build(EndMenu& menu, engine::Object* contentArea, engine::Object* photoCreditsImage) {
    EndMenuScene scene;
    EndMenu::SceneReferences& r = scene.references;

    // The result's colour fills the whole screen, under the notch and the banner strip too: the
    // backdrops hang on the menu's own object, behind its safe area.
    engine::Object* screen = contentArea->Parent() && contentArea->Parent()->Parent() ? contentArea->Parent()->Parent() : contentArea;
    // The parent is two levels above the content area. If there are fewer levels, the content area
    // itself takes the backdrops.
    engine::Object* glow = SceneLayout::Stretched("m4_Correct_Gradient", screen);
    glow->SetAsFirstSibling();
    engine::Object* backdrop = SceneLayout::Stretched("m4_Background_Gradient", screen);
    // Each call moves its object to the very front of the list, so the later one ends up first.
    // The order becomes backdrop, glow, then the rest; swapping the two calls would hide the glow
    // behind the backdrop.
    backdrop->SetAsFirstSibling();
    // Alpha 0 makes the picture invisible without switching the object off, so it can be faded in
    // and coloured later.
    r.backgroundGradient = SceneLayout::AddImage(backdrop, ResultSprites::Gradient(8, 256), engine::Color(1, 1, 1, 0));
    r.backgroundGradient->SetRaycastTarget(false);
    r.correctGradient = SceneLayout::AddImage(glow, ResultSprites::Gradient(8, 256), engine::Color(1, 0.85f, 0.2f, 0));
    r.correctGradient->SetRaycastTarget(false);
    glow->SetActive(false);

    // The sparks burst from behind the result line.
    engine::Object* fireworks = SceneLayout::Anchored("m4_Fireworks", contentArea, {0.5f, 0.5f}, {10, 10}, {0, 780});
    // Made before the result line and centred at the same height of 780, so the sparks draw behind
    // the text and seem to come out of it.
    r.fireworks = fireworks->AddComponent<FireworkController>();
    engine::Object* spark = SceneLayout::Anchored("m4_Firework_Template", fireworks, {0.5f, 0.5f}, {70, 70});
    SceneLayout::AddImage(spark, ResultSprites::Spark(70), engine::Color(1, 1, 1, 0))->SetRaycastTarget(false);
    spark->AddComponent<Firework>();
    // Only a pattern for the sparks; it is never meant to be seen itself.
    spark->SetActive(false);
    r.fireworks->fireworkTemplate = spark;

    r.endScore = SceneLayout::Anchored("m4_EndScore", contentArea, {0.5f, 0.5f}, {1000, 400}, {0, 780});
    engine::Object* scoreText = SceneLayout::Stretched("m4_EndScore_Text", r.endScore);
    r.endScoreText = SceneLayout::AddText(scoreText, "", 210, engine::Color::White());
    r.endScoreText->SetAlignment(engine::ui::TextAlignment::Center);
    // The pictures in the result line depend on the palette, so the listener sets them on the
    // object it is given.
    scoreText->AddComponent<PaletteListener>(
        [](engine::Object& self) { self.GetComponent<engine::ui::Text>()->SetSpriteSet(ResultSprites::EndScoreSet()); });
    r.endScoreText->SetRaycastTarget(false);

    // From here down the blocks are stacked by centre and height. The result line ends at 580, the
    // request spans 550 to 430, the advertisement panel 390 to -470, the credits 537 to 633 below
    // the middle and the buttons 690 to 890 below it. Changing one height means checking its
    // neighbours.
    engine::Object* rateApp = SceneLayout::Anchored("m4_RateApp", contentArea, {0.5f, 0.5f}, {720, 120}, {0, 490});
    r.rateAppParent = rateApp;
    r.rateAppButton = MakeButton("m4_RateApp_Button", rateApp, {720, 120}, engine::Color(1, 0.78f, 0.1f, 1));
    engine::Object* rateLabel = SceneLayout::Stretched("m4_RateApp_Text", &r.rateAppButton->GetObject());
    engine::ui::Text* rateText = SceneLayout::AddText(rateLabel, "Rate this game", 60, engine::Color::White());
    rateText->SetAlignment(engine::ui::TextAlignment::Center);
    rateText->SetRaycastTarget(false);
    rateApp->SetActive(false);

    engine::Object* adBackground = SceneLayout::Anchored("m4_AdBackground", contentArea, {0.5f, 0.5f}, {980, 860}, {0, -40});
    r.adBackground = SceneLayout::AddImage(adBackground, ResultSprites::Panel(980, 860, 50, 0.2f), engine::Color(1, 1, 1, 0));
    r.adBackground->SetRaycastTarget(false);
    // The frame is a child of the panel and leaves 20 units of it free on every side.
    engine::Object* adBox = SceneLayout::Anchored("m4_AdBox", adBackground, {0.5f, 0.5f}, {940, 820});
    r.adBox = SceneLayout::AddImage(adBox, ResultSprites::Frame(940, 820, 40, 6, 0.6f), engine::Color(1, 1, 1, 0));
    r.adBox->SetRaycastTarget(false);

    // The loader's picture-credits object becomes a tappable line under the ad box.
    engine::Object* credits = photoCreditsImage ? photoCreditsImage : engine::Object::CreateRect("m4_PhotoCredits_Image", contentArea);
    // An object from the loader may come with another parent, anchors and size, so all of them are
    // set here. A newly made one gets the same values and needs no separate path.
    credits->SetParent(contentArea);
    credits->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    credits->Transform().SetSizeDelta({640, 96});
    credits->Transform().SetAnchoredPosition({0, -585});
    r.photoCreditsImage = SceneLayout::AddImage(credits, SceneSprites::RoundedPanel(640, 96, 48), engine::Color(0, 0, 0, 0.25f));
    r.photoCreditButton = credits->AddComponent<engine::ui::Button>();
    r.photoCreditButton->SetTargetGraphic(r.photoCreditsImage);
    engine::Object* creditsLabel = SceneLayout::Stretched("m4_PhotoCredits_Text", credits);
    r.photoCreditsText = SceneLayout::AddText(creditsLabel, "Picture credits", 50, engine::Color::White());
    r.photoCreditsText->SetAlignment(engine::ui::TextAlignment::Center);
    r.photoCreditsText->SetRaycastTarget(false);
    credits->SetActive(false);

    // Both buttons fill this group completely and lie on top of each other, so only one should be
    // active at a time. Restart is the one that starts visible.
    r.buttonGroup = SceneLayout::Anchored("m4_ButtonGroup", contentArea, {0.5f, 0.5f}, {ButtonWidth, ButtonHeight}, {0, -790});
    r.restartButton = MakePlayButton("m4_Restart_Button", r.buttonGroup, {ButtonWidth, ButtonHeight});
    TranslatedText* restartText = AddLabel(&r.restartButton->GetObject(), "m4_Restart_Text", "restart", 95, {ButtonWidth - 60, ButtonHeight - 30}, {0, 0});
    restartText->SetSpriteSet({ResultSprites::Replay(96)});
    // Puts the picture in front of the wording in whatever language it arrives. Index 0 is the
    // replay symbol, the single entry of the sprite set given just above.
    restartText->SetProcessTranslationCallback([](const std::string& translated) { return "<sprite=0> " + translated; });
    r.restartButtonText = restartText;

    r.nextLevelButton = MakePlayButton("m4_NextLevel_Button", r.buttonGroup, {ButtonWidth, ButtonHeight});
    // Moved up by 22 to make room for the number of questions, whose line sits 55 below the
    // button's centre.
    r.nextLevelButtonText = AddLabel(&r.nextLevelButton->GetObject(), "m4_NextLevel_Text", "nextLevel", 90, {ButtonWidth - 60, 110}, {0, 22});
    r.nextLevelButtonText->SetSpriteSet(ResultSprites::ButtonSet());
    engine::Object* count = SceneLayout::Anchored("m4_NumberOfQuestions_Text", &r.nextLevelButton->GetObject(), {0.5f, 0.5f},
                                                  {ButtonWidth - 60, 60}, {0, -55});
    r.numberOfQuestionsText = SceneLayout::AddText(count, "", 48, engine::Color(1, 1, 1, 0.85f));
    r.numberOfQuestionsText->SetAlignment(engine::ui::TextAlignment::Center);
    r.numberOfQuestionsText->SetRaycastTarget(false);
    r.nextLevelButton->GetObject().SetActive(false);

    // Comes after the last reference is filled in, so that the menu receives the full set.
    menu.SetSceneReferences(r);
    // The listener keeps plain pointers to the two texts. Capturing r by reference would leave it
    // pointing into the local scene after Build returns.
    engine::ui::Text* creditsText = r.photoCreditsText;
    menu.OnShow.Add([rateText, creditsText] {
        TranslateOrKeep(rateText, "rateApp");
        TranslateOrKeep(creditsText, "photoCredits");
    });
    return scene;
}
