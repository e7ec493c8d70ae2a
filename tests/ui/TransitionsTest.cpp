/*
 * Checks the animation routines for scale, position, colour, fade and rotation. A test starts a
 * routine through the SteppedScene, which applies the first step at once, then advances frames of
 * 1/30 s and compares either the final value or samples taken after each frame. Progress per frame
 * is speed / 30, and the expected numbers follow from that. End values are mostly compared
 * exactly, because a routine must land on its target and not merely near it. LerpAngle is a plain
 * function and is tested without a scene.
 */
#include "ui/Transitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SteppedScene.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Object;
using engine::Vector3;

namespace {

// The z rotation as -180..180, so that angles near 0 read continuously.
float SignedZ(const Object& element) {
    // Euler angles are read as 0..360, so 350 becomes -10 while 180 stays 180.
    float z = element.Transform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

class TransitionsTest : public ::testing::Test {
protected:
    SteppedScene stepped;
    Object* element = Object::CreateRect("Element");
};

// One row of the end value table: start builds the routine for the element, check inspects the
// result after it has ended, and name labels a failure.
struct EndValueCase {
    std::string name;
    std::function<engine::Routine(Object*)> start;
    std::function<void(Object*)> check;
};

// The cases share their objects and run in table order, and some rely on what an earlier one left.
// The outline and text fades expect the colour "to" with a new alpha, which holds because the
// colour lerps ran before them. Keep that order when adding rows.
TEST_F(TransitionsTest, EverySingleRoutineEndsOnItsExactEndValue) {
    element->AddComponent<engine::ui::Image>()->SetColor({0.3f, 0.6f, 0.9f, 1});
    auto* outline = element->AddComponent<engine::ui::Outline>();
    Object* textObject = Object::CreateRect("Text", element);
    textObject->AddComponent<engine::ui::Text>();
    Object* rawObject = Object::CreateRect("Raw", element);
    // The fade must change alpha alone, so red, green and blue get distinct values that the check
    // can recognise.
    rawObject->AddComponent<engine::ui::RawImage>()->SetColor({0.2f, 0.4f, 0.6f, 1});
    const Color from{0.1f, 0.2f, 0.3f, 0.4f}, to{0.7f, 0.11f, 0.13f, 0.9f};

    // The lambdas capture locals by reference, which is sound because they run before this test
    // returns.
    std::vector<EndValueCase> cases = {
        {"ScaleLerp", [](Object* e) { return Transitions::ScaleLerp(e, 0.1f, 0.7f, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalScale(), Vector3(0.7f, 0.7f, 0.7f)); }},
        {"ScaleLerpNonSmooth", [](Object* e) { return Transitions::ScaleLerpNonSmooth(e, 0.3f, 1.3f, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalScale(), Vector3(1.3f, 1.3f, 1.3f)); }},
        {"ScaleLerpCubed", [](Object* e) { return Transitions::ScaleLerpCubed(e, 1, 0.35f, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalScale(), Vector3(0.35f, 0.35f, 0.35f)); }},
        {"MoveObjectByVector",
         [](Object* e) { return Transitions::MoveObjectByVector(e, {1, 2, 3}, {-10.1f, 20.3f, 0.7f}, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalPosition(), Vector3(-10.1f, 20.3f, 0.7f)); }},
        {"MoveObject", [](Object* e) { return Transitions::MoveObject(e, 33.3f, -4.4f, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalPosition(), Vector3(33.3f, -4.4f, 0)); }},
        {"MoveObjectByVectorNonLinear in",
         [](Object* e) { return Transitions::MoveObjectByVectorNonLinear(e, {0, 0, 0}, {5.5f, 6.6f, 0}, false, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalPosition(), Vector3(5.5f, 6.6f, 0)); }},
        {"MoveObjectByVectorNonLinear out",
         [](Object* e) { return Transitions::MoveObjectByVectorNonLinear(e, {0, 0, 0}, {-5.5f, 6.6f, 0}, true, 2); },
         [](Object* e) { EXPECT_EQ(e->Transform().LocalPosition(), Vector3(-5.5f, 6.6f, 0)); }},
        {"MoveObjectByVectorWorldSpace",
         [](Object* e) { return Transitions::MoveObjectByVectorWorldSpace(e, {0, 0, 0}, {12, -7, 0}, 2); },
         [](Object* e) {
             EXPECT_NEAR(e->Transform().Position().x, 12, 1e-4);
             EXPECT_NEAR(e->Transform().Position().y, -7, 1e-4);
         }},
        {"ImageColorLerp", [&](Object* e) { return Transitions::ImageColorLerp(e, from, to, 2); },
         [&](Object* e) { EXPECT_EQ(e->GetComponent<engine::ui::Image>()->GetColor(), to); }},
        {"TextColorLerp", [&](Object*) { return Transitions::TextColorLerp(textObject, from, to, 2); },
         [&](Object*) { EXPECT_EQ(textObject->GetComponent<engine::ui::Text>()->GetColor(), to); }},
        {"OutlineColorLerp", [&](Object*) { return Transitions::OutlineColorLerp(outline, from, to, 2); },
         [&](Object*) { EXPECT_EQ(outline->EffectColor(), to); }},
        {"FadeOutlineLerp", [&](Object*) { return Transitions::FadeOutlineLerp(outline, 1, 0.25f, 2); },
         [&](Object*) { EXPECT_EQ(outline->EffectColor(), to.WithAlpha(0.25f)); }},
        {"FadeNicerOutlineLerp", [&](Object*) { return Transitions::FadeNicerOutlineLerp(outline, 0, 0.6f, 2); },
         [&](Object*) { EXPECT_EQ(outline->EffectColor(), to.WithAlpha(0.6f)); }},
        {"FadeRawImageLerp", [&](Object*) { return Transitions::FadeRawImageLerp(rawObject, 1, 0.3f, 2); },
         [&](Object*) {
             EXPECT_EQ(rawObject->GetComponent<engine::ui::RawImage>()->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.3f));
         }},
        {"FadeTextLerp", [&](Object*) { return Transitions::FadeTextLerp(textObject, 0, 0.8f, 2, false); },
         [&](Object*) { EXPECT_EQ(textObject->GetComponent<engine::ui::Text>()->GetColor(), to.WithAlpha(0.8f)); }},
    };
    for (const EndValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each routine is finished before the next one starts, so two never drive the same object
        // at once.
        auto handle = stepped.Start(c.start(element));
        int frames = stepped.StepUntilDone(handle);
        // Speed 2 lasts about half a second: 15 frames of 1/30 s, one more for rounding.
        EXPECT_GE(frames, 14);
        EXPECT_LE(frames, 16);
        c.check(element);
    }
}

TEST_F(TransitionsTest, EasedScaleFollowsTheSmoothCurveAndTheLinearOneDoesNot) {
    // Speed 1.5 at 1/30 s is 0.05 of progress a frame; the first step is taken at start.
    auto eased = stepped.Start(Transitions::ScaleLerp(element, 0, 1, 1.5f));
    stepped.Step(3);  // t = 0.2
    // Smooth curve 3t² - 2t³ at t = 0.2: 0.12 - 0.016 = 0.104. The linear routine below gives 0.2
    // at the same time, so the two cannot be mistaken for each other.
    EXPECT_NEAR(element->Transform().LocalScale().x, 3 * 0.04f - 2 * 0.008f, 1e-4);
    stepped.runner->StopRoutine(eased);
    float stoppedAt = element->Transform().LocalScale().x;
    stepped.Step(5);
    EXPECT_EQ(element->Transform().LocalScale().x, stoppedAt) << "stopping leaves the last applied value";

    stepped.Start(Transitions::ScaleLerpNonSmooth(element, 0, 1, 1.5f));
    stepped.Step(3);
    EXPECT_NEAR(element->Transform().LocalScale().x, 0.2f, 1e-4);
}

// At t = 0.25 the root is 0.5, so x is 50 of 100; the square is 0.0625, so x is 6.25. The flag
// picks the curve: false takes the root, true the square.
TEST_F(TransitionsTest, NonLinearMoveTakesTheRootWhenZoomingInAndTheSquareWhenZoomingOut) {
    Object* other = Object::CreateRect("Other");
    // Speed 3.75 is 0.125 a frame: after one more frame t = 0.25.
    stepped.Start(Transitions::MoveObjectByVectorNonLinear(element, {0, 0, 0}, {100, 0, 0}, false, 3.75f));
    stepped.Start(Transitions::MoveObjectByVectorNonLinear(other, {0, 0, 0}, {100, 0, 0}, true, 3.75f));
    stepped.Step();
    EXPECT_NEAR(element->Transform().LocalPosition().x, 50, 1e-3);
    EXPECT_NEAR(other->Transform().LocalPosition().x, 6.25f, 1e-3);
}

// MoveObject is given no start point and must read it from the element. With 0.15625 of the way
// done, x is 33.75 and y is 67.5.
TEST_F(TransitionsTest, MoveObjectStartsFromWhereTheElementIs) {
    element->Transform().SetLocalPosition({40, 80, 0});
    stepped.Start(Transitions::MoveObject(element, 0, 0, 3.75f));
    stepped.Step();  // t = 0.25, eased 0.15625
    EXPECT_NEAR(element->Transform().LocalPosition().x, 40 * (1 - 0.15625f), 1e-3);
    EXPECT_NEAR(element->Transform().LocalPosition().y, 80 * (1 - 0.15625f), 1e-3);
}

// The first step already passes the end, so progress is capped and 2 is applied inside Start. The
// routine still waits one frame before it ends, hence the count of 1.
TEST_F(TransitionsTest, AVeryFastRoutineStillAppliesItsEndValueOnce) {
    auto handle = stepped.Start(Transitions::ScaleLerp(element, 0, 2, 100000));
    EXPECT_EQ(element->Transform().LocalScale().x, 2);
    EXPECT_EQ(stepped.StepUntilDone(handle), 1);
}

// From 350 to 10 the short way is 20 degrees, seen here as -10 up to 10. The long way would pass
// through 180 and break the bound, whose extra 0.001 is for float rounding.
TEST_F(TransitionsTest, RotateLerpTakesTheShortWayThroughZero) {
    std::vector<float> angles;
    auto handle = stepped.Start(Transitions::RotateLerp(element, 350, 10, 2));
    stepped.StepSampling(handle, [&] { angles.push_back(SignedZ(*element)); });
    for (float angle : angles) EXPECT_LE(std::fabs(angle), 10.001f);
    EXPECT_NEAR(angles.back(), 10, 1e-3);
    bool crossedZero = false;
    for (std::size_t i = 1; i < angles.size(); ++i)
        if (angles[i - 1] < 0 && angles[i] >= 0) crossedZero = true;
    EXPECT_TRUE(crossedZero);
}

// The end is shifted by full turns to within half a turn of the start, and the result is not
// wrapped back: 350 to 10 aims at 370 and gives 360 halfway. A difference of exactly 180 goes up,
// 181 goes down as -179, and 720 to 0 is no turn at all. The last two cases show f held to 0..1.
TEST(TransitionsAngles, ShortestWayRule) {
    struct Case { float start, end, f, expected; };
    for (Case c : {Case{350, 10, 0.5f, 360}, Case{10, 350, 0.5f, 0}, Case{0, 180, 0.5f, 90},
                   Case{0, 181, 0.5f, -89.5f}, Case{0, -90, 0.5f, -45}, Case{720, 0, 0.5f, 720},
                   Case{30, 60, 2, 60}, Case{30, 60, -1, 30}}) {
        EXPECT_NEAR(Transitions::LerpAngle(c.start, c.end, c.f), c.expected, 1e-4)
            << c.start << " to " << c.end << " at " << c.f;
    }
}

// 90 and -90 are half a turn apart, where neither way is shorter, so going through zero settles
// the side. At half speed each part advances 1/30 a frame and takes about 30 frames.
TEST_F(TransitionsTest, RotateLerpThroughZeroTurnsToZeroThenOnAtHalfSpeed) {
    std::vector<float> angles;
    auto handle = stepped.Start(Transitions::RotateLerpThroughZero(element, 90, -90, 2));
    int frames = stepped.StepSampling(handle, [&] { angles.push_back(SignedZ(*element)); });
    EXPECT_GE(frames, 59);  // two halves of about a second each
    EXPECT_LE(frames, 62);
    std::size_t zeroAt = 0;
    // Keeps the last sample near zero. If there were none, zeroAt would stay 0 and fail the lower
    // bound below.
    for (std::size_t i = 0; i < angles.size(); ++i)
        if (std::fabs(angles[i]) < 1e-3f) zeroAt = i;
    EXPECT_GT(zeroAt, 25u);
    EXPECT_LT(zeroAt, 35u);
    for (std::size_t i = 0; i < zeroAt; ++i) EXPECT_GE(angles[i], -1e-3f);
    for (std::size_t i = zeroAt; i < angles.size(); ++i) EXPECT_LE(angles[i], 1e-3f);
    EXPECT_NEAR(angles.back(), -90, 1e-3);
}

// The path is 0, 5, -5, 5, 0, so it has three turning points between its ends.
TEST_F(TransitionsTest, ShakeVisitsEndMinusEndEndAndReturns) {
    std::vector<float> angles;
    auto handle = stepped.Start(Transitions::ShakeLerp(element, 0, 5, 6));
    stepped.StepSampling(handle, [&] { angles.push_back(SignedZ(*element)); });
    // The turning points of the path, in order.
    std::vector<float> turns;
    // The first and last samples are left out, having one neighbour each. A turn counts only if
    // the angle moves by more than 1e-4 on both sides, so a peak held for two frames would be
    // missed.
    for (std::size_t i = 1; i + 1 < angles.size(); ++i) {
        float before = angles[i] - angles[i - 1], after = angles[i + 1] - angles[i];
        if ((before > 1e-4f && after < -1e-4f) || (before < -1e-4f && after > 1e-4f)) turns.push_back(angles[i]);
    }
    // Must be an ASSERT, since the lines below index three elements.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0], 5, 1e-3);
    EXPECT_NEAR(turns[1], -5, 1e-3);
    EXPECT_NEAR(turns[2], 5, 1e-3);
    EXPECT_NEAR(angles.back(), 0, 1e-3);
}

TEST_F(TransitionsTest, RepeatScaleLerpPulsesAndEndsAtTheStartScale) {
    std::vector<float> scales;
    // Speed 6 is 0.2 a frame: five applications a phase.
    auto handle = stepped.Start(Transitions::RepeatScaleLerp(element, 1, 2, 6, 3));
    stepped.StepSampling(handle, [&] { scales.push_back(element->Transform().LocalScale().x); });
    int peaks = 0, troughs = 0;
    for (float s : scales) {
        // Exact comparison works because each phase applies its end value itself and not a rounded
        // neighbour. The first sample is already above 1, so the start adds no trough.
        peaks += s == 2;
        troughs += s == 1;
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_EQ(troughs, 4) << "three returns to the start, held one frame before the routine ends";
    EXPECT_EQ(scales.back(), 1);
    EXPECT_GE(scales.size(), 30u);  // six phases of five frames
    EXPECT_LE(scales.size(), 37u);

    // 3 is neither the start nor the peak scale, so it shows that zero or negative repeats end
    // inside Start without touching the element.
    element->Transform().SetLocalScale({3, 3, 3});
    for (int repeats : {0, -2}) {
        auto none = stepped.Start(Transitions::RepeatScaleLerp(element, 1, 2, 6, repeats));
        EXPECT_FALSE(none.IsRunning());
        EXPECT_EQ(element->Transform().LocalScale().x, 3);
    }
}

TEST_F(TransitionsTest, BounceSquashesOvershootsAndEndsAtOne) {
    float lowest = 10, highest = 0;
    auto handle = stepped.Start(Transitions::BounceLerp(element));
    stepped.StepSampling(handle, [&] {
        lowest = std::fmin(lowest, element->Transform().LocalScale().x);
        highest = std::fmax(highest, element->Transform().LocalScale().x);
    });
    EXPECT_FLOAT_EQ(lowest, 0.9f);
    EXPECT_FLOAT_EQ(highest, 1.2f);
    EXPECT_EQ(element->Transform().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TransitionsTest, FadeImageDisablesOnlyAtExactlyZero) {
    struct Case { float finalAlpha; bool changeEnable; bool enabledAfter; };
    for (Case c : {Case{0, true, false}, Case{0.01f, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE(c.finalAlpha);
        // A new object for each case, so the image disabled by the first one does not carry over.
        Object* faded = Object::CreateRect("Faded");
        auto* image = faded->AddComponent<engine::ui::Image>();
        image->SetColor({0.5f, 0.25f, 0.75f, 1});
        stepped.StepUntilDone(stepped.Start(Transitions::FadeImageLerp(faded, 1, c.finalAlpha, 4, false, c.changeEnable)));
        EXPECT_EQ(image->GetColor(), Color(0.5f, 0.25f, 0.75f, c.finalAlpha));
        EXPECT_EQ(image->Enabled(), c.enabledAfter);
    }
}

TEST_F(TransitionsTest, FadesEnableOutlinesAtTheEndButNotShadows) {
    element->AddComponent<engine::ui::Image>();
    auto* outline = element->AddComponent<engine::ui::Outline>();
    auto* shadow = element->AddComponent<engine::ui::Shadow>();
    outline->SetEnabled(false);
    shadow->SetEnabled(false);
    // The fifth argument asks for the outlines to be enabled. The sixth, which governs the image's
    // own enabling, is off here.
    auto handle = stepped.Start(Transitions::FadeImageLerp(element, 0, 1, 4, true, false));
    stepped.Step();
    EXPECT_FALSE(outline->Enabled()) << "only after the fade";
    stepped.StepUntilDone(handle);
    EXPECT_TRUE(outline->Enabled());
    EXPECT_FALSE(shadow->Enabled());

    Object* label = Object::CreateRect("Label");
    label->AddComponent<engine::ui::Text>();
    // Two outlines on one object: a routine that stopped at the first one found would leave the
    // second disabled.
    auto* first = label->AddComponent<engine::ui::Outline>();
    auto* second = label->AddComponent<engine::ui::Outline>();
    first->SetEnabled(false);
    second->SetEnabled(false);
    stepped.StepUntilDone(stepped.Start(Transitions::FadeTextLerp(label, 0, 1, 4, true)));
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(second->Enabled());
}

// The element has no Image, so the fade must log an error and end before its first frame. A null
// element must also end at once instead of being dereferenced.
TEST_F(TransitionsTest, AMissingPartIsLoggedAndTheRoutineEnds) {
    engine::Log::SetEcho(false);
    engine::Log::ClearRecent();
    auto handle = stepped.Start(Transitions::FadeImageLerp(element, 1, 0, 2, false, true));
    // Echo comes back before the checks, because a failing ASSERT returns early and would
    // otherwise leave it off for later tests.
    engine::Log::SetEcho(true);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_EQ(engine::Log::Recent().back().type, engine::LogType::Error);
    EXPECT_FALSE(stepped.Start(Transitions::ScaleLerp(nullptr, 0, 1, 2)).IsRunning());
}

}  // namespace
