// Pointer events as a player produces them: taps on overlapping elements, transparent pixels,
// canvases that take no touches, masks, labels inside buttons, and what counts as a click.
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "engine/interaction/InteractionScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {
// 4 x 4 pixels: the left half transparent, the right half opaque.
std::shared_ptr<Sprite> HalfTransparent() {
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) px[(y * 4 + x) * 4 + 3] = 0;
    return Sprite::FromPixels(4, 4, std::move(px), "half");
}

class EventSystemTest : public InteractionScene {};
}  // namespace

TEST_F(EventSystemTest, TapOnOverlappingElementsReachesOnlyTheFrontMost) {
    // Given two overlapping buttons on one canvas (the later sibling in front), and a third on a
    // canvas created earlier but sorted in front of both
    int back = 0, front = 0, top = 0;
    NewButton("Back", {500, 500}, {400, 400}, back);
    NewButton("Front", {600, 600}, {400, 400}, front);
    Object* upper = NewCanvas("Upper", 5);
    NewButton("Top", {300, 300}, {200, 200}, top, upper);
    Frame();

    // When the player taps where the two first ones overlap, where only the back one is, and
    // where the upper canvas's button covers the back one
    Tap({650, 650});
    Tap({350, 350});
    Tap({380, 380});

    // Then each tap reached exactly the front-most element under it
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(top, 2);
    std::vector<RaycastResult> hits = Raycaster::RaycastAll({650, 650});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "Front");
    EXPECT_EQ(hits[1].object->Name(), "Back");
}

TEST_F(EventSystemTest, TransparentPixelsBelowTheThresholdFallThroughToTheElementBehind) {
    // Given a button behind a picture whose left half is transparent, with a minimum alpha of 0.5
    int behind = 0, picture = 0;
    NewButton("Behind", {500, 500}, {400, 400}, behind);
    Button* front = NewButton("Picture", {500, 500}, {400, 400}, picture);
    auto* image = front->GetObject().GetComponent<Image>();
    image->SetSprite(HalfTransparent());
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    Frame();

    // When the player taps the transparent half and then the opaque half
    Tap({400, 500});
    Tap({600, 500});

    // Then the first tap reached the button behind, the second the picture
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(picture, 1);
}

TEST_F(EventSystemTest, CanvasesAndGroupsThatTakeNoTouchesLetThemThrough) {
    // Given a button, covered by a canvas whose ray caster is off, a disabled canvas, and a group
    // that blocks no touches
    int under = 0, offCanvas = 0, inGroup = 0, disabledCanvas = 0;
    NewButton("Under", {500, 500}, {600, 600}, under);
    Object* silent = NewCanvas("Silent", 1);
    silent->GetComponent<Canvas>()->SetRaycasterEnabled(false);
    NewButton("OnSilentCanvas", {400, 400}, {200, 200}, offCanvas, silent);
    Object* groupRoot = Rect("Group", {0, 0}, {2000, 2000}, canvas);
    groupRoot->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    NewButton("InGroup", {600, 600}, {200, 200}, inGroup, groupRoot);
    Object* off = NewCanvas("Off", 2);
    NewButton("OnDisabledCanvas", {700, 300}, {100, 100}, disabledCanvas, off);
    off->GetComponent<Canvas>()->SetEnabled(false);
    Frame();

    // When the player taps the three covered places
    Tap({400, 400});
    Tap({600, 600});
    Tap({700, 300});

    // Then all reach the button underneath
    EXPECT_EQ(under, 3);
    EXPECT_EQ(offCanvas + inGroup + disabledCanvas, 0);
}

TEST_F(EventSystemTest, MaskedOutPartsOfAnElementTakeNoTouch) {
    // Given a button inside a 200 x 200 mask, larger than the mask
    int clicks = 0;
    Object* window = Rect("Window", {500, 500}, {200, 200}, canvas);
    window->AddComponent<Mask>();
    NewButton("Large", {100, 100}, {600, 600}, clicks, window);
    Frame();

    // When the player taps inside the mask and outside it (still on the button's rectangle)
    Tap({500, 500});
    Tap({700, 700});

    // Then only the tap inside counts
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ATapOnALabelOrIconReachesTheButtonAbove) {
    // Given a button with an icon child that takes touches and a text label
    int clicks = 0;
    Button* button = NewButton("Play", {500, 500}, {400, 200}, clicks);
    Object* icon = Rect("Icon", {50, 100}, {80, 80}, &button->GetObject());
    icon->AddComponent<Image>();
    Object* label = Rect("Label", {200, 100}, {300, 100}, &button->GetObject());
    label->AddComponent<Text>()->SetText("Play");
    Frame();

    // When the player taps the icon and then the label
    Tap({350, 500});
    Tap({500, 500});

    // Then both clicks reach the button
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameElement) {
    // Given two buttons side by side
    int left = 0, right = 0;
    NewButton("Left", {300, 500}, {200, 200}, left);
    NewButton("Right", {700, 500}, {200, 200}, right);
    Frame();

    // When a finger goes down on the left one and comes up on the right one
    Drag({300, 500}, {700, 500}, 3);
    // Then neither is clicked
    EXPECT_EQ(left + right, 0);

    // When a finger goes down and up on the right one, or down, off it and back
    Tap({700, 500});
    Input::InjectTouchDown(1, {700, 500});
    Frame();
    Input::InjectTouchMove(1, {700, 250});
    Frame();
    Input::InjectTouchMove(1, {700, 500});
    Frame();
    Input::InjectTouchUp(1, {700, 500});
    Frame();
    // Then each of those is one click
    EXPECT_EQ(right, 2);
    EXPECT_EQ(left, 0);
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableSwallowsTheTapAndShowsItsDisabledTint) {
    // Given a disabled button over an enabled one, and a pressed colour for the enabled one
    int under = 0, disabled = 0;
    Button* back = NewButton("Under", {500, 500}, {400, 400}, under);
    ColorBlock colors;
    colors.fadeDuration = 0;
    back->SetColors(colors);
    Button* front = NewButton("Disabled", {500, 500}, {100, 100}, disabled);
    front->SetColors(colors);
    front->SetInteractable(false);
    Frame();

    // When the player taps the disabled one
    Tap({500, 500});
    // Then nothing is clicked, and the disabled button is tinted with the disabled colour
    EXPECT_EQ(under + disabled, 0);
    EXPECT_EQ(front->GetObject().GetComponent<Image>()->DrawnColor(), colors.disabledColor);

    // When the player holds a finger on the enabled one
    Input::InjectTouchDown(1, {350, 350});
    Frame(2);
    // Then it shows the pressed colour while held and its own colour again after a click
    EXPECT_EQ(back->GetObject().GetComponent<Image>()->DrawnColor(), colors.pressedColor);
    Input::InjectTouchUp(1, {350, 350});
    Frame(2);
    EXPECT_EQ(under, 1);
    EXPECT_NE(back->GetObject().GetComponent<Image>()->DrawnColor(), colors.pressedColor);

    // And a colour the game sets on a tinted graphic is drawn under the tint and kept as set
    back->GetObject().GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));
    back->SetInteractable(false);
    Frame();
    EXPECT_EQ(back->GetObject().GetComponent<Image>()->DrawnColor(), Color(1, 0, 0, 1) * colors.disabledColor);
    EXPECT_EQ(back->GetObject().GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(EventSystemTest, FadingATintedButtonTintsItOnlyOnce) {
    // Given a button held down, so it shows the pressed tint, with a tint that takes its time
    int clicks = 0;
    Button* button = NewButton("Select", {500, 500}, {300, 150}, clicks);
    ColorBlock colors;
    colors.fadeDuration = 0.1f;
    colors.selectedColor = Color(0.5f, 0.5f, 0.5f, 1);
    button->SetColors(colors);
    Image* face = button->GetObject().GetComponent<Image>();
    const Color own(0.2f, 0.6f, 0.4f, 1);
    face->SetColor(own);
    Frame();
    Input::InjectTouchDown(1, {500, 500});
    Frame(5);

    // When the screen fades it out from the colour it reads then, and in again, as a menu change
    // does, while the player lets go
    Color start = face->GetColor();
    Input::InjectTouchUp(1, {500, 500});
    for (float alpha : {0.5f, 0.f, 0.f, 0.5f, 1.f}) {
        face->SetColor(start.WithAlpha(alpha));
        Frame();
    }
    Frame(5);
    // Then it is drawn with the selected tint over its own colour, once, and its colour is its own
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(face->GetColor(), own);
    EXPECT_EQ(face->DrawnColor(), own * colors.selectedColor);
    // and with nothing selected it is drawn in its own colour again
    EventSystem::Current()->SetSelectedObject(nullptr);
    Frame(5);
    EXPECT_EQ(face->DrawnColor(), own);
}

TEST_F(EventSystemTest, AnElementDestroyedDuringAGestureIsForgotten) {
    // Given a finger down on a button
    int clicks = 0;
    Button* button = NewButton("Gone", {500, 500}, {200, 200}, clicks);
    Frame();
    Input::InjectTouchDown(1, {500, 500});
    Frame();
    ASSERT_EQ(EventSystem::Current()->Pointer(1)->pointerPress, &button->GetObject());

    // When the button is destroyed before the finger comes up
    Object::Destroy(&button->GetObject());
    Frame();
    Input::InjectTouchUp(1, {500, 500});
    Frame();

    // Then nothing is clicked and nothing refers to it
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedObject(), nullptr);
}
