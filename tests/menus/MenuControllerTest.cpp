/*
 * Drives the menu controller frame by frame, first from start-up to the start menu, then through
 * menu changes asked for directly, by button and by the back key. A change spans many frames, and
 * CanClick is the lock that stays false meanwhile, so the tests check refusals while it is closed
 * and step until it opens before the next request. Counters on the scene record the sounds, which
 * tell a change made by a click from one made by code, and an accepted back from a refused one.
 * The start-up tests make their own scene to watch its first frames; the others begin with the
 * start menu current.
 */
#include "menus/MenuController.h"

#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "core/RegionsGenerator.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// A menu counts as on when its canvas is both drawn and open to touches, so false means that at
// least one of the two is off.
bool CanvasOn(Menu* menu) { return menu->Canvas()->Enabled() && menu->Canvas()->RaycasterEnabled(); }

TEST(MenuStartUp, EveryMenuStartsHiddenAndTheStartMenuShowsHalfASecondAfterLoading) {
    MenuTestScene given;
    // Added before the first step, so the text is already in the menu when the menus are
    // initialised.
    engine::Object* label = engine::Object::CreateRect("Label", &given.controller->SettingsMenu()->GetObject());
    auto* settingsText = label->AddComponent<engine::ui::Text>();

    given.Step();  // first frame: menus initialised, content loaded, start-up begins
    for (Menu* menu : given.controller->Menus()) EXPECT_FALSE(CanvasOn(menu));
    EXPECT_EQ(given.controller->CurrentMenu(), nullptr);
    EXPECT_EQ(given.controller->Menus().size(), 12u);
    EXPECT_EQ(given.controller->Menus().front(), given.controller->EndMenu()) << "registration order";

    given.Step();  // one frame later every menu's texts are off too
    EXPECT_FALSE(settingsText->Enabled());
    given.Step(14);  // 0.5 s after that the start menu is current
    EXPECT_EQ(given.controller->CurrentMenu(), nullptr);
    // The two checks enclose the delay: nothing is current after 14 frames, the start menu is
    // after 16. Checking on the exact frame would depend on rounding.
    given.Step(2);
    EXPECT_EQ(given.controller->CurrentMenu(), given.controller->StartMenu());
    EXPECT_TRUE(CanvasOn(given.controller->StartMenu()));
    EXPECT_EQ(given.controller->PreviousMenu(), nullptr) << "the first change has nothing before it";
    EXPECT_TRUE(given.controller->SettingsButton()->Enabled());
    EXPECT_FALSE(given.controller->BackButton()->Enabled());
    EXPECT_EQ(given.changeMenuSounds, 0);
}

TEST(MenuStartUp, AnEditionThatDoesNotLoadShowsNoMenuAndSaysWhy) {
    MenuTestScene given;
    // It has to be added before the first step, which is when content is loaded.
    given.game->GetObject().AddComponent<RegionsGenerator>();  // nothing to load
    int failures = 0;
    given.controller->OnLoadFailed.Add([&failures](const ContentErrors&) { ++failures; });

    engine::Log::SetEcho(false);
    // Well past the frames a good start-up needs, so a missing menu is not just a late one, and a
    // failure raised on every frame would show in the count.
    given.Step(30);
    // The echo setting is shared, so it is turned back on for the tests that follow.
    engine::Log::SetEcho(true);

    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(given.controller->LoadErrors().Empty());
    EXPECT_EQ(given.controller->CurrentMenu(), nullptr);
}

TEST(MenuStartUp, AnUnansweredConsentQuestionLeadsToTheConsentMenu) {
    MenuTestScene given;
    bool asked = false;
    // An empty optional means that no answer is stored, unlike false, which is an answer. The
    // hooks are set before the first step because start-up begins there.
    given.controller->hooks.GetIsShowPersonalizedAds = [] { return std::optional<bool>(); };
    given.controller->hooks.RequiresConsent = [&asked] { asked = true; return true; };
    int adsStarted = 0;
    given.controller->hooks.AdControllerInitialize = [&adsStarted] { ++adsStarted; };

    EXPECT_TRUE(given.StepUntilCurrent(given.controller->AdPersonalizationMenu(), 3));
    EXPECT_TRUE(asked);
    EXPECT_EQ(adsStarted, 0) << "ads start only once the question is settled";
    EXPECT_EQ(given.controller->AdPersonalizationMenu()->BackMenu(), nullptr);
}

// Starts with the start menu current and gives every menu a primary button, so that there is
// something for the exit and entry animations to move.
class MenuChange : public ::testing::Test {
protected:
    MenuChange() {
        scene.StartUp();
        for (Menu* menu : controller.Menus()) MenuTestScene::GivePrimaryButton(menu);
    }
    // The scene must be declared before the reference, which is initialised from it.
    MenuTestScene scene;
    MenuController& controller = *scene.controller;
};

TEST_F(MenuChange, RefusesEveryOtherChangeAndClickWhileItRunsAndThenCompletes) {
    // The result says whether the change was accepted. The second argument is the clicked button,
    // null when the change does not come from a click.
    ASSERT_TRUE(controller.ChangeCurrentMenu(controller.SettingsMenu(), nullptr, false));
    EXPECT_FALSE(controller.CanClick());
    EXPECT_EQ(controller.NextMenu(), controller.SettingsMenu());

    // Steps into the change, so the refusals are tested while it runs and not only in the frame
    // that began it.
    scene.Step();
    bool actionRan = false;
    EXPECT_FALSE(controller.ChangeCurrentMenu(controller.SelectLanguageMenu(), nullptr, false));
    EXPECT_FALSE(controller.ClickButton([&actionRan] { actionRan = true; }));
    EXPECT_FALSE(actionRan);

    // When the lock opens the change is complete: the next menu has become the current one, the
    // old one is the previous, and no next menu is left.
    scene.StepUntil([this] { return controller.CanClick(); });
    EXPECT_EQ(controller.CurrentMenu(), controller.SettingsMenu());
    EXPECT_EQ(controller.PreviousMenu(), controller.StartMenu());
    EXPECT_EQ(controller.NextMenu(), nullptr);
    EXPECT_FALSE(CanvasOn(controller.StartMenu()));
    EXPECT_TRUE(CanvasOn(controller.SettingsMenu()));
    EXPECT_TRUE(controller.ClickButton([&actionRan] { actionRan = true; }));
    EXPECT_TRUE(actionRan);
    EXPECT_TRUE(controller.CanClick()) << "an action does not take the lock";
}

TEST_F(MenuChange, RaisesTheChangeEventAtTheStartOfEveryChange) {
    int changes = 0;
    controller.OnChangeCurrent.Add([&changes] { ++changes; });
    controller.SetCurrentMenu(controller.SettingsMenu());
    EXPECT_EQ(changes, 1);
    // No frame has been stepped since the first request, so that change still holds the lock.
    controller.SetCurrentMenu(controller.StartMenu());  // refused: no event
    EXPECT_EQ(changes, 1);
}

TEST_F(MenuChange, ToTheCurrentMenuReplaysExitAndEntryWithoutShowingItAgain) {
    StartMenu* start = controller.StartMenu();
    engine::ui::Button* button = start->PrimaryButtons.front();
    engine::Object* buttonObject = &button->GetObject();
    int shown = 0, hidden = 0;
    // Added after start-up, so the first showing of the menu is not counted.
    start->OnShow.Add([&shown] { ++shown; });
    start->OnHide.Add([&hidden] { ++hidden; });

    ASSERT_TRUE(controller.ChangeCurrentMenu(start, button, false));
    EXPECT_EQ(scene.changeMenuSounds, 1) << "the exit ran for the clicked button";
    // The exit shrinks the button to 0.8; only the entry's fade-in starts it at 0.4.
    EXPECT_TRUE(scene.StepUntil([buttonObject] { return buttonObject->Transform().LocalScale().x < 0.6f; }, 1))
        << "the entry ran";
    scene.StepUntilCurrent(start);

    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 0);
    // A change to the same menu still counts as one, so the menu becomes its own previous menu.
    EXPECT_EQ(controller.PreviousMenu(), start);
    EXPECT_TRUE(buttonObject->ActiveSelf());
    EXPECT_TRUE(CanvasOn(start));
}

TEST_F(MenuChange, BackOnTheStartMenuDoesNothingAndPlaysNothing) {
    platform::DeviceInfo::Current().platform = platform::Platform::Android;
    engine::Input::InjectKeyPress(engine::Key::Escape);
    scene.Step();

    EXPECT_EQ(controller.CurrentMenu(), controller.StartMenu());
    // During a change the start menu could still be the current one, so the open lock is what
    // shows that none was begun.
    EXPECT_TRUE(controller.CanClick());
    EXPECT_EQ(scene.backButtonSounds, 0);
    EXPECT_EQ(scene.changeMenuSounds, 0);
}

TEST_F(MenuChange, TheBackKeyGoesBackOnAndroidAndEscapeOnTheDesktop) {
    struct Case {
        platform::Platform platform;
        bool goesBack;
    };
    for (Case c : {Case{platform::Platform::Desktop, true}, Case{platform::Platform::IOS, false},
                   Case{platform::Platform::EditorMacOS, false}, Case{platform::Platform::Android, true}}) {
        // A round that went back leaves the start menu current and one that did not leaves the
        // topic menu; either way the next begins from the topic menu.
        controller.SetCurrentMenu(controller.SelectStandardTopicMenu());
        scene.StepUntilCurrent(controller.SelectStandardTopicMenu());
        platform::DeviceInfo::Current().platform = c.platform;

        engine::Input::InjectKeyPress(engine::Key::Escape);
        scene.Step();
        scene.StepUntil([this] { return controller.CanClick(); });

        // Compares both ways: the key must lead back where it should, and must leave the topic
        // menu current where it should not.
        EXPECT_EQ(controller.CurrentMenu() == controller.StartMenu(), c.goesBack) << static_cast<int>(c.platform);
        platform::DeviceInfo::Current().platform = platform::Platform::Desktop;
    }
}

TEST_F(MenuChange, SettingsAndBackReturnToTheMenuTheSettingsWereOpenedFrom) {
    controller.SetCurrentMenu(controller.SelectCustomTopicMenu());
    scene.StepUntilCurrent(controller.SelectCustomTopicMenu());

    controller.SettingsButton()->Press();
    EXPECT_EQ(scene.changeMenuSounds, 1);
    scene.StepUntilCurrent(controller.SettingsMenu());
    controller.SetCurrentMenu(controller.SelectLanguageMenu());  // a detour
    scene.StepUntilCurrent(controller.SelectLanguageMenu());

    controller.BackButton()->Press();
    scene.StepUntilCurrent(controller.SettingsMenu());
    // The previous menu is now the language menu, so going back by history alone would return
    // there. The settings have to keep the menu they were opened from, through the detour as well.
    controller.BackButton()->Press();
    scene.StepUntilCurrent(controller.SelectCustomTopicMenu());

    EXPECT_EQ(controller.CurrentMenu(), controller.SelectCustomTopicMenu());
    EXPECT_EQ(scene.backButtonSounds, 2);
    EXPECT_EQ(scene.changeMenuSounds, 1) << "changes without a clicked button play no exit sound";
}

TEST_F(MenuChange, ABackRefusedByTheClickLockPlaysNothing) {
    controller.SettingsButton()->Press();
    scene.StepUntilCurrent(controller.SettingsMenu());
    platform::DeviceInfo::Current().platform = platform::Platform::Android;

    controller.BackButton()->Press();
    // Both requests come before the next step: the button's back takes the lock at once, and the
    // key, read during the step, finds it taken. One sound in the end shows that it belongs to an
    // accepted back and not to the press.
    engine::Input::InjectKeyPress(engine::Key::Escape);
    scene.Step();
    EXPECT_FALSE(controller.CanClick()) << "the first back is still running";
    scene.StepUntilCurrent(controller.StartMenu());

    EXPECT_EQ(scene.backButtonSounds, 1);
}

}  // namespace
