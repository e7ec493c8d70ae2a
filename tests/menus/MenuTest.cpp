/*
 * Steps a scene frame by frame and checks how a menu comes in, how it goes out and what hiding it
 * switches off. The fixture swaps in a start menu whose entry is delayed, then gives it three
 * forward buttons and a hidden one before the first frame runs. Entry times are read from the
 * engine clock and measured from the moment the delayed entry ended, so the rest of the start-up
 * does not count. The last test needs no delay and hides a plain settings menu instead.
 */
#include "menus/Menu.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuButtonFade.h"

namespace {

// A start menu whose own entry takes half a second, with three forward buttons.
class SlowEntryStartMenu : public StartMenu {
public:
    // Engine time at which the entry's wait ended; -1 means it has not ended yet.
    double customEntryEndedAt = -1;

protected:
    engine::Routine CustomTransitionIn() override {
        co_await engine::WaitSeconds{0.5f};
        customEntryEndedAt = engine::Time::TimeSinceStart();
    }
};

// Builds one button with an image of its own, a child image tagged for partial fading and an
// untagged text, so that one fade can be checked on all three kinds of part.
engine::ui::Button* ButtonWithParts(Menu& menu, const std::string& name) {
    engine::Object* object = engine::Object::CreateRect(name, &menu.GetObject());
    object->AddComponent<engine::ui::Image>();
    engine::Object* shadow = engine::Object::CreateRect(name + "Shadow", object);
    shadow->SetTag(MenuButtonFade::PartialFadeTag);
    shadow->AddComponent<engine::ui::Image>();
    engine::Object* label = engine::Object::CreateRect(name + "Label", object);
    label->AddComponent<engine::ui::Text>()->SetText(name);
    return object->AddComponent<engine::ui::Button>();
}

class MenuEntry : public ::testing::Test {
protected:
    MenuEntry()
        : scene([this](engine::Object* object) {
              menu = object->AddComponent<SlowEntryStartMenu>();
              return menu;
          }) {
        // The buttons are added after the scene is built but before the first step, so the
        // start-up sequence already finds them.
        for (int i = 0; i < 3; ++i) menu->PrimaryButtons.push_back(ButtonWithParts(*menu, "Button" + std::to_string(i)));
        hiddenButton = ButtonWithParts(*menu, "Hidden");
        menu->HiddenButtons = {hiddenButton};
    }
    // Must stay declared before the scene: the lambda writes this pointer while the scene is being
    // constructed, and a later initialiser would set it back to null.
    SlowEntryStartMenu* menu = nullptr;
    MenuTestScene scene;
    engine::ui::Button* hiddenButton = nullptr;
};

TEST_F(MenuEntry, ThreePrimaryButtonsAppearFourTenthsOfASecondApartAfterTheCustomEntry) {
    std::array<double, 3> appearedAt{-1, -1, -1};
    double changeEndedAt = -1;
    // Gives up after 300 frames, which is 10 s at 1/30 s a frame.
    for (int frame = 0; frame < 300 && changeEndedAt < 0; ++frame) {
        scene.Step();
        if (menu->customEntryEndedAt < 0) {
            // Either an inactive button or a switched-off canvas keeps a button out of sight, so
            // one of the two is enough.
            for (auto* button : menu->PrimaryButtons) ASSERT_FALSE(button->GetObject().ActiveSelf() && menu->Canvas()->Enabled());
            continue;
        }
        for (int i = 0; i < 3; ++i)
            if (appearedAt[i] < 0 && menu->PrimaryButtons[i]->GetObject().ActiveSelf())
                appearedAt[i] = engine::Time::TimeSinceStart();
        if (scene.controller->CurrentMenu() == menu) changeEndedAt = engine::Time::TimeSinceStart();
    }
    // An event is only noticed at the next frame, hence one frame of tolerance plus a little for
    // rounding.
    const double frame = MenuTestScene::FrameSeconds + 1e-4;
    double customEnd = menu->customEntryEndedAt;
    EXPECT_NEAR(appearedAt[0] - customEnd, 0.0, frame);
    EXPECT_NEAR(appearedAt[1] - customEnd, 0.4, frame);
    EXPECT_NEAR(appearedAt[2] - customEnd, 0.8, frame);
    // The third button is followed by a wait too: 3 x 0.4 s = 1.2 s.
    EXPECT_NEAR(changeEndedAt - customEnd, 1.2, frame);
    EXPECT_FALSE(hiddenButton->GetObject().ActiveSelf()) << "hidden buttons stay hidden";
}

TEST_F(MenuEntry, PartialFadePartsOfAButtonEndAtFourTenths) {
    scene.StartUp();
    scene.Step(10);  // the last fade started with the last button's wait
    engine::Object& button = menu->PrimaryButtons[0]->GetObject();
    EXPECT_FLOAT_EQ(button.GetComponent<engine::ui::Image>()->GetColor().a, 1);
    EXPECT_FLOAT_EQ(button.FindChild("Button0Shadow")->GetComponent<engine::ui::Image>()->GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(button.FindChild("Button0Label")->GetComponent<engine::ui::Text>()->GetColor().a, 1);
    EXPECT_FLOAT_EQ(button.Transform().LocalScale().x, 1);
}

TEST_F(MenuEntry, TheClickedButtonFadesOutOrDipsAsItLeads) {
    scene.StartUp();
    scene.Step(10);
    struct Case {
        bool isButtonSmall;
        float alphaAfterExit;
        float scaleAfterExit;
    };
    for (Case c : {Case{true, 1, 1}, Case{false, 0, 0.8f}}) {
        engine::ui::Button* clicked = menu->PrimaryButtons[0];
        clicked->GetObject().SetActive(true);
        int soundsBefore = scene.changeMenuSounds;
        ASSERT_TRUE(scene.controller->ChangeCurrentMenu(scene.controller->SettingsMenu(), clicked, c.isButtonSmall));
        // Waits for both the new menu and the released click lock, so the exit of the old menu is
        // over when its button is measured.
        scene.StepUntil([this] { return scene.controller->CurrentMenu() != menu && scene.controller->CanClick(); });
        EXPECT_EQ(scene.changeMenuSounds, soundsBefore + 1);
        EXPECT_FLOAT_EQ(clicked->GetComponent<engine::ui::Image>()->GetColor().a, c.alphaAfterExit) << c.isButtonSmall;
        EXPECT_NEAR(clicked->Transform().LocalScale().x, c.scaleAfterExit, 1e-5) << c.isButtonSmall;
        // Returns to the start menu and lets its fades finish, so that the second case starts from
        // the same state.
        scene.controller->SetCurrentMenu(menu);
        scene.StepUntilCurrent(menu);
        scene.Step(10);
    }
}

TEST(MenuVisibility, HidingSwitchesOffCanvasTouchesTextsAndScrollViewsButListenersStillSeeTheTexts) {
    MenuTestScene scene;
    Menu* menu = scene.controller->SettingsMenu();
    auto* text = engine::Object::CreateRect("Label", &menu->GetObject())->AddComponent<engine::ui::Text>();
    menu->Show();
    ASSERT_TRUE(text->Enabled());
    bool textOnWhileHiding = false;
    // The order inside Hide can only be seen from a listener: there the canvas is already off
    // while the text is still on.
    menu->OnHide.Add([&] { textOnWhileHiding = text->Enabled() && !menu->Canvas()->Enabled(); });

    menu->Hide();

    EXPECT_TRUE(textOnWhileHiding);
    EXPECT_FALSE(text->Enabled());
    EXPECT_FALSE(menu->Canvas()->Enabled());
    EXPECT_FALSE(menu->Canvas()->RaycasterEnabled());
    EXPECT_TRUE(menu->GetObject().ActiveSelf()) << "a hidden menu stays active";
}

}  // namespace
