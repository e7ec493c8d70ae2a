/*
 * Runs the game's start-up against an in-memory preference store and checks when the ad question
 * is asked, what an answer stores and how often the ads are started. The fixture wires a consent
 * controller into the menu scene and counts the ads' start through a hook. Its tests then step to
 * the consent menu, press an answer and read the store. The table test builds a new store and
 * scene for each row, because the preferences have to be in place before start-up runs.
 */
#include "menus/AdPersonalizationMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ads/ConsentController.h"
#include "core/PreferenceKey.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "menus/MenuTestScene.h"
#include "platform/PreferenceStore.h"
#include "scene/AdPersonalizationMenuScene.h"
#include "ui/SymbolButton.h"

namespace {

// The menu scene with the consent service of an edition without a host, wired as the game
// wires it, the two answers as plain buttons and the ads' start counted.
class ConsentMenu : public ::testing::Test {
protected:
    ConsentMenu() {
        engine::Log::SetEcho(false);
        // The store is handed over as a plain pointer and stays owned by the fixture.
        platform::PreferenceStore::SetCurrent(store.get());
        consent = engine::Object::Create("ConsentController")->AddComponent<ConsentController>();
        AdPersonalizationMenuScene::ConnectStartSequence(controller, *consent);
        // Set after the start sequence is connected, so that nothing assigned there can replace
        // the counter.
        controller.hooks.AdControllerInitialize = [this] { ++adsStarted; };
        menu = controller.AdPersonalizationMenu();
        yes = AnswerButton("Yes");
        no = AnswerButton("No");
        // The allowing answer comes first, the declining one second.
        menu->SetSceneReferences({yes, no});
    }
    ~ConsentMenu() override {
        // The destructor body runs before the members are destroyed, so the store is deregistered
        // while it still exists.
        platform::PreferenceStore::SetCurrent(nullptr);
        GameController::IsAutoPlayTestBuild = false;
        engine::Log::SetEcho(true);
    }

    engine::ui::Button* AnswerButton(const std::string& name) {
        return engine::Object::CreateRect(name, &menu->GetObject())->AddComponent<engine::ui::Button>();
    }
    // Keeps "no entry" apart from 0, since 0 is a real answer: declined.
    std::optional<int> Stored(const char* key) const {
        if (!store->HasKey(key)) return std::nullopt;
        return store->GetInt(key);
    }
    // Works only while no choice is stored; with one, start-up goes past this menu to the start
    // menu.
    void FirstStartOnConsentMenu() { ASSERT_TRUE(scene.StepUntilCurrent(menu, 3)); }

    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    MenuTestScene scene;
    // Bound to the scene's controller at construction, so the scene must stay declared above it.
    MenuController& controller = *scene.controller;
    ConsentController* consent = nullptr;
    AdPersonalizationMenu* menu = nullptr;
    engine::ui::Button* yes = nullptr;
    engine::ui::Button* no = nullptr;
    int adsStarted = 0;
};

}  // namespace

TEST_F(ConsentMenu, TheStoredChoiceIsAbsentUntilAnsweredAndWritingNoneKeepsIt) {
    EXPECT_EQ(AdPersonalizationMenu::IsShowPersonalizedAds(), std::nullopt);
    // An empty value is ignored: it neither creates an entry here nor erases the stored 0 further
    // down.
    AdPersonalizationMenu::SetIsShowPersonalizedAds(std::nullopt);
    EXPECT_FALSE(store->HasKey(PreferenceKey::ShowPersonalizedAds));

    AdPersonalizationMenu::SetIsShowPersonalizedAds(false);
    EXPECT_EQ(Stored("showPersonalAds"), 0);
    // Comparing with false passes only for an optional that holds false; an empty one would fail.
    EXPECT_EQ(AdPersonalizationMenu::IsShowPersonalizedAds(), false);
    AdPersonalizationMenu::SetIsShowPersonalizedAds(std::nullopt);
    EXPECT_EQ(AdPersonalizationMenu::IsShowPersonalizedAds(), false);
    AdPersonalizationMenu::SetIsShowPersonalizedAds(true);
    EXPECT_EQ(Stored("showPersonalAds"), 1);
    EXPECT_EQ(AdPersonalizationMenu::IsShowPersonalizedAds(), true);
}

TEST(ConsentStartDecision, TheQuestionIsAskedOnlyWhereItMustBe) {
    using platform::Platform;
    struct Case {
        const char* what;
        Platform platform;
        bool autoPlay;
        std::optional<int> choice;            // "showPersonalAds"
        std::optional<int> previouslyRequired;  // "previouslyRequiredConsent"
        // True if start-up has to stop at the consent menu, in which case no choice is stored and
        // no ads have started.
        bool asks;
        std::optional<int> choiceAfter;
    };
    // The stored requirement decides only when there is no choice yet. On Android a 0 skips the
    // question and stores 1, while iOS asks despite the same 0. Auto play skips the question as
    // well but stores 0.
    const Case cases[] = {
        {"first start, the service never answered", Platform::Desktop, false, std::nullopt, std::nullopt, true, std::nullopt},
        {"first start where consent was required", Platform::Android, false, std::nullopt, 1, true, std::nullopt},
        {"first start where it is not required", Platform::Android, false, std::nullopt, 0, false, 1},
        {"answered before, declined", Platform::Desktop, false, 0, 1, false, 0},
        {"answered before, allowed", Platform::Desktop, false, 1, 1, false, 1},
        {"iOS always asks a first time", Platform::IOS, false, std::nullopt, 0, true, std::nullopt},
        {"iOS answered before", Platform::IOS, false, 1, std::nullopt, false, 1},
        {"store capture never asks and declines", Platform::Desktop, true, std::nullopt, std::nullopt, false, 0},
    };
    engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        auto store = platform::PreferenceStore::InMemory();
        platform::PreferenceStore::SetCurrent(store.get());
        // Written before the scene exists, because start-up reads them; an empty optional leaves
        // the key absent.
        if (c.choice) store->SetInt("showPersonalAds", *c.choice);
        if (c.previouslyRequired) store->SetInt("previouslyRequiredConsent", *c.previouslyRequired);
        GameController::IsAutoPlayTestBuild = c.autoPlay;
        {
            // The inner block destroys the scene while its store is still the current one.
            MenuTestScene scene;
            // Comes after the scene, whose constructor sets the platform to desktop.
            platform::DeviceInfo::Current().platform = c.platform;
            auto* consent = engine::Object::Create("ConsentController")->AddComponent<ConsentController>();
            AdPersonalizationMenuScene::ConnectStartSequence(*scene.controller, *consent);
            int adsStarted = 0, recordings = 0;
            scene.controller->hooks.AdControllerInitialize = [&adsStarted] { ++adsStarted; };
            scene.controller->hooks.StartAppPreviewRecordings1 = [&recordings] { ++recordings; };

            // The cast gives both branches of the conditional the common type Menu.
            Menu* expected = c.asks ? static_cast<Menu*>(scene.controller->AdPersonalizationMenu()) : scene.controller->StartMenu();
            if (c.autoPlay) {
                // An auto-play run is recognised by the recording hook and not by the menu it ends
                // on.
                EXPECT_TRUE(scene.StepUntil([&recordings] { return recordings > 0; }, 3)) << c.what;
            } else {
                EXPECT_TRUE(scene.StepUntilCurrent(expected, 3)) << c.what;
            }
            // Ads wait for a choice: none start while the question is open, and exactly one start
            // follows when it is skipped.
            EXPECT_EQ(adsStarted, c.asks ? 0 : 1) << c.what;
            std::optional<int> choiceAfter;
            if (store->HasKey("showPersonalAds")) choiceAfter = store->GetInt("showPersonalAds");
            EXPECT_EQ(choiceAfter, c.choiceAfter) << c.what;
        }
        GameController::IsAutoPlayTestBuild = false;
        platform::PreferenceStore::SetCurrent(nullptr);
    }
    engine::Log::SetEcho(true);
}

TEST_F(ConsentMenu, AllowingStoresTheChoiceStartsTheAdsOnceAndLeadsToTheStartMenu) {
    FirstStartOnConsentMenu();
    EXPECT_FALSE(menu->showBackButton) << "shown at start-up there is nothing to go back to";
    EXPECT_FALSE(controller.BackButton()->Enabled());

    yes->Press();
    // No frame has been stepped since the press, so the lock is taken within the press itself.
    EXPECT_FALSE(controller.CanClick()) << "the change holds the click lock";
    no->Press();  // refused while the change runs
    ASSERT_TRUE(scene.StepUntilCurrent(controller.StartMenu(), 3));
    // Still 1, so the second press did not overwrite the first answer with 0.
    EXPECT_EQ(Stored("showPersonalAds"), 1);
    EXPECT_EQ(adsStarted, 1);
}

TEST_F(ConsentMenu, DecliningStoresZeroAndStartsTheAdsAtOnce) {
    FirstStartOnConsentMenu();
    no->Press();
    // Read straight after the press, without a step: storing and starting the ads do not wait for
    // the menu change.
    EXPECT_EQ(Stored("showPersonalAds"), 0);
    EXPECT_EQ(adsStarted, 1) << "before the change has ended";
    ASSERT_TRUE(scene.StepUntilCurrent(controller.StartMenu(), 3));
    EXPECT_EQ(Stored("showPersonalAds"), 0);
    EXPECT_EQ(adsStarted, 1);
}

TEST_F(ConsentMenu, OpenedFromTheSettingsItGoesBackThereAndAnAnswerStillLeadsToTheStartMenu) {
    // With an answer stored, start-up passes the question and starts the ads once.
    store->SetInt("showPersonalAds", 0);
    scene.StartUp();
    ASSERT_EQ(adsStarted, 1);
    ASSERT_TRUE(controller.ChangeCurrentMenu(controller.SettingsMenu(), nullptr, false));
    ASSERT_TRUE(scene.StepUntilCurrent(controller.SettingsMenu()));
    ASSERT_TRUE(controller.ChangeCurrentMenu(menu, nullptr, true));
    ASSERT_TRUE(scene.StepUntilCurrent(menu));
    EXPECT_TRUE(controller.BackButton()->Enabled());
    // The way back depends on where the menu was opened from; at start-up there was none.
    EXPECT_EQ(menu->BackMenu(), controller.SettingsMenu());

    controller.BackButton()->OnClick().Invoke();
    ASSERT_TRUE(scene.StepUntilCurrent(controller.SettingsMenu()));
    EXPECT_EQ(Stored("showPersonalAds"), 0) << "back answers nothing";
    EXPECT_EQ(adsStarted, 1);

    ASSERT_TRUE(controller.ChangeCurrentMenu(menu, nullptr, true));
    ASSERT_TRUE(scene.StepUntilCurrent(menu));
    yes->Press();
    ASSERT_TRUE(scene.StepUntilCurrent(controller.StartMenu()));
    EXPECT_EQ(Stored("showPersonalAds"), 1);
    // One start came from start-up with the stored 0, the second from the new answer.
    EXPECT_EQ(adsStarted, 2) << "new ads are requested with the new choice";
}
