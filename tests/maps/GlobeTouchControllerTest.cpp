// Turning the location globe by touch: the tilt's limits widen with the zoom, a drag turns the
// surface with the finger, a quick swipe coasts for a second while a slow one stops when the
// finger lifts, a swipe that used two fingers never coasts, and a zoom button steps by 0.075.
#include <gtest/gtest.h>

#include <cmath>

#include "maps/GlobeWorld.h"

namespace {

using engine::Vector2;

class GlobeTouchControllerTest : public GlobeWorld {
protected:
    // Every test starts at scale 1 with no tilt or spin, so the sign of an angle tells the
    // direction of a turn. The base class is constructed first, which is why the globe can be used
    // here.
    GlobeTouchControllerTest() { globe->ZoomInstant(ZoomParameters({0, 0, 0}, 1, false)); }

    float Tilt() {
        float x = touch->EulerRotationX();
        return x > 180 ? x - 360 : x;
    }
    float Spin() {
        // Folded to -180 to 180 like the tilt, so a small turn below 0 reads as negative and not
        // as nearly 360.
        float y = touch->EulerRotationY();
        return y > 180 ? y - 360 : y;
    }
    Vector2 Centre() const {
        auto corners = globe->MapParent()->Transform().WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the map.
        return (corners[0].XY() + corners[2].XY()) * 0.5f;
    }

    // One finger across the map, stepping by step each frame, lifted with one more step or where
    // it last moved.
    void Swipe(Vector2 step, int frames, bool liftAhead = true, int finger = 1) {
        // Starts half the path before the centre, so that the swipe runs evenly across it: with 90
        // pixels and 8 frames, from 360 pixels before the centre to 360 past it.
        Vector2 at = Centre() - step * (frames / 2.f);
        Frame();
        engine::Input::InjectTouchDown(finger, at);
        // The press gets a frame of its own, so the first move is seen as a drag from a known
        // point.
        Frame();
        for (int i = 0; i < frames; ++i) {
            at += step;
            engine::Input::InjectTouchMove(finger, at);
            Frame();
        }
        engine::Input::InjectTouchUp(finger, liftAhead ? at + step : at);
        Frame();
    }
};

TEST_F(GlobeTouchControllerTest, TheTiltLimitWidensWithTheZoom) {
    struct Case {
        float scale, limit;
    };
    for (Case c : {Case{1, 55}, Case{2, 67.5f}}) {
        globe->SetScale(c.scale);
        // 300 stands for -60, as Euler angles may report it. At scale 1 it is cut to -55, but at
        // scale 2 the limit is 67.5 and it stays -60. Without the folding it would be taken for a
        // large positive tilt.
        for (float wanted : {80.f, -80.f, 300.f}) {
            touch->SetEulerRotationX(wanted);
            float expected = wanted > 180 ? std::max(wanted - 360, -c.limit) : std::clamp(wanted, -c.limit, c.limit);
            EXPECT_NEAR(Tilt(), expected, 1e-3f) << "scale " << c.scale << ", " << wanted;
        }
    }
}

TEST_F(GlobeTouchControllerTest, ADragTurnsTheSurfaceWithTheFinger) {
    // A spin is running when the finger comes down, so the check below shows that the touch ended
    // it.
    globe->StartGlobeRotation(5);
    Swipe({4, 0}, 10);
    EXPECT_LT(Spin(), 0) << "the western side comes to the front";
    EXPECT_FALSE(globe->IsGlobeRotating()) << "a touch stops the spin";
    float spin = Spin();
    Swipe({0, 4}, 10);
    EXPECT_GT(Tilt(), 0) << "dragged up, the southern side comes to the front";
    // A vertical drag leaves the spin alone, which also shows that neither the old rotation nor
    // the first swipe is still turning the globe.
    EXPECT_NEAR(Spin(), spin, 1e-3f);
}

TEST_F(GlobeTouchControllerTest, AQuickSwipeCoastsForASecondAndASlowOneStops) {
    struct Case {
        float pixelsPerFrame;
        bool liftAhead;
        bool coasts;
    };
    // The last case lifts the finger where it last moved, so the final step is zero. It must coast
    // all the same, which means the speed cannot come from the lift alone.
    for (Case c : {Case{6, true, false}, Case{90, true, true}, Case{90, false, true}}) {
        globe->ZoomInstant(ZoomParameters({0, 0, 0}, 1, false));
        Swipe({c.pixelsPerFrame, 0}, 8, c.liftAhead);
        float lifted = Spin();
        EXPECT_EQ(touch->IsCoasting(), c.coasts) << c.pixelsPerFrame;
        // Half a second after the lift a coasting globe is still on its way; the 20 frames that
        // follow bring the total to 35, about 1.17 s, past the one-second limit.
        Frame(15);
        EXPECT_EQ(Spin() != lifted, c.coasts) << c.pixelsPerFrame;
        Frame(20);
        EXPECT_FALSE(touch->IsCoasting()) << "a second at most";
        float stopped = Spin();
        Frame(5);
        EXPECT_EQ(Spin(), stopped);
    }
}

TEST_F(GlobeTouchControllerTest, ASwipeThatUsedTwoFingersNeverCoasts) {
    Vector2 at = Centre();
    engine::Input::InjectTouchDown(1, at);
    engine::Input::InjectTouchDown(2, at + Vector2{200, 0});
    Frame();
    // The second finger is gone before the first one moves. The swipe that follows is as quick as
    // the one that coasts in the test above, so only the memory of the second finger can hold it
    // back.
    engine::Input::InjectTouchUp(2, at + Vector2{200, 0});
    Frame();
    for (int i = 0; i < 4; ++i) {
        at += Vector2{90, 0};
        engine::Input::InjectTouchMove(1, at);
        Frame();
    }
    engine::Input::InjectTouchUp(1, at + Vector2{90, 0});
    Frame();
    EXPECT_FALSE(touch->IsCoasting());
}

TEST_F(GlobeTouchControllerTest, AZoomButtonStepIsPointZeroSevenFiveWithinTheLimits) {
    float before = globe->Scale();
    touch->ClickZoom(true);
    EXPECT_NEAR(globe->Scale(), before + 0.075f, 1e-5f);
    // 500 steps of 0.075 would add 37.5, far past the maximum, so the scale has to be held at the
    // limit. The same number of steps back must stop at 1.
    for (int i = 0; i < 500; ++i) touch->ClickZoom(true);
    EXPECT_FLOAT_EQ(globe->Scale(), touch->MaxScale());
    // The upper limit is 6 after the same find-on-map conversion that zoom targets go through, not
    // a plain 6.
    EXPECT_FLOAT_EQ(touch->MaxScale(), ZoomParameters::NormalizeGlobeFindOnMapScale(6).x);
    for (int i = 0; i < 500; ++i) touch->ClickZoom(false);
    EXPECT_FLOAT_EQ(globe->Scale(), 1);
}

}  // namespace
