/*
 * Builds the language menu's objects under a content area and connects them to the loader through
 * two hooks. Build makes the title, the grid, the hidden card and the confirm button, gives the
 * menu its references, then leaves behind one hook that turns a language into a card and one that
 * picks the start language. Both hooks run after Build has returned and keep plain pointers to the
 * menu, the grid object and the template, so these have to outlive them. Labels made by AddLabel
 * carry a helper component that fills in their words later, from the edition's table or from the
 * built-in words here.
 */
#include "scene/LanguageMenuScene.h"

#include <map>

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "menus/LanguageBlock.h"
#include "menus/SelectLanguageMenu.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"

namespace {

// A name's position is the index into every word list below, so a new name needs a further word in
// each row, or OwnWords would read past the end of a list. The names are also compared with
// Language::Name() and form the flags' file names, so their spelling matters.
const char* const LanguageNames[] = {"English", "French", "German", "Spanish", "Portuguese", "Italian"};

// Words for the labels an edition's table may lack; in the order of LanguageNames.
const std::map<std::string, std::vector<std::string>>& OwnWordTable() {
    // Built at the first call and kept from then on, so the iterators OwnWords takes into it stay
    // valid.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"settings", {"Settings", "Réglages", "Einstellungen", "Ajustes", "Definições", "Impostazioni"}},
        {"sound", {"Sound", "Son", "Ton", "Sonido", "Som", "Audio"}},
        {"language", {"Language", "Langue", "Sprache", "Idioma", "Idioma", "Lingua"}},
        {"selectLanguage",
         {"Choose a language", "Choisissez une langue", "Wähle eine Sprache", "Elige un idioma", "Escolha um idioma",
          "Scegli una lingua"}},
        {"confirm", {"Confirm", "Confirmer", "Übernehmen", "Aceptar", "Aplicar", "Applica"}},
        {"privacy", {"Privacy", "Confidentialité", "Datenschutz", "Privacidad", "Privacidade", "Privacy"}},
        {"adPersonalization",
         {"Ad choices", "Préférences publicitaires", "Werbeeinstellungen", "Preferencias de anuncios",
          "Preferências de anúncios", "Preferenze sugli annunci"}},
        {"analytics",
         {"Usage statistics", "Statistiques d'utilisation", "Nutzungsstatistik", "Estadísticas de uso",
          "Estatísticas de uso", "Statistiche di utilizzo"}},
        {"privacyPolicy",
         {"Privacy policy", "Politique de confidentialité", "Datenschutzerklärung", "Política de privacidad",
          "Política de privacidade", "Informativa sulla privacy"}},
        {"switchedOn", {"On", "Activées", "An", "Activadas", "Ativadas", "Attive"}},
        {"switchedOff", {"Off", "Désactivées", "Aus", "Desactivadas", "Desativadas", "Disattivate"}},
    };
    return table;
}

constexpr engine::Color CardColor{1, 1, 1, 1};
constexpr engine::Color CardTextColor{0.16f, 0.2f, 0.22f, 1};
constexpr engine::Color DimColor{0.06f, 0.12f, 0.16f, 0.5f};

// The 44-pixel borders enclose the 40-pixel corners, so slicing stretches just the 40 pixels left
// in the middle of the 128-pixel picture, and a 460 by 380 card keeps its corners round.
engine::ui::Image* Card(engine::Object* object, engine::Color color) {
    engine::ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(128, 128, 40), color);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder({44, 44, 44, 44});
    return image;
}

// The card every language block is a copy of; kept inactive under the grid's parent.
engine::Object* BuildBlockTemplate(engine::Object* parent) {
    engine::Object* root = SceneLayout::Anchored("m5_LanguageBlock_Template", parent, {0.5f, 0.5f}, LanguageMenuScene::CellSize);
    engine::ui::Image* card = Card(root, CardColor);
    auto* button = root->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(card);

    // Hung from the card's top edge while the name hangs from the bottom edge. With centred pivots
    // the flag covers 54 to 246 units below the top and the name 255 to 355 of the card's 380, so
    // a taller flag would soon touch the name.
    engine::Object* flagObject = SceneLayout::Anchored("m5_LanguageBlock_Flag", root, {0.5f, 1}, {288, 192}, {0, -150});
    engine::ui::Image* flag = SceneLayout::AddImage(flagObject, nullptr, engine::Color::White());
    flag->SetPreserveAspect(true);
    // The flag, the name and the dimming layer let touches through, so the card below them, which
    // is the button's target, receives them.
    flag->SetRaycastTarget(false);

    engine::Object* nameObject = SceneLayout::Anchored("m5_LanguageBlock_Name", root, {0.5f, 0}, {420, 100}, {0, 75});
    engine::ui::Text* name = SceneLayout::AddText(nameObject, "", 62, CardTextColor);
    name->SetAutoSize(true);
    name->SetFontSizeRange(34, 62);
    name->SetRaycastTarget(false);

    // Drawn with the same rounded shape as the card, so the half-transparent tint ends at the same
    // corners. It is created after the flag and the name so that it lies over them.
    engine::Object* dimObject = SceneLayout::Stretched("m5_LanguageBlock_Inactive", root);
    engine::ui::Image* dim = Card(dimObject, DimColor);
    dim->SetRaycastTarget(false);

    auto* block = root->AddComponent<LanguageBlock>();
    block->SetSceneReferences({button, flag, dim, name});
    // Copies start out inactive like the template, which is why the loader's hook has to switch
    // each one on.
    root->SetActive(false);
    return root;
}

// Gives the label on its object the table's words for a key at the first language change (the
// table is read on the first frame), or the game's own words when the table lacks the key.
class LabelWords : public engine::Component {
public:
    explicit LabelWords(std::string key) : _key(std::move(key)) {}

protected:
    void Awake() override {
        // Remembered so that OnDestroy unsubscribes from the same object; it stays null when Awake
        // has not run, and then there is nothing to remove.
        _translations = &GameTranslations::Get();
        // The listener holds a bare this pointer, so it must be removed before the component goes
        // away, or the next language change would call into a destroyed object.
        _listener = _translations->OnChangeLanguage.Add([this] { Update(); });
    }
    void OnDestroy() override {
        if (_translations) _translations->OnChangeLanguage.Remove(_listener);
        _translations = nullptr;
    }

private:
    // Serves both as the component's update and as the language listener. A label that already has
    // a translation is left alone; one living on the game's own words is given no translation
    // here, so later calls look at it again and its words follow the current language.
    void Update() override {
        auto* label = GetComponent<TranslatedText>();
        if (!label || label->GetTranslation()) return;
        GameTranslations& translations = GameTranslations::Get();
        if (translations.HasKey(_key)) {
            // The label gets a pointer to the table's entry, not a text, so the entry has to stay
            // in place while the label uses it.
            label->SetTranslation(&translations.GetTranslation(_key));
            return;
        }
        GameController* game = GameController::Instance;
        // When OwnWords knows neither the key nor the language it returns an empty string, and the
        // label is blanked.
        if (game && game->Language()) label->SetText(LanguageMenuScene::OwnWords(_key, game->Language()->Name()));
    }

    std::string _key;
    GameTranslations* _translations = nullptr;
    engine::Event<>::Id _listener = 0;
};

// The stored or the device's language, then the command line's when the edition has it. The
// language goes through the menu's selection, so leaving the menu keeps it.
void ChooseStartLanguage(SelectLanguageMenu& menu, const std::string& requested) {
    // Runs first so that a language is already chosen when the request is empty or matches
    // nothing.
    menu.InitializeLanguage();
    if (requested.empty()) return;
    GameController* game = GameController::Instance;
    if (!game) return;
    // The comparison is exact: "French" is found, while "french" falls through to the warning and
    // the earlier choice stands.
    for (Language* language : game->Languages())
        if (language->Name() == requested) {
            menu.SelectLanguageBlock(language);
            // The menu's selection may have switched the game already; the check avoids a second
            // change to the same language.
            if (game->Language() != language) game->SetLanguage(language);
            return;
        }
    engine::Log::Warning("The edition has no language \"" + requested + "\"; keeping " +
                         (game->Language() ? game->Language()->Name() : std::string("none")));
}

}  // namespace

// For example, "sound" in "German" finds index 2 and returns "Ton". An unknown key and an unknown
// language both give an empty string.
std::string LanguageMenuScene::OwnWords(const std::string& key, const std::string& languageName) {
    auto words = OwnWordTable().find(key);
    if (words == OwnWordTable().end()) return {};
    for (std::size_t i = 0; i < std::size(LanguageNames); ++i)
        if (languageName == LanguageNames[i]) return words->second[i];
    return {};
}

TranslatedText* LanguageMenuScene::AddLabel(engine::Object* object, const std::string& key, float fontSize, engine::Color color) {
    auto* label = object->AddComponent<TranslatedText>();
    label->SetFontName(SceneLayout::BoldFont);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    // LabelWords looks its label up by type on its own object, so it has to sit beside the
    // TranslatedText.
    object->AddComponent<LabelWords>(key);
    return label;
}

LanguageMenuScene LanguageMenuScene::Build(SelectLanguageMenu& menu, engine::Object* contentArea, RegionsGenerator& loader,
                                           const std::filesystem::path& editionFolder, const std::string& requestedLanguage) {
    LanguageMenuScene scene;
    engine::Object* titleObject = SceneLayout::Anchored("m5_Title", contentArea, {0.5f, 1}, {940, 150}, {0, -330});
    scene.title = AddLabel(titleObject, "selectLanguage", 104, engine::Color::White());
    scene.title->SetAutoSize(true);
    scene.title->SetFontSizeRange(56, 104);
    scene.title->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    // Room for the six languages in three rows of two: 3 * 380 + 2 * 50 = 1240 high and 2 * 460 +
    // 40 = 960 wide. Cells fill from the top, so a seventh card would start a row below this area.
    float gridHeight = 3 * CellSize.y + 2 * CellSpacing.y;
    engine::Object* gridObject =
        SceneLayout::Anchored("m5_GridLayoutGroup", contentArea, {0.5f, 0.5f}, {2 * CellSize.x + CellSpacing.x, gridHeight}, {0, 10});
    scene.grid = gridObject->AddComponent<engine::ui::GridLayout>();
    scene.grid->SetCellSize(CellSize);
    scene.grid->SetSpacing(CellSpacing);
    scene.grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    scene.grid->SetConstraintCount(2);
    scene.grid->SetAlignment(engine::ui::ChildAlignment::UpperCenter);

    // A sibling of the grid and not its child, so the template does not take up a cell.
    scene.blockTemplate = BuildBlockTemplate(contentArea);

    scene.confirmButton = SceneWidgets::ForwardButton("m5_Confirm_Button", contentArea, "confirm");
    menu.SetSceneReferences({scene.grid, scene.confirmButton});

    for (const char* name : LanguageNames) {
        std::filesystem::path file = editionFolder / "sprites" / "ui" / (std::string("lang_") + name + ".png");
        std::error_code error;
        // The error_code overload reports a file system failure as a missing file instead of
        // throwing. A language without a picture simply gets no entry.
        if (std::filesystem::exists(file, error)) loader.LanguageFlagSprites[name] = engine::Sprite::FromFile(file, std::string("lang_") + name);
    }

    // Copied into locals because the hook outlives Build's own variables, the scene struct among
    // them.
    engine::Object* blockTemplate = scene.blockTemplate;
    SelectLanguageMenu* languageMenu = &menu;
    loader.hooks.CreateLanguageButton = [blockTemplate, gridObject, languageMenu](Language& language,
                                                                                 const std::shared_ptr<engine::Sprite>& flag,
                                                                                 const std::string& displayName) {
        engine::Object* copy = engine::Object::Instantiate(*blockTemplate, gridObject);
        copy->SetName("m5_LanguageBlock_" + language.Name());
        copy->SetActive(true);
        auto* block = copy->GetComponent<LanguageBlock>();
        block->SetLanguage(&language);
        block->SetSprite(flag);
        block->SetName(displayName);
        // Searched by the name BuildBlockTemplate gave it, which the copy's children keep; the two
        // strings must change together.
        if (!flag) copy->FindDescendant("m5_LanguageBlock_Flag")->SetActive(false);
        languageMenu->AddLanguageBlock(block);
    };
    // The requested name is captured by value, since the caller's string may be gone when the hook
    // runs. The hook searches the game's languages, so it has to run after they are loaded.
    loader.hooks.InitializeLanguage = [languageMenu, requestedLanguage] { ChooseStartLanguage(*languageMenu, requestedLanguage); };
    return scene;
}
