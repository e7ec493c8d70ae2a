/*
 * Builds the settings screen in code and connects it to the menu logic. Build places the rows at
 * fixed distances below the top of the content area, collects the controls as plain pointers and
 * passes them to SettingsMenu at the end, once they exist. Two small components keep texts current
 * afterwards: both listen for language changes, one also for palette changes, and both drop their
 * listeners in OnDestroy. The statistics state travels the other way, from the menu through a
 * static hook to the state component that was built last.
 */
#include "scene/SettingsMenuScene.h"

#include <string>

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/GamePalette.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/ui/Text.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/MenuController.h"
#include "menus/SettingsMenu.h"
#include "scene/LanguageMenuScene.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"

namespace {

constexpr engine::Color CardColor{1, 1, 1, 1};
constexpr engine::Color CardTextColor{0.16f, 0.2f, 0.22f, 1};

// The slice border of 44 is a little wider than the corner radius of 40, so the curves lie wholly
// in the corner pieces and keep their shape at any card size. Of the 128 pixels, 128 - 2 * 44 = 40
// remain in the middle to stretch. A larger radius needs a larger border.
engine::ui::Image* Card(engine::Object* object, engine::Color color) {
    engine::ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(128, 128, 40), color);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder({44, 44, 44, 44});
    return image;
}

// y is the centre of the title measured from the parent's top edge, so rows further down have more
// negative values. Auto-sizing lets a long translation shrink from 64 to 36 within the row.
TranslatedText* SectionTitle(const std::string& name, engine::Object* parent, const std::string& key, float y) {
    engine::Object* object = SceneLayout::Anchored(name, parent, {0.5f, 1}, {SettingsMenuScene::RowWidth, 90}, {0, y});
    TranslatedText* text = LanguageMenuScene::AddLabel(object, key, 64, engine::Color::White());
    text->SetAutoSize(true);
    text->SetFontSizeRange(36, 64);
    text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    return text;
}

// A wide card with a label, for the entries that lead to another menu.
engine::ui::Button* WideButton(const std::string& name, engine::Object* parent, const std::string& key, float y) {
    engine::Object* object =
        SceneLayout::Anchored(name, parent, {0.5f, 1}, {SettingsMenuScene::RowWidth, SettingsMenuScene::ButtonHeight}, {0, y});
    engine::ui::Image* card = Card(object, CardColor);
    auto* button = object->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(card);
    // The label has to stay the first child of the button: AddAnalyticsState fetches it with
    // Child(0).
    engine::Object* textObject = SceneLayout::Stretched(name + "_Text", object);
    // On a stretched object the size is relative to the parent: 900 - 80 = 820 wide and 170 - 40 =
    // 130 high, which leaves margins of 40 and 20.
    textObject->Transform().SetSizeDelta({-80, -40});
    TranslatedText* text = LanguageMenuScene::AddLabel(textObject, key, 68, CardTextColor);
    text->SetAutoSize(true);
    text->SetFontSizeRange(36, 68);
    return button;
}

// The words on the statistics button's right that say whether statistics are on, in the
// player's language: set by the settings menu, again at every change of language.
class AnalyticsStateWords : public engine::Component {
public:
    // The newest instance takes over Current at construction, so a rebuilt scene receives the
    // state without setting the hook again. The text is borrowed, not owned.
    explicit AnalyticsStateWords(engine::ui::Text* text) : _text(text) { Current = this; }
    ~AnalyticsStateWords() override {
        // The check matters when an older instance dies after a newer one was built: clearing
        // Current regardless would cut the new scene off from the hook.
        if (Current == this) Current = nullptr;
    }
    // The one of the scene that was built last; the settings menu's hook shows through it.
    static inline AnalyticsStateWords* Current = nullptr;

    // Stores the state before drawing it, so that later changes of language or palette can redraw
    // it without asking the menu again.
    void Show(bool on) {
        _known = true;
        _on = on;
        Update();
    }

protected:
    void Awake() override {
        _translations = &GameTranslations::Get();
        // Both listeners capture this, so they must be removed before the component goes. The
        // words depend on the language and the colour on the palette, hence two events with the
        // same handler.
        _listener = _translations->OnChangeLanguage.Add([this] { Update(); });
        _paletteListener = GamePalette::OnChange().Add([this] { Update(); });
    }
    void OnDestroy() override {
        // _translations doubles as the sign that Awake has run: only then do the two ids belong to
        // real listeners. Setting it to null makes a second call harmless.
        if (_translations) _translations->OnChangeLanguage.Remove(_listener);
        if (_translations) GamePalette::OnChange().Remove(_paletteListener);
        _translations = nullptr;
    }

private:
    void Update() override {
        // Until the first Show the state is unknown, and the text stays blank instead of claiming
        // that statistics are off.
        if (!_known || !_text) return;
        GameController* game = GameController::Instance;
        // With no controller or no language chosen yet, the words fall back to English.
        std::string language = game && game->Language() ? game->Language()->Name() : "English";
        _text->SetText(LanguageMenuScene::OwnWords(_on ? "switchedOn" : "switchedOff", language));
        _text->SetColor(_on ? GamePalette::Current().right : GamePalette::Current().wrong);
    }

    engine::ui::Text* _text;
    // _known separates "off" from "not told yet"; _on means nothing while _known is false.
    bool _known = false, _on = false;
    GameTranslations* _translations = nullptr;
    engine::Event<>::Id _listener = 0;
    engine::Event<>::Id _paletteListener = 0;
};

// Makes room for the state words on a finished WideButton, adds them and points the menu's hook at
// them. It relies on the label being the button's first child.
void AddAnalyticsState(engine::ui::Button& button) {
    engine::Object& object = button.GetObject();
    engine::Transform& label = object.Child(0)->Transform();
    // Narrows the label by a further 260 and moves it left by half of that, 130, so its left
    // margin stays at 40. On the 900 wide button the label then covers 40 to 600, and the state
    // text, 240 wide and centred at 750, covers 630 to 870.
    label.SetSizeDelta({-80 - 260, -40});
    label.SetAnchoredPosition({-130, 0});
    engine::Object* stateObject = SceneLayout::Anchored("m6_Analytics_State", &object, {1, 0.5f}, {240, 100}, {-150, 0});
    engine::ui::Text* state = SceneLayout::AddText(stateObject, "", 60, GameColor::Green);
    state->SetFontName(SceneLayout::BoldFont);
    // Taps on the words must reach the button beneath them.
    state->SetRaycastTarget(false);
    stateObject->AddComponent<AnalyticsStateWords>(state);
    // The hook captures nothing and looks up Current at each call, so after the scene is gone it
    // does nothing instead of touching a dead component.
    SettingsMenu::hooks.ShowAnalyticsState = [](bool on) {
        if (AnalyticsStateWords::Current) AnalyticsStateWords::Current->Show(on);
    };
}

// One half of a switch: a card with an icon; the icon is the second image of the half.
engine::ui::Button* SwitchHalf(const std::string& name, engine::Object* parent, float x, std::shared_ptr<engine::Sprite> icon) {
    // Two halves and the gap of 40 fill the row: (900 - 40) / 2 = 430 each.
    float width = (SettingsMenuScene::RowWidth - 40) / 2;
    engine::Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {width, 200}, {x, 0});
    // A frame rather than a card, so the white icon of the active half stands out.
    engine::ui::Image* card = SceneLayout::AddImage(object, SceneSprites::RoundedFrame(128, 128, 40, 9, 0.25f), CardColor);
    card->SetType(engine::ui::ImageType::Sliced);
    card->SetSliceBorder({44, 44, 44, 44});
    auto* button = object->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(card);
    engine::Object* iconObject = SceneLayout::Anchored(name + "_Icon", object, {0.5f, 0.5f}, {160, 160});
    SceneLayout::AddImage(iconObject, std::move(icon), engine::Color::White())->SetRaycastTarget(false);
    return button;
}

// The language button shows the current language: its flag and its own name.
class CurrentLanguageLabel : public engine::Component {
public:
    // Both pointers are borrowed and must stay valid as long as this component; Update uses them
    // without a null check.
    CurrentLanguageLabel(engine::ui::Text* text, engine::ui::Image* flag) : _text(text), _flag(flag) {}

protected:
    void Awake() override {
        _translations = &GameTranslations::Get();
        _listener = _translations->OnChangeLanguage.Add([this] { Update(); });
    }
    void OnDestroy() override {
        if (_translations) _translations->OnChangeLanguage.Remove(_listener);
        _translations = nullptr;
    }

private:
    // Looks up the language's own name and flag under its internal name. While there is no
    // language it returns early and leaves the label as it was.
    void Update() override {
        GameController* game = GameController::Instance;
        RegionsGenerator* loader = RegionsGenerator::Instance;
        if (!game || !game->Language()) return;
        const std::string& name = game->Language()->Name();
        std::string shown = name;
        // The internal name stays as the label when the loader is absent or has no own name for
        // the language.
        if (loader) {
            auto own = loader->languageNames().find(name);
            if (own != loader->languageNames().end()) shown = own->second;
            auto flag = loader->LanguageFlags().find(name);
            _flag->SetSprite(flag == loader->LanguageFlags().end() ? nullptr : flag->second);
        }
        // A language without a flag hides the picture; an image with no sprite would otherwise
        // remain active beside the name.
        _flag->GetObject().SetActive(_flag->GetSprite() != nullptr);
        _text->SetText(shown);
    }

    engine::ui::Text* _text;
    engine::ui::Image* _flag;
    GameTranslations* _translations = nullptr;
    engine::Event<>::Id _listener = 0;
};

// The entry to the language menu, labelled with the language now in use.
engine::ui::Button* LanguageButton(const std::string& name, engine::Object* parent, float y) {
    engine::Object* object =
        SceneLayout::Anchored(name, parent, {0.5f, 1}, {SettingsMenuScene::RowWidth, SettingsMenuScene::ButtonHeight}, {0, y});
    engine::ui::Image* card = Card(object, CardColor);
    auto* button = object->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(card);
    // The offset is a margin of 60 plus half the flag's width of 150, so the flag covers 60 to 210
    // from the left edge.
    engine::Object* flagObject = SceneLayout::Anchored(name + "_Flag", object, {0, 0.5f}, {150, 100}, {60 + 75, 0});
    engine::ui::Image* flag = SceneLayout::AddImage(flagObject, nullptr, engine::Color::White());
    flag->SetPreserveAspect(true);
    flag->SetRaycastTarget(false);
    // Hidden until CurrentLanguageLabel has found a sprite for it.
    flagObject->SetActive(false);
    engine::Object* textObject = SceneLayout::Stretched(name + "_Text", object);
    // 900 - 460 = 440 wide with 230 free on each side: the name stays centred on the button and
    // still clears the flag, which ends at 210.
    textObject->Transform().SetSizeDelta({-460, -40});
    engine::ui::Text* text = SceneLayout::AddText(textObject, "", 68, CardTextColor);
    text->SetAutoSize(true);
    text->SetFontSizeRange(36, 68);
    text->SetRaycastTarget(false);
    object->AddComponent<CurrentLanguageLabel>(text, flag);
    return button;
}

// One palette of the colours row: a frame like a switch half, the palette's own tick and cross,
// and its name below them.
engine::ui::Button* ColorChoice(const std::string& name, engine::Object* parent, float x, float width, PaletteKind kind,
                                const std::string& key) {
    engine::Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {width, 230}, {x, 0});
    engine::ui::Image* card = SceneLayout::AddImage(object, SceneSprites::RoundedFrame(128, 128, 40, 9, 0.25f), CardColor);
    card->SetType(engine::ui::ImageType::Sliced);
    card->SetSliceBorder({44, 44, 44, 44});
    auto* button = object->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(card);
    // Takes the palette of this choice, not the current one, so each entry shows its own colours
    // whichever palette is in use.
    const GamePalette& palette = GamePalette::Of(kind);
    for (bool right : {true, false}) {
        // The badges are 86 wide and centred 48 to each side of the middle, which leaves 10
        // between them. They reach down to 40 - 43 = -3; the name below starts at -58 + 35 = -23.
        engine::Object* swatch = SceneLayout::Anchored(name + (right ? "_Right" : "_Wrong"), object, {0.5f, 0.5f}, {86, 86},
                                                       {right ? -48.f : 48.f, 40});
        SceneLayout::AddImage(swatch, ResultSprites::Badge(96, right, palette), engine::Color::White())->SetRaycastTarget(false);
    }
    engine::Object* label = SceneLayout::Anchored(name + "_Text", object, {0.5f, 0.5f}, {width - 30, 70}, {0, -58});
    TranslatedText* text = LanguageMenuScene::AddLabel(label, key, 40, engine::Color::White());
    text->SetAutoSize(true);
    text->SetFontSizeRange(24, 40);
    return button;
}

// An empty container for two halves, so that a whole switch can be shown or hidden through one
// object.
engine::Object* SwitchRow(const std::string& name, engine::Object* parent, float y) {
    return SceneLayout::Anchored(name, parent, {0.5f, 1}, {SettingsMenuScene::RowWidth, 200}, {0, y});
}

}  // namespace

SettingsMenuScene SettingsMenuScene::Build(SettingsMenu& menu, engine::Object* contentArea) {
    SettingsMenuScene scene;
    engine::Object* titleObject = SceneLayout::Anchored("m6_Title", contentArea, {0.5f, 1}, {940, 150}, {0, -330});
    TranslatedText* title = LanguageMenuScene::AddLabel(titleObject, "settings", 110, engine::Color::White());
    title->SetAutoSize(true);
    title->SetFontSizeRange(56, 110);
    title->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    // Distance of each half's centre from the row's middle: (900 + 40) / 4 = 235. With halves 430
    // wide they cover -450 to -20 and 20 to 450.
    float halfOffset = (RowWidth + 40) / 4;
    SectionTitle("m6_Sound_Title", contentArea, "sound", -520);
    engine::Object* soundRow = SwitchRow("m6_Sound_Switch", contentArea, -660);
    scene.soundOnButton = SwitchHalf("m6_SoundOn_Button", soundRow, -halfOffset, SceneSprites::Speaker(160, true));
    scene.soundOffButton = SwitchHalf("m6_SoundOff_Button", soundRow, halfOffset, SceneSprites::Speaker(160, false));

    SectionTitle("m6_Language_Title", contentArea, "language", -860);
    scene.languageButton = LanguageButton("m6_Language_Button", contentArea, -990);

    // Haptics need a vibration motor the desktop lacks; the row stays hidden.
    scene.hapticsObject = SwitchRow("m6_Haptics", contentArea, -1190);
    // The two haptic buttons are passed to the menu below but not kept in the returned struct;
    // callers reach this row through hapticsObject.
    engine::ui::Button* hapticOn = SwitchHalf("m6_HapticOn_Button", scene.hapticsObject, -halfOffset, SceneSprites::Speaker(160, true));
    engine::ui::Button* hapticOff = SwitchHalf("m6_HapticOff_Button", scene.hapticsObject, halfOffset, SceneSprites::Speaker(160, false));

    SectionTitle("m6_Colours_Title", contentArea, "colours", -1200);
    engine::Object* colorRow = SceneLayout::Anchored("m6_Colours", contentArea, {0.5f, 1}, {RowWidth, 230}, {0, -1345});
    // Three choices and two gaps of 24 fill the row: (900 - 48) / 3 = 284, centred at -308, 0 and
    // 308.
    float colorWidth = (RowWidth - 2 * 24) / 3;
    // The order here is the order of colorButtons, which the menu receives as a bare array;
    // anything that maps an index to a palette depends on it.
    const std::pair<PaletteKind, const char*> palettes[] = {
        {PaletteKind::Standard, "coloursStandard"}, {PaletteKind::RedGreenSafe, "coloursRedGreenSafe"}, {PaletteKind::HighContrast, "coloursHighContrast"}};
    for (int i = 0; i < 3; ++i)
        scene.colorButtons[static_cast<std::size_t>(i)] =
            ColorChoice("m6_Colours_" + std::to_string(i) + "_Button", colorRow, (i - 1) * (colorWidth + 24), colorWidth,
                        palettes[i].first, palettes[i].second);

    scene.privacyTitle = &SectionTitle("m6_Privacy_Title", contentArea, "privacy", -1560)->GetObject();
    scene.adPersonalizationButton = WideButton("m6_AdPersonalization_Button", contentArea, "adPersonalization", -1690);
    scene.analyticsButton = WideButton("m6_Analytics_Button", contentArea, "analytics", -1890);
    // Has to follow WideButton, because it reshapes the label made there.
    AddAnalyticsState(*scene.analyticsButton);
    // The ad-choices menu decides itself whether its entry shows.
    scene.adPersonalizationButton->GetObject().SetActive(false);
    // The publisher's privacy policy, where the edition names its page.
    scene.privacyPolicyButton = WideButton("m6_PrivacyPolicy_Button", contentArea, "privacyPolicy", -1730);
    // Both singletons are looked up at the click, not captured while building. Without a menu
    // controller the click goes through; with one, CanClick may refuse it.
    scene.privacyPolicyButton->OnClick().Add([] {
        GameController* game = GameController::Instance;
        MenuController* menus = MenuController::Instance;
        if (game && (!menus || menus->CanClick())) game->ClickPrivacyPolicy();
    });
    GameController* game = GameController::Instance;
    // Decided from the controller's state at build time: no controller or an empty page means a
    // hidden button.
    scene.privacyPolicyButton->GetObject().SetActive(game && !game->privacyPolicyPage.empty());

    // The values are matched by position, and many neighbours share the type Button*, so two
    // swapped entries would still compile. Note that analytics comes before ad personalization
    // here, unlike in the struct.
    menu.SetSceneReferences({scene.languageButton, scene.soundOnButton, scene.soundOffButton, hapticOn, hapticOff,
                             scene.analyticsButton, scene.adPersonalizationButton, scene.hapticsObject, scene.privacyTitle,
                             scene.colorButtons});
    return scene;
}
