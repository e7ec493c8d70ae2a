/*
 * Runs a button's fade-in and fade-out to their end and checks what is left: alpha, scale, whether
 * the object is active and whether it takes clicks. The fixture builds the button from its parts,
 * and Run starts a transition as a routine on a separate owner and steps the scene until it is
 * over.
 */
#include "menus/MenuButton.h"

#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// An empty component that exists to run routines. The button's own object is inactive before a
// fade-in and after a fade-out, so the routine is held by an object that stays active.
class RoutineOwner : public engine::Component {};

// Given a menu button with a picture, a label and an overlay, run from another component.
class MenuButtonTransition : public ::testing::Test {
protected:
    MenuButtonTransition() {
        engine::Object* object = engine::Object::CreateRect("Hint");
        click = object->AddComponent<engine::ui::Button>();
        image = object->AddComponent<engine::ui::Image>();
        text = engine::Object::CreateRect("HintLabel", object)->AddComponent<engine::ui::Text>();
        overlay = engine::Object::CreateRect("HintOverlay", object)->AddComponent<engine::ui::Image>();
        // The label, picture and overlay are handed over as constructor arguments, so they have to
        // exist before the MenuButton is added.
        button = object->AddComponent<MenuButton>(std::vector<engine::ui::Text*>{text}, std::vector<engine::ui::Image*>{image},
                                                  overlay);
        owner = engine::Object::Create("Owner")->AddComponent<RoutineOwner>();
        scene.Step();
    }
    void Run(engine::Routine routine) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        // The handle tells when the transition itself is over, however many frames it takes.
        scene.StepUntil([&handle] { return !handle.IsRunning(); });
        scene.Step(10);  // the started fades finish on their own
    }

    // As a member the scene exists before the constructor's body creates objects in it. The
    // pointers below do not own what they point to.
    MenuTestScene scene;
    engine::ui::Button* click = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Image* overlay = nullptr;
    MenuButton* button = nullptr;
    RoutineOwner* owner = nullptr;
};

TEST_F(MenuButtonTransition, FadesInToFullOrToThirtyPercentWhenItCannotBeClicked) {
    struct Case {
        bool clickable;
        float textAlpha;
        float overlayAlpha;
    };
    // A button that cannot be clicked still fades in, but its label stops at 0.3 and the overlay
    // rises to 0.67, while the picture reaches full alpha in both cases.
    for (Case c : {Case{true, 1, 0}, Case{false, 0.3f, 0.67f}}) {
        button->IsClickable = c.clickable;
        // Hides what the previous case left showing, so each fade-in starts from a hidden button.
        button->Hide();

        Run(button->TransitionIn(true));

        EXPECT_TRUE(button->GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(image->GetColor().a, 1) << c.clickable;
        EXPECT_FLOAT_EQ(text->GetColor().a, c.textAlpha) << c.clickable;
        EXPECT_FLOAT_EQ(overlay->GetColor().a, c.overlayAlpha) << c.clickable;
        EXPECT_EQ(click->Enabled(), c.clickable);
        EXPECT_FLOAT_EQ(button->Transform().LocalScale().x, 1);
    }
}

TEST_F(MenuButtonTransition, FadesOutAndHidesUnclickable) {
    Run(button->TransitionIn(true));

    Run(button->TransitionOut(true));

    EXPECT_FALSE(button->GetObject().ActiveSelf());
    EXPECT_FALSE(click->Enabled());
}

TEST_F(MenuButtonTransition, ABlockedButtonNeitherShowsNorHides) {
    button->CanShow = false;
    button->Hide();
    Run(button->TransitionIn(true));
    EXPECT_FALSE(button->GetObject().ActiveSelf());

    // The blocked fade-in left the object inactive, so it is switched on by hand to give the
    // fade-out something it could hide.
    button->GetObject().SetActive(true);
    Run(button->TransitionOut(true));
    EXPECT_TRUE(button->GetObject().ActiveSelf());
    // A fade-out that ran would have disabled the click, as the test above shows.
    EXPECT_TRUE(click->Enabled());
}

}  // namespace
