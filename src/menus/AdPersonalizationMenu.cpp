/*
 * Runs the consent question from its texts to the stored answer. InitializeTranslations first
 * spreads the built-in texts over the game's language columns; each showing then rebuilds the
 * paragraph and notes whether the settings menu led here. A No is stored as soon as the menu
 * change is accepted, while a Yes only raises a flag that CustomTransitionOut turns into the
 * stored choice. Either way the choice is written before the ads are initialised. On iOS the same
 * menu is reduced to a single continue button that takes the Yes path.
 */
#include "menus/AdPersonalizationMenu.h"

#include <map>
#include <vector>

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/PreferenceKey.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "core/Translation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "menus/MenuController.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace {

// The position in this list is the column in each text list below, so a language added here needs
// a string at the same place in every list.
const char* const ConsentLanguages[] = {"English", "French", "German", "Spanish", "Portuguese", "Italian"};

// The consent texts, in the order of ConsentLanguages.
const std::map<std::string, std::vector<std::string>>& ConsentTexts() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Each list must hold one string per entry of ConsentLanguages, because
    // InitializeTranslations indexes it without a bounds check.
    static const std::map<std::string, std::vector<std::string>> texts = {
        {"head_intro",
         {"We care about your privacy and data security. We keep this app free by showing ads.",
          "Nous tenons à votre vie privée et à la sécurité de vos données. Nous gardons cette application gratuite en "
          "affichant des publicités.",
          "Deine Privatsphäre und die Sicherheit deiner Daten sind uns wichtig. Wir halten diese App kostenlos, indem wir "
          "Werbung zeigen.",
          "Nos importan tu privacidad y la seguridad de tus datos. Mantenemos esta aplicación gratuita mostrando anuncios.",
          "Preocupamo-nos com a sua privacidade e a segurança dos seus dados. Mantemos esta aplicação gratuita mostrando "
          "anúncios.",
          "Teniamo alla tua privacy e alla sicurezza dei tuoi dati. Manteniamo gratuita questa app mostrando annunci "
          "pubblicitari."}},
        {"ios_bold_text",
         {"If you would like to continue seeing personalized ads, choose \"Allow\" on the next screen.",
          "Si vous souhaitez continuer à voir des publicités personnalisées, choisissez « Autoriser » sur l’écran suivant.",
          "Wenn du weiterhin personalisierte Anzeigen sehen möchtest, wähle auf dem nächsten Bildschirm „Erlauben“.",
          "Si quieres seguir viendo anuncios personalizados, elige «Permitir» en la siguiente pantalla.",
          "Se quiser continuar a ver anúncios personalizados, escolha «Permitir» no ecrã seguinte.",
          "Se desideri continuare a visualizzare annunci personalizzati, scegli «Consenti» nella schermata successiva."}},
        {"head_question",
         {"Can we use your data to tailor ads for you?",
          "Pouvons-nous utiliser vos données pour vous proposer des publicités adaptées ?",
          "Dürfen wir deine Daten nutzen, um Anzeigen auf dich zuzuschneiden?",
          "¿Podemos usar tus datos para adaptar los anuncios a ti?",
          "Podemos usar os seus dados para adaptar os anúncios a si?",
          "Possiamo usare i tuoi dati per personalizzare gli annunci per te?"}},
        {"change_anytime_text_1",
         {"You can change your choice anytime in the app settings.",
          "Vous pouvez modifier votre choix à tout moment dans les réglages de l’application.",
          "Du kannst deine Wahl jederzeit in den Einstellungen der App ändern.",
          "Puedes cambiar tu elección en cualquier momento en los ajustes de la aplicación.",
          "Pode alterar a sua escolha a qualquer momento nas definições da aplicação.",
          "Puoi modificare la tua scelta in qualsiasi momento nelle impostazioni dell’app."}},
        {"change_anytime_text_3",
         {"We’ll partner with Google and use a unique identifier on your device to respect your data usage choice.", "", "",
          "", "", ""}},
        // In place of the partner sentence while the game shows only its own house ads.
        {"house_ads_text",
         {"For now {0} shows only its own ads: they use no data about you, and nothing leaves this device.",
          "Pour l’instant, {0} n’affiche que ses propres publicités : elles n’utilisent aucune donnée vous concernant et rien "
          "ne quitte cet appareil.",
          "Derzeit zeigt {0} nur eigene Werbung: Sie nutzt keine Daten über dich, und nichts verlässt dieses Gerät.",
          "Por ahora, {0} solo muestra sus propios anuncios: no usan ningún dato sobre ti y nada sale de este dispositivo.",
          "Por agora, {0} só mostra os seus próprios anúncios: não usam dados sobre si e nada sai deste dispositivo.",
          "Per ora {0} mostra solo i propri annunci: non usano alcun dato su di te e nulla lascia questo dispositivo."}},
        {"head_hyperlink",
         {"Learn how our partners collect and use data", "Découvrez comment nos partenaires collectent et utilisent les données",
          "Erfahre, wie unsere Partner Daten erheben und nutzen", "Descubre cómo nuestros socios recopilan y usan los datos",
          "Saiba como os nossos parceiros recolhem e utilizam os dados",
          "Scopri come i nostri partner raccolgono e utilizzano i dati"}},
        {"btn0",
         {"Yes, continue to see relevant ads", "Oui, continuez à me montrer des publicités pertinentes",
          "Ja, weiterhin relevante Anzeigen sehen", "Sí, quiero seguir viendo anuncios relevantes",
          "Sim, continuar a ver anúncios relevantes", "Sì, desidero continuare a visualizzare annunci pubblicitari pertinenti"}},
        {"btn1",
         {"No, see ads that are less relevant", "Non, montrez-moi des publicités qui sont moins pertinentes",
          "Nein, weniger relevante Anzeigen sehen", "No, quiero ver anuncios que sean menos relevantes",
          "Não, ver anúncios que são menos relevantes", "No, desidero visualizzare annunci pubblicitari meno pertinenti"}},
    };
    return texts;
}

// Where a language's string sits in the lists above; a language the consent texts do not know
// reads the English ones rather than another language's.
std::size_t ConsentColumn(const std::string& languageName) {
    // Names are compared exactly: "German" gives 2, while "Dutch" matches nothing and falls
    // through to 0, the English column.
    for (std::size_t i = 0; i < std::size(ConsentLanguages); ++i)
        if (languageName == ConsentLanguages[i]) return i;
    return 0;
}

// "{0}" stands for the argument.
std::string Format(std::string format, const std::string& argument) {
    // The search resumes behind the inserted argument, so an argument that itself contains "{0}"
    // is not expanded again and the loop ends. With "For now {0} shows" and the argument "Quiz",
    // the match is at 8 and the next search starts at 12.
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + argument.size()))
        format.replace(at, 3, argument);
    return format;
}

bool IsIos() { return platform::DeviceInfo::Current().platform == platform::Platform::IOS; }

}  // namespace

// Must run before the menu is used, as the click handlers are attached here. They are added rather
// than replaced, so a second call with the same buttons would make one press run its handler
// twice. Any reference may be null; the methods that use one check it first.
void AdPersonalizationMenu::SetSceneReferences(const SceneReferences& r) {
    _yesButton = r.yesButton;
    _noButton = r.noButton;
    _boxRect = r.boxRect;
    _buttons = r.buttons;
    _titleText = r.titleText;
    _paragraphText = r.paragraphText;
    _adPersonalizationBox = r.adPersonalizationBox;
    if (_noButton) _noButton->OnClick().Add([this] { ClickNo(); });
    if (_yesButton) _yesButton->OnClick().Add([this] { ClickYes(); });
}

std::optional<bool> AdPersonalizationMenu::IsShowPersonalizedAds() {
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    // A missing key is kept apart from a stored 0: the first means the question is still open, the
    // second that the player said no.
    if (!store.HasKey(PreferenceKey::ShowPersonalizedAds)) return std::nullopt;
    return store.GetInt(PreferenceKey::ShowPersonalizedAds, 0) == 1;
}

void AdPersonalizationMenu::SetIsShowPersonalizedAds(std::optional<bool> isShowPersonalizedAds) {
    if (!isShowPersonalizedAds) return;
    platform::PreferenceStore::Current().SetInt(PreferenceKey::ShowPersonalizedAds, *isShowPersonalizedAds ? 1 : 0);
}

void AdPersonalizationMenu::Awake() {
    // The paragraph is put together on every showing rather than once at loading, so it follows a
    // change of language or of servesHouseAds made in between.
    OnShow.Add([this] { UpdateParagraph(); });
    OnShow.Add([this] { HandleShow(); });
}

void AdPersonalizationMenu::HandleShow() {
    // Clears the answer of an earlier visit; otherwise leaving with back this time would store a
    // Yes again in CustomTransitionOut.
    _clickedYesButton = false;
    // Opened from the settings, the settings menu is still current while this one is shown; the
    // start-up shows it with no current menu at all.
    ::MenuController* controller = MenuController();
    if (controller && controller->CurrentMenu() == controller->SettingsMenu()) _entryMenu = controller->CurrentMenu();
    showBackButton = _entryMenu != nullptr;
}

Menu* AdPersonalizationMenu::BackMenu() const {
    ::MenuController* controller = MenuController();
    // The remembered entry menu only decides whether there is a way back; the target itself is
    // read from the controller. Without an entry from the settings the result is null.
    return _entryMenu && controller ? controller->SettingsMenu() : nullptr;
}

void AdPersonalizationMenu::InitializeTranslations() {
    ::RegionsGenerator* loader = RegionsGenerator();
    ::GameController* game = GameController();
    // The table can only be filled once both the loader and the game's language list exist.
    // Without them the texts are skipped, but the title, the box size and the settings entry are
    // still set up.
    if (loader && game) {
        std::vector<::Language*> languages = game->Languages();
        std::size_t columns = 0;
        // Rows are indexed by language index, not by position in the list, so they must reach the
        // highest index. Languages with the indexes 0, 2 and 5 give 6 columns, and columns 1, 3
        // and 4 stay empty.
        for (const ::Language* language : languages) columns = std::max(columns, static_cast<std::size_t>(language->Index()) + 1);
        for (const auto& [key, strings] : ConsentTexts()) {
            std::vector<std::string> row(columns);
            for (const ::Language* language : languages) row[language->Index()] = strings[ConsentColumn(language->Name())];
            // An edition that brings its own words for a key keeps them.
            loader->GameStrings().Add(key, std::move(row));
        }
    }
    // The title asks for "appName" only now that the table has it.
    if (_titleText) {
        _titleText->SetProcessTranslationCallback([](const std::string& appName) { return "<sprite=0> " + appName; });
        _titleText->SetTranslation(&::GameTranslations::Get().GetTranslation("appName"));
    }
    if (_adPersonalizationBox) _adPersonalizationBox->Transform().SetSizeDelta({BoxSize.x, BoxSize.y});
    // On iOS the settings menu gets no entry to this menu; on other platforms it does.
    SetIsMenuEnabled(!IsIos());
}

void AdPersonalizationMenu::SetIsMenuEnabled(bool isEnabled) {
    ::MenuController* controller = MenuController();
    if (controller && controller->SettingsMenu()) controller->SettingsMenu()->SetShowAdPersonalizationButton(isEnabled);
}

// Joins the introduction, a bold middle part and a closing, with a blank line between them. On
// Android with house ads, that is head_intro, head_question, then change_anytime_text_1 followed
// by house_ads_text with the app name filled in. The texts come from the translation table, so
// InitializeTranslations has to have run.
std::string AdPersonalizationMenu::ParagraphText(bool isIos, bool servesHouseAds) {
    ::GameTranslations& translations = ::GameTranslations::Get();
    std::string paragraph = translations.GetTranslation("head_intro").GetString() + "\n\n<b><cspace=-0.01em>" +
                            translations.GetTranslation(isIos ? "ios_bold_text" : "head_question").GetString() + "</cspace></b>";
    std::string closing;
    // Left out on iOS, where the settings menu has no entry through which the choice could be
    // changed.
    if (!isIos) closing = translations.GetTranslation("change_anytime_text_1").GetString() + " ";
    closing += Format(translations.GetTranslation(servesHouseAds ? "house_ads_text" : "change_anytime_text_3").GetString(),
                      translations.GetTranslation("appName").GetString());
    // If the closing sentence is empty in the current language, the paragraph ends after the bold
    // part instead of trailing blank lines.
    if (!closing.empty()) paragraph += "\n\n" + closing;
    return paragraph;
}

void AdPersonalizationMenu::UpdateParagraph() {
    if (_paragraphText) _paragraphText->SetText(ParagraphText(IsIos(), servesHouseAds));
}

// Other platforms keep the layout of the scene. On iOS the No button goes, the box and the button
// cells take their iOS measures, and the Yes button is relabelled as continue; its handler stays
// ClickYes, so pressing it counts as a Yes.
engine::Routine AdPersonalizationMenu::CustomTransitionIn() {
    if (!IsIos()) co_return;
    if (_noButton) _noButton->GetObject().SetActive(false);
    if (_boxRect) _boxRect->Transform().SetLocalPosition(IosBoxPosition);
    if (_buttons) _buttons->SetCellSize({IosCellSize.x, IosCellSize.y});
    if (_yesButton)
        if (auto* label = _yesButton->GetObject().GetComponentInChildren<TranslatedText>())
            label->SetTranslation(&::GameTranslations::Get().GetTranslation("continue"));
}

engine::Routine AdPersonalizationMenu::CustomTransitionOut() {
    // Runs on every exit, but only a press of Yes has set the flag, so leaving with back keeps the
    // stored choice as it was. The choice is written first so that the ads start with the new
    // value.
    if (_clickedYesButton) {
        SetIsShowPersonalizedAds(true);
        InitializeAds();
    }
    co_await engine::NextFrame{};
}

void AdPersonalizationMenu::ClickYes() {
    ::MenuController* controller = MenuController();
    if (!controller) return;
    // Set before asking, as an exit without a press to wait for reads it at once.
    _clickedYesButton = true;
    // A refused change takes the flag back. Left standing, it would make a later exit by another
    // way store a consent the player's press never completed.
    if (!controller->ChangeCurrentMenu(controller->StartMenu(), _yesButton, true)) _clickedYesButton = false;
}

void AdPersonalizationMenu::ClickNo() {
    ::MenuController* controller = MenuController();
    // Unlike Yes, No needs no flag: it is stored right here, but only once the controller has
    // accepted the change, so a refused press writes nothing and leaves the ads alone.
    if (!controller || !controller->ChangeCurrentMenu(controller->StartMenu(), _noButton, true)) return;
    SetIsShowPersonalizedAds(false);
    InitializeAds();
}

// Being static, it reaches the controller through its instance. The hook is optional: when none is
// set, the choice is still stored and nothing else happens.
void AdPersonalizationMenu::InitializeAds() {
    ::MenuController* controller = MenuController::Instance;
    if (controller && controller->hooks.AdControllerInitialize) controller->hooks.AdControllerInitialize();
}
