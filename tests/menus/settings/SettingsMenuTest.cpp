/*
 * Checks the settings menu's sound switch, its way back to the menu it was opened from, and its
 * privacy entries. A SettingsWorld prepares the store, the mute and the menu's hooks, and only
 * then builds the menu and starts the scene, so that the start sees the prepared values. Tests
 * open the menu from an entry menu, press its buttons and compare the engine's mute, the stored
 * number and the button colours. Store, mute and hooks are shared by the whole process, so worlds
 * must follow one another and never overlap.
 */
#include "menus/SettingsMenu.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "../MenuTestScene.h"
#include "core/GameColor.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "platform/PreferenceStore.h"
#include "scene/SettingsMenuScene.h"

namespace {

// The settings menu as the scene builds it, on an in-memory store; the sound is switched
// through the engine's mute since no sound controller is in the scene.
struct SettingsWorld {
    // An empty storedSound leaves the key absent, which is a different case from a stored 0:
    // absent starts with sound, 0 starts silent.
    explicit SettingsWorld(std::optional<int> storedSound = {}, bool analyticsEnabled = false)
        : store(platform::PreferenceStore::InMemory()) {
        platform::PreferenceStore::SetCurrent(store.get());
        // The mute may be left over from earlier code, so it is cleared first; silence after the
        // start then comes from the stored value.
        engine::Audio::SetMuted(false);
        if (storedSound) store->SetInt("isSoundEnabled", *storedSound);
        SettingsMenu::hooks.IsAnalyticsEnabled = [analyticsEnabled] { return analyticsEnabled; };
        // Records the value passed; analyticsOnStartup stays empty until the hook is called, so a
        // missing call can be told from a call with false.
        SettingsMenu::hooks.SetAnalyticsInitializeOnStartup = [this](bool initialize) { analyticsOnStartup = initialize; };
        menu = scene.controller->SettingsMenu();
        objects = SettingsMenuScene::Build(*menu, &menu->GetObject());
        scene.StartUp();
    }
    ~SettingsWorld() {
        // The analytics hook captures this world, so it must not remain installed after the world
        // is gone.
        SettingsMenu::hooks = {};
        engine::Audio::SetMuted(false);
        platform::PreferenceStore::SetCurrent(nullptr);
    }

    // The single step lets the press take effect before CanClick is asked. Running into the limit
    // is not reported here, so the checks after the call have to notice it.
    void Press(engine::ui::Button* button) {
        button->Press();
        scene.Step();
        scene.StepUntil([this] { return scene.controller->CanClick(); }, 2);
    }
    // Uses the settings button instead of setting the menu directly, so the menu is entered from
    // entry and back has a menu to return to. The first change is skipped when entry is already
    // current.
    void OpenFrom(Menu* entry) {
        if (scene.controller->CurrentMenu() != entry) {
            scene.controller->SetCurrentMenu(entry);
            ASSERT_TRUE(scene.StepUntilCurrent(entry));
        }
        scene.controller->SettingsButton()->Press();
        ASSERT_TRUE(scene.StepUntilCurrent(menu));
    }
    void Back(Menu* expected) {
        scene.controller->BackButton()->Press();
        ASSERT_TRUE(scene.StepUntilCurrent(expected));
    }

    // The half is the active one: a plain card with a white icon that takes no click.
    static void ExpectActiveHalf(engine::ui::Button* active, engine::ui::Button* inactive) {
        // The images are read by position: 0 is the card and 1 the icon, so a new image placed
        // before them in a button would break these checks.
        auto images = [](engine::ui::Button* b) { return b->GetObject().GetComponentsInChildren<engine::ui::Image>(true); };
        ASSERT_GE(images(active).size(), 2u);
        EXPECT_EQ(images(active)[0]->GetColor(), GameColor::Inactive);
        EXPECT_EQ(images(active)[1]->GetColor(), engine::Color::White());
        EXPECT_FALSE(active->Enabled());
        // Both parts of the inactive half share one colour, the inactive colour at 0.35 alpha; the
        // active card uses the same colour at its own alpha.
        engine::Color faint{GameColor::Inactive.r, GameColor::Inactive.g, GameColor::Inactive.b, 0.35f};
        EXPECT_EQ(images(inactive)[0]->GetColor(), faint);
        EXPECT_EQ(images(inactive)[1]->GetColor(), faint);
        EXPECT_TRUE(inactive->Enabled());
    }

    // Declared first and so destroyed last, after the scene that was built on it.
    std::unique_ptr<platform::PreferenceStore> store;
    MenuTestScene scene;
    SettingsMenu* menu = nullptr;
    SettingsMenuScene objects;
    std::optional<bool> analyticsOnStartup;
};

TEST(SettingsSound, WithNothingStoredTheSoundIsOnAndTheOnHalfActive) {
    SettingsWorld world;
    EXPECT_FALSE(engine::Audio::Muted());
    SettingsWorld::ExpectActiveHalf(world.objects.soundOnButton, world.objects.soundOffButton);
    // Reading the setting writes nothing.
    EXPECT_FALSE(world.store->HasKey("isSoundEnabled"));
}

TEST(SettingsSound, AStoredZeroStartsSilentWithTheOffHalfActive) {
    SettingsWorld world(0);
    EXPECT_TRUE(engine::Audio::Muted());
    SettingsWorld::ExpectActiveHalf(world.objects.soundOffButton, world.objects.soundOnButton);
}

TEST(SettingsSound, EachHalfSwitchesStoresAndTakesTheActiveLook) {
    SettingsWorld world;
    world.OpenFrom(world.scene.controller->StartMenu());
    world.Press(world.objects.soundOffButton);
    EXPECT_TRUE(engine::Audio::Muted());
    // The default of -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored 0.
    EXPECT_EQ(world.store->GetInt("isSoundEnabled", -1), 0);
    SettingsWorld::ExpectActiveHalf(world.objects.soundOffButton, world.objects.soundOnButton);
    // The press ends back at full size.
    world.scene.Step(30);
    EXPECT_FLOAT_EQ(world.objects.soundOffButton->Transform().LocalScale().x, 1);

    world.Press(world.objects.soundOnButton);
    EXPECT_FALSE(engine::Audio::Muted());
    EXPECT_EQ(world.store->GetInt("isSoundEnabled", -1), 1);
    SettingsWorld::ExpectActiveHalf(world.objects.soundOnButton, world.objects.soundOffButton);
}

TEST(SettingsSound, ASwitchPressedDuringAMenuChangeIsRefused) {
    SettingsWorld world;
    world.OpenFrom(world.scene.controller->StartMenu());
    // The start menu's entry then takes a while.
    MenuTestScene::GivePrimaryButton(world.scene.controller->StartMenu());
    world.scene.controller->BackButton()->Press();
    world.scene.Step();
    // Makes sure the menu change is still running; if clicks were accepted again, the press below
    // would not test a refusal.
    ASSERT_FALSE(world.scene.controller->CanClick());
    world.objects.soundOffButton->Press();
    world.scene.StepUntilCurrent(world.scene.controller->StartMenu());
    EXPECT_FALSE(engine::Audio::Muted());
    // With 1 as the default, this holds whether the key is absent or still says on, and fails only
    // if the press stored something else.
    EXPECT_EQ(world.store->GetInt("isSoundEnabled", 1), 1);
}

TEST(SettingsBack, BackLeadsToTheEntryMenuAlsoAfterADetourThroughTheLanguageMenu) {
    SettingsWorld world;
    MenuController& controller = *world.scene.controller;
    // An entry other than the start menu shows that back returns to the actual entry and not to a
    // fixed menu.
    Menu* entry = controller.SelectStandardTopicMenu();
    world.OpenFrom(entry);
    world.objects.languageButton->Press();
    ASSERT_TRUE(world.scene.StepUntilCurrent(controller.SelectLanguageMenu()));
    // The first back leaves the language menu for the settings. The second must still lead to the
    // entry menu, so the detour may not take its place as the settings' way back.
    world.Back(world.menu);
    world.Back(entry);
}

TEST(SettingsPrivacy, TheTitleShowsExactlyWhenAPrivacyEntryShows) {
    struct Case {
        bool adPersonalization;
        bool analytics;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "ad choices " << c.adPersonalization << ", analytics " << c.analytics);
        // The analytics answer goes in through the constructor because the hook has to be in place
        // before the menu is built; the ad choice is set on the finished menu before it opens.
        SettingsWorld world({}, c.analytics);
        world.menu->SetShowAdPersonalizationButton(c.adPersonalization);
        world.OpenFrom(world.scene.controller->StartMenu());
        EXPECT_EQ(world.objects.privacyTitle->ActiveSelf(), c.adPersonalization || c.analytics);
        EXPECT_EQ(world.objects.analyticsButton->GetObject().ActiveSelf(), c.analytics);
        // Comparing optionals also fails when the hook was never called, even in the cases that
        // expect false.
        EXPECT_EQ(world.analyticsOnStartup, std::optional<bool>(c.analytics));
        EXPECT_FALSE(world.objects.hapticsObject->ActiveSelf());
    }
}

}  // namespace
