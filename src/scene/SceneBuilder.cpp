/*
 * Assembles the whole game scene in one pass and returns pointers to the objects that other code
 * reaches. BuildScene sets the palette, creates the event system and core services, applies the
 * edition, then fills the menu screens and joins the parts with callbacks. Order matters: the
 * corner buttons come before the menu controller, and the controller before the builders that take
 * it. The callbacks outlive the function, so they hold copies or look up singletons when called.
 * LabelKeysOf runs the same build in a temporary scene to collect translation keys the edition
 * does not fully cover.
 */
#include "scene/SceneBuilder.h"

#include "core/AttributionController.h"
#include "core/CoreServices.h"
#include "core/Edition.h"
#include "core/GameController.h"
#include "core/GamePalette.h"
#include "core/Language.h"
#include "core/RegionsGenerator.h"
#include "core/TapKeyAction.h"
#include "core/CsvDictionary.h"
#include "core/GameTranslations.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Object.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "menus/Menu.h"
#include "maps/MapReferences.h"
#include "menus/MenuController.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "quiz/QuizScenarioActions.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "scene/BackgroundScene.h"
#include "scene/DifficultyMenuScene.h"
#include "scene/FrameScene.h"
#include "scene/LanguageMenuScene.h"
#include "scene/LocationQuizScene.h"
#include "scene/MapScene.h"
#include "scene/MasteryMapScene.h"
#include "scene/MultipleChoiceScene.h"
#include "scene/MenuScreens.h"
#include "scene/SettingsMenuScene.h"
#include "scene/RegionGroupMenuScene.h"
#include "scene/RegionSelectionScene.h"
#include "scene/StartMenuScene.h"
#include "scene/TopicSprites.h"
#include "ui/SecondScrollView.h"
#include "scene/TopicMenuScene.h"
#include "scene/QuizMenuScene.h"
#include "scene/EndMenuScene.h"
#include "scene/AudioScene.h"
#include "scene/CaptureScene.h"
#include "scene/AdPersonalizationMenuScene.h"
#include "scene/AdScene.h"
#include "scene/AnalyticsScene.h"
#include "scene/PlaySpec.h"
#include "quiz/AudioController.h"
#include "quiz/RunScenarioActions.h"
#include "scene/MonkeyScenarioAction.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SymbolButton.h"

namespace {

#ifdef NDEBUG
// FrameScene::Build receives this flag, so defining NDEBUG is what switches the frame out of its
// test form.
constexpr bool IsTestBuild = false;
#else
constexpr bool IsTestBuild = true;
#endif

// The edition is read now and loaded on the first frame by the menu controller.
void UseEdition(CoreServices& core, const std::filesystem::path& folder, Edition* content) {
    // Faults in the folder are logged and do not stop the build: whatever Read returned is still
    // used below.
    ContentErrors errors;
    Edition read;
    if (!content) {
        read = Edition::Read(folder, errors);
        if (!errors.Empty()) engine::Log::Error("The edition folder " + folder.string() + " has faults:\n" + errors.Report());
    }
    // Content handed in by the caller is used in place, without a copy, and then the folder is not
    // read here at all.
    Edition& edition = content ? *content : read;
    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    // An edition without a name or identifier leaves the device's existing value standing, since
    // an empty string would otherwise overwrite it.
    if (!edition.productName.empty()) device.productName = edition.productName;
    if (!edition.identifier.empty()) device.identifier = edition.identifier;
    // The controller's present host is passed as the fallback, so an edition that does not set one
    // keeps it.
    core.attributionController->licenceHost = edition.Setting("licenceHost", core.attributionController->licenceHost);
    core.attributionController->contentLicences = edition.Setting("contentLicences");
    core.gameController->privacyPolicyPage = edition.Setting("privacyPolicyPage");
    core.regionsGenerator->UseEdition(edition);
}

// --play: straight from the start menu into the quiz it names.
void StartPlayOption(const std::string& play) {
    // An empty option is the normal start through the menus. A text that does not parse is logged
    // and also ends in the normal start.
    if (play.empty()) return;
    std::string error;
    std::optional<PlaySpec> spec = PlaySpec::Parse(play, error);
    if (!spec) {
        engine::Log::Error(error);
        return;
    }
    engine::Object::Create("PlayStarter")->AddComponent<PlayStarter>(*spec);
}

}  // namespace

// Besides creating objects, this replaces state that is not tied to the scene: the current
// palette, the device's product name and identifier, the static hooks of ScrollSnapRect and the
// scenario driver's menu provider. A second call overwrites them all.
BuiltScene BuildScene(const SceneSettings& settings) {
    // Everything is built in the player's colours.
    GamePalette::SetCurrent(GamePalette::Load());
    BuiltScene built;
    built.eventSystem = engine::Object::Create("EventSystem");
    built.eventSystem->AddComponent<engine::ui::EventSystem>();

    CoreServices core;
    TopicSprites::AttachTo(*core.topicController);
    // The edition is applied before any screen is built, so the services already carry its
    // settings when the builders below receive the loader.
    UseEdition(core, settings.edition, settings.editionContent);

    BackgroundScene background = BackgroundScene::Build();
    built.mainCanvas = background.mainCanvas;
    built.background = background.background;
    core.gameController->background = background.background;

    MenuScreens screens = MenuScreens::Build();
    const MenuController::SceneReferences& menus = screens.references;
    StartMenuScene start =
        StartMenuScene::Build(*menus.startMenu, screens.ContentArea("StartMenu"));
    built.title = &start.title->GetObject();
    TopicMenuScene::Build(*menus.selectStandardTopicMenu, screens.ContentArea("SelectStandardTopicMenu"), *menus.selectCustomTopicMenu,
                          screens.ContentArea("SelectCustomTopicMenu"));
    RegionGroupMenuScene::Build(*menus.selectRegionGroupMenu, screens.ContentArea("SelectRegionGroupMenu"));
    RegionSelectionScene regions = RegionSelectionScene::Build(*menus.selectRegionsMenu, screens.ContentArea("SelectRegionsMenu"));
    DifficultyMenuScene::Build(*menus.selectDifficultyMenu, screens.ContentArea("SelectDifficultyMenu"));
    // The mastery map also takes the content areas of the region and custom topic menus, which the
    // calls above have filled by now.
    MasteryMapScene::Build(*menus.masteryMapMenu, screens.ContentArea("MasteryMapMenu"), screens.ContentArea("SelectRegionsMenu"),
                           screens.ContentArea("SelectCustomTopicMenu"), menus);

    FrameScene frame = FrameScene::Build(IsTestBuild);
    built.backButton = frame.backButton;
    built.settingsButton = frame.settingsButton;
    // The settings menu must see the menu it was opened from before the change begins.
    SettingsMenu* settingsMenu = menus.settingsMenu;
    frame.settingsButton->OnClick().Add([settingsMenu] { settingsMenu->UpdateEntryMenu(); });

    // The screens were built before the corner buttons existed, so their references lack both. A
    // copy is completed here, and it must be complete before the controller is created from it.
    MenuController::SceneReferences references = menus;
    references.backButton = frame.backButton;
    references.settingsButton = frame.settingsButton;
    engine::Object* controllerObject = engine::Object::Create("MenuController");
    built.menuController = controllerObject->AddComponent<MenuController>(references);
    // After loading, the region grids that scroll inside their pages learn their outer view; the
    // menus start their own paging views when they first show.
    engine::Object* regionScroller = regions.scroller;
    // This is a hook and not a direct call because the loading happens on a later frame, long
    // after this function has returned.
    built.menuController->hooks.InitializeScrollers = [regionScroller] {
        for (SecondScrollView* inner : regionScroller->GetComponentsInChildren<SecondScrollView>(true)) inner->DelayedStart();
    };

    RegionsGenerator* loader = core.regionsGenerator;
    QuizMenuScene::Build(*menus.quizMenu, screens.ContentArea("QuizMenu"));
    EndMenuScene::Build(*menus.endMenu, screens.ContentArea("EndMenu"), loader->m4_PhotoCredits_Image);
    AudioScene::Build(settings.edition, *built.menuController, *loader);
    // Every paging view turns its pages with the scroller sound, and not while a menu changes.
    ScrollSnapRect::CanClick = [] { return !MenuController::Instance || MenuController::Instance->CanClick(); };
    ScrollSnapRect::PlayScrollerAudio = [] {
        if (AudioController::Instance) AudioController::Instance->PlayScrollerAudio();
    };
    AdScene::Build(settings.edition, background, screens, *built.menuController);
    RunScenarioActions::Register();
    MonkeyScenarioAction::Register();
    TapKeyAction::Register();
    StartPlayOption(settings.play);
    MapScene::Build(screens, *loader, *built.menuController);
    // A region the player selects on a map clicks.
    MapReferences::Instance().PlayClickRegionAudio = [] {
        if (AudioController::Instance) AudioController::Instance->PlayClickRegionAudio();
    };
    MultipleChoiceScene::Build();
    LocationQuizScene::Build();
    QuizScenarioActions::Register();
    // The lambda keeps its own copy of the background scene, as the local one ends with this
    // function. It is mutable so that UpdateSprite may change that copy; such changes do not reach
    // the local passed to AdScene above.
    loader->hooks.UpdateBackgroundSprite = [background](const std::shared_ptr<engine::Sprite>& sprite, int index) mutable {
        background.UpdateSprite(sprite, index);
    };
    LanguageMenuScene::Build(*menus.selectLanguageMenu, screens.ContentArea("SelectLanguageMenu"), *loader, settings.edition,
                             settings.language);
    SettingsMenuScene::Build(*menus.settingsMenu, screens.ContentArea("SettingsMenu"));
    AdPersonalizationMenuScene::Build(*menus.adPersonalizationMenu, screens.ContentArea("AdPersonalizationMenu"),
                                      *built.menuController, *loader, settings.edition);
    AnalyticsScene::Build(settings);
    built.autoPlayController =
        CaptureScene::Build(*built.menuController, settings.capture, settings.outputDirectory, settings.captureLanguages).controller;

    // Scenarios may ask for the menu name when no controller exists; they then get the word "none"
    // and not a null access.
    engine::ScenarioDriver::SetMenuProvider([] {
        MenuController* controller = MenuController::Instance;
        return controller ? controller->MenuName(controller->CurrentMenu()) : std::string("none");
    });
    return built;
}

// Runs a full build against temporary global state and then puts the device information back. The
// store is declared before the inner block, so it outlives the scene that uses it.
std::vector<std::string> LabelKeysOf(const std::filesystem::path& edition) {
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    platform::PreferenceStore::SetCurrent(store.get());
    // A copy, not a reference: UseEdition writes the checked edition's name and identifier into
    // the current device information.
    platform::DeviceInfo saved = platform::DeviceInfo::Current();
    engine::Log::SetEcho(false);
    std::vector<std::string> keys;
    {
        // The block ends the scene before the device information is restored and the store is
        // detached, so nothing torn down with it meets the changed state.
        engine::Scene scene;
        // The other settings keep their defaults: the edition is read from its folder, no play
        // option starts a quiz and no analytics are recorded.
        SceneSettings settings;
        settings.edition = edition;
        BuildScene(settings);
        // The first frame loads the edition and gives every text its language.
        for (int frame = 0; frame < 3; ++frame) {
            scene.Update(engine::ScenarioDriver::FrameSeconds);
            scene.EndFrame();
        }
        // Only the keys the screens found wanting: the game adds words of its own to the table
        // (the consent texts), which the edition need not have.
        RegionsGenerator* loader = RegionsGenerator::Instance;
        // If either singleton is missing, the list stays empty, which a caller cannot tell from an
        // edition that lacks nothing.
        if (GameTranslations::Instance && loader)
            for (const std::string& key : GameTranslations::Instance->AskedKeys()) {
                const CsvDictionary::Entry* entry = loader->GameStrings().FindEntry(key);
                // The values are compared by count. With twelve owned languages, a key with eleven
                // values is reported, one with twelve is not, and one without an entry is reported
                // whatever the count.
                if (!entry || entry->values.size() < loader->OwnedLanguages().size()) keys.push_back(key);
            }
    }
    engine::Log::SetEcho(true);
    platform::DeviceInfo::Current() = saved;
    // The current store is set by raw pointer, so it is detached before the local owner destroys
    // it on return.
    platform::PreferenceStore::SetCurrent(nullptr);
    return keys;
}
