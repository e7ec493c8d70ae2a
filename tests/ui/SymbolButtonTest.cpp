/*
 * Checks how a corner button grows in, shrinks out and switches its clickability. Each test calls
 * SetIsVisible, steps frames and reads the scale, since the animation advances with the scene. A
 * button on an inactive object is resized within the call instead.
 */
#include "ui/SymbolButton.h"

#include <gtest/gtest.h>

#include "SteppedScene.h"

using engine::Object;

namespace {

// Given a corner button that has had its first frame.
class SymbolButtonTest : public ::testing::Test {
protected:
    // Full scale is set before the first frame, so the 0 seen afterwards is the button's own
    // doing.
    SymbolButtonTest() {
        button->Transform().SetLocalScale({1, 1, 1});
        stepped.Step();
    }
    float Scale() const { return button->Transform().LocalScale().x; }

    SteppedScene stepped;
    SymbolButton* button = Object::CreateRect("BackButton")->AddComponent<SymbolButton>();
};

TEST_F(SymbolButtonTest, StartsInvisible) { EXPECT_EQ(Scale(), 0); }

TEST_F(SymbolButtonTest, ShowingGrowsItToFullSizeAndMakesItClickable) {
    button->SetIsVisible(false);
    button->SetIsVisible(true);
    EXPECT_TRUE(button->Enabled());
    stepped.Step(12);  // speed 3.5: under 0.3 s
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(button->GetObject().Transform().LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(SymbolButtonTest, HidingSoonAfterShowingShrinksFromTheScaleReached) {
    button->SetIsVisible(true);
    stepped.Step(3);  // 0.1 s
    float reached = Scale();
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 1);
    button->SetIsVisible(false);
    EXPECT_FALSE(button->Enabled());
    // No frame has passed since the hide, so its first shrinking step must be applied inside the
    // call.
    EXPECT_LT(Scale(), reached) << "the hide goes on from where the show was";
    float previous = Scale();
    for (int i = 0; i < 12; ++i) {
        stepped.Step();
        // Equality is allowed because the scale rests at 0 once the hide is over.
        EXPECT_LE(Scale(), previous) << "the show no longer pulls it up";
        previous = Scale();
    }
    EXPECT_EQ(Scale(), 0);
    EXPECT_FALSE(button->Enabled());
}

TEST_F(SymbolButtonTest, OnAHiddenScreenItTakesItsSizeAtOnce) {
    button->GetObject().SetActive(false);
    button->SetIsVisible(true);
    EXPECT_EQ(Scale(), 1);
    button->SetIsVisible(false);
    EXPECT_EQ(Scale(), 0);
}

}  // namespace
