// Fingers on the rich fixture's location map: taps select, near misses in gaps, the loupe for a
// finger held among several regions, drags pan inside the pan limit, zooms cancel on touch, and
// the held zoom buttons step the scale.
#include <gtest/gtest.h>

#include "engine/ui/Magnifier.h"
#include "engine/ui/Raycaster.h"
#include "maps/ClickMapArea.h"
#include "maps/HoldableZoomButton.h"
#include "maps/MapLoupe.h"
#include "maps/MapTouchController.h"
#include "MapWorld.h"

namespace {

// Plays finger gestures frame by frame and checks them by the selected region and by the map's
// scale and position. An injected touch is only queued; the next Frame hands it to the input and
// then steps the scene, so the phases of a gesture need a Frame between them. OnScreen gives the
// right pixel only while the map is unzoomed and unmoved, so tests that zoom first take their
// points from the map's transform.
class MapTouchTest : public MapWorld {};

// The fixture map at 60 dots per inch, where a finger's reach of 7 mm is 10 map units, with the
// frame's near-miss area and the loupe as the scene has them.
class NearMissTest : public MapWorld {
protected:
    NearMissTest() {
        engine::Screen::Set(1125, 2436, ReachDpi, {0, 0, 1125, 2436});
        mapMask->AddComponent<ClickMapArea>()->onlyNearRegions = true;
        engine::Object* object = engine::Object::CreateRect("Loupe", canvas);
        auto* lens = object->AddComponent<engine::ui::Magnifier>();
        loupe = object->AddComponent<MapLoupe>();
        loupe->lens = lens;
        loupe->source = mapMask;
        object->SetActive(false);
        MapReferences::Instance().loupe = loupe;
        Frame();
    }
    static constexpr float ReachDpi = 10 * LocationScale / 7 * 25.4f;

    // A finger put down at a map point and held still for some seconds, not lifted.
    void Hold(engine::Vector2 mapPoint, float seconds) {
        engine::Input::InjectTouchDown(1, OnScreen(mapPoint));
        Frame(1 + static_cast<int>(seconds / FrameSeconds));
    }

    MapLoupe* loupe = nullptr;
};

TEST_F(MapTouchTest, ALiftUnderThirtyPixelsFromWhereTheFingerWentDownIsATap) {
    struct Case {
        float distance;
        std::string selected;
    };
    // The limit itself is already too far: 29 pixels selects, 30 does not.
    for (const Case& c : {Case{29, "NV"}, Case{30, "none"}}) {
        map->SetSelectedRegion(nullptr);
        Frame(10);  // past any delay of the previous case
        engine::Vector2 down = OnScreen({-12, -10});  // inside NV, left of its border line
        engine::Input::InjectTouchDown(1, down);
        Frame();
        engine::Input::InjectTouchMove(1, down + engine::Vector2{c.distance, 0});
        Frame();
        engine::Input::InjectTouchUp(1, down + engine::Vector2{c.distance, 0});
        Frame();
        EXPECT_EQ(SelectedCode(), c.selected) << "lifted " << c.distance << " pixels away";
    }
}

TEST_F(MapTouchTest, ASecondTapWithinTheReclickDelayIsIgnored) {
    Tap(OnScreen({-60, 40}));  // WA
    ASSERT_EQ(SelectedCode(), "WA");
    Tap(OnScreen({-60, 5}));  // OR, two frames later
    EXPECT_EQ(SelectedCode(), "WA");
    // A Tap takes two frames, so the ignored lift came 2 frames after the accepted one. These six
    // and the next tap's own two put its lift 10 frames after it.
    Frame(6);
    Tap(OnScreen({-60, 5}));
    EXPECT_EQ(SelectedCode(), "OR");
}

TEST_F(MapTouchTest, ATouchDuringAZoomStopsItAndIgnoresTapsForHalfASecond) {
    map->StartRoutine(map->ZoomLerp(ZoomParameters({-100, 0, 0}, 3, true), true));
    // Three frames leave the zoom partway, so there is something for the touch to stop.
    Frame(3);
    ASSERT_TRUE(map->IsZoomLerpInProgress());
    float scaleWhenTouched = map->Scale();
    // The zoom has already moved and scaled the map, so OnScreen would miss Washington here.
    engine::Vector2 wa = map->Transform().TransformPoint({-60, 40, 0}).XY();
    Tap(wa);
    EXPECT_FALSE(map->IsZoomLerpInProgress());
    EXPECT_EQ(SelectedCode(), "none");
    Frame(3);
    // The scale may still grow a little in the frame of the touch, hence the margin of 0.5; a zoom
    // that kept running towards 3 should go beyond it.
    EXPECT_LT(map->Scale(), scaleWhenTouched + 0.5f) << "the zoom went on after the touch";
    wa = map->Transform().TransformPoint({-60, 40, 0}).XY();
    Tap(wa);  // 0.17 s after the touch
    EXPECT_EQ(SelectedCode(), "none");
    // Two frames of the second tap and these ten bring the third tap 17 frames after the first,
    // about 0.57 s, just past the half second.
    Frame(10);
    Tap(wa);
    EXPECT_EQ(SelectedCode(), "WA");
}

TEST_F(MapTouchTest, HoldingAZoomButtonStepsTheScaleEveryFrameUpToTheLimit) {
    struct Case {
        const char* button;
        float startScale;
        float endScale;
    };
    // Ten held frames change the scale by 1, so 0.1 a frame: 1 becomes 2 and 4 becomes 3. From 5.5
    // and 1.5 the same hold would reach 6.5 and 0.5, but it stops at the limits 6 and 1.
    for (const Case& c : {Case{"Q_Locations_Zoom_In", 1, 2}, Case{"Q_Locations_Zoom_In", 5.5f, 6},
                          Case{"Q_Locations_Zoom_Out", 4, 3}, Case{"Q_Locations_Zoom_Out", 1.5f, 1}}) {
        // The name is the one thing that differs between the two buttons, so it decides the
        // direction of the zoom.
        engine::Object* object = engine::Object::CreateRect(c.button, canvas);
        object->Transform().SetSizeDelta({100, 100});
        // 600 units from the centre is far outside the map's frame, which reaches 99 units up and
        // down, so the finger holds the button and not the map.
        object->Transform().SetAnchoredPosition({0, -600});
        object->AddComponent<engine::ui::Image>();
        object->AddComponent<HoldableZoomButton>();
        map->SetScale(c.startScale);
        Frame();
        engine::Vector2 at = object->Transform().Position().XY();
        engine::Input::InjectTouchDown(2, at);
        Frame(10);
        engine::Input::InjectTouchUp(2, at);
        Frame();
        EXPECT_NEAR(map->Scale(), c.endScale, 1e-4f) << c.button << " from " << c.startScale;
        // The next case puts its own button at the same spot, so this one has to be gone first.
        engine::Object::Destroy(object);
        Frame();
    }
}

TEST_F(MapTouchTest, DraggingFarRightStopsWithThePanLimitOnTheFramesLeftEdge) {
    map->ZoomInstant(ZoomParameters({0, 0, 0}, 2, true));
    Frame();
    engine::Vector2 from = OnScreen({-12, -10});
    engine::Input::InjectTouchDown(1, from);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // The drag covers 600 pixels in steps of 60, far more than the 165 the limit allows at
        // scale 2, so the final position comes from the limit and not from the finger.
        engine::Input::InjectTouchMove(1, from + engine::Vector2{60.f * i, 0});
        Frame();
    }
    engine::Input::InjectTouchUp(1, from + engine::Vector2{600, 0});
    Frame();
    float boundsLeft = map->GetObject().FindChild("Bounds")->Transform().WorldCorners()[0].x;
    float frameLeft = mapMask->Transform().WorldCorners()[0].x;
    EXPECT_NEAR(boundsLeft, frameLeft, 0.01f);
    // (660 - 330) / 2 units of the frame, in the units of the map's holder at the location scale.
    EXPECT_NEAR(map->Transform().LocalPosition().x, 100, 0.01f);
}

TEST_F(MapTouchTest, ATwoFingerPinchIsDampedByTheZoomRate) {
    // 40 map units at 1.65 are 66 pixels. Each finger then moves out by 33, which makes 132, and
    // both moves are queued before a single frame so that the pinch arrives as one step.
    engine::Vector2 a = OnScreen({-20, 0}), b = OnScreen({20, 0});
    engine::Input::InjectTouchDown(1, a);
    engine::Input::InjectTouchDown(2, b);
    Frame(2);
    // Twice the finger distance: 2.2 / 1.2 times the scale, not 2.
    engine::Input::InjectTouchMove(1, a - engine::Vector2{33, 0});
    engine::Input::InjectTouchMove(2, b + engine::Vector2{33, 0});
    Frame();
    engine::Input::InjectTouchUp(1, a - engine::Vector2{33, 0});
    engine::Input::InjectTouchUp(2, b + engine::Vector2{33, 0});
    Frame();
    EXPECT_NEAR(map->Scale(), 2.2f / 1.2f, 1e-3f);
}

TEST_F(MapTouchTest, ATapOverABorderLineAboveARegionStillSelectsTheRegion) {
    engine::Vector2 onLine = OnScreen({0, -10});
    auto hits = engine::ui::Raycaster::RaycastAll(onLine);
    ASSERT_FALSE(hits.empty());
    // The line must be the topmost hit, or the tap below would reach the region directly and prove
    // nothing about lines.
    ASSERT_EQ(hits.front().object->Name(), "Border_states");
    Tap(onLine);
    EXPECT_EQ(SelectedCode(), "NV");
}

TEST_F(MapTouchTest, TouchAreasCatchTapsOnTransparentPixelsAndRegionPicturesDoNot) {
    Tap(OnScreen({50 + 18, 20 + 18}));  // inside Collider_UT's square, outside Region_UT
    EXPECT_EQ(SelectedCode(), "UT");
    // Without this wait the reclick delay could swallow the next tap, and "none" would say nothing
    // about transparent pixels.
    Frame(10);
    map->SetSelectedRegion(nullptr);
    Tap(OnScreen({50 + 19, -35 - 19}));  // the transparent corner of AZ's disc
    EXPECT_EQ(SelectedCode(), "none");
    Frame(10);
    // A tap on the disc's centre does select AZ, so the miss before it came from the corner and
    // not from a region that cannot be tapped.
    Tap(OnScreen({50, -35}));
    EXPECT_EQ(SelectedCode(), "AZ");
}

TEST_F(MapTouchTest, AFingerThatWentDownOffTheMapIsIgnoredUntilItLifts) {
    // 400 pixels from the centre, while the frame ends at 99. The finger then slides onto WA and
    // lifts there, which must neither select it nor pan the map.
    engine::Vector2 off = Centre + engine::Vector2{0, 400};
    engine::Input::InjectTouchDown(1, off);
    Frame();
    engine::Input::InjectTouchMove(1, OnScreen({-60, 40}));
    Frame();
    engine::Input::InjectTouchUp(1, OnScreen({-60, 40}));
    Frame();
    EXPECT_EQ(SelectedCode(), "none");
    EXPECT_EQ(map->Transform().LocalPosition(), engine::Vector3{});
}

TEST_F(NearMissTest, ATapInAGapSelectsTheOneRegionInReachAndNothingWhereThereAreMore) {
    // Map units; WA spans x -90..-30, OR and NV are 5 units apart at x -30 and -25, UT's touch
    // area ends at x 70, and NV is not selectable in the last two cases.
    struct Case {
        engine::Vector2 point;
        bool nvSelectable;
        std::string selected;
    };
    const Case cases[] = {
        {{-27.5f, 40}, true, "WA"},    // gap: WA 2.5 away, NV farther than the reach
        {{72, 5}, true, "UT"},         // gap beside the touch area
        {{-27.5f, 0}, true, "none"},   // gap between OR and NV: two in reach
        {{75, -10}, true, "none"},     // gap with nothing in reach
        {{-24, 10}, true, "NV"},       // on NV with OR 6 away: the tap selects what it lands on
        {{-24, 10}, false, "none"},    // on NV that cannot be chosen: a tap on a region is its own
        {{-27.5f, 0}, false, "OR"},    // the gap again: OR is the one selectable in reach
    };
    for (const Case& c : cases) {
        RegionOf("NV")->IsSelectable = c.nvSelectable;
        map->SetSelectedRegion(nullptr);
        Frame(10);
        Tap(OnScreen(c.point));
        EXPECT_EQ(SelectedCode(), c.selected) << c.point.x << ", " << c.point.y;
        EXPECT_FALSE(loupe->IsShowing());
    }
}

TEST_F(NearMissTest, AFingerOnTheSeaOutOfReachOfEveryRegionIsNotTheMaps) {
    map->ZoomInstant(ZoomParameters({0, 0, 0}, 2, true));
    Frame();
    engine::Vector3 before = map->Transform().LocalPosition();
    engine::Vector2 from = map->Transform().TransformPoint({75, -10, 0}).XY();  // nothing within 10 units at scale 2
    engine::Input::InjectTouchDown(1, from);
    Frame();
    engine::Input::InjectTouchMove(1, from + engine::Vector2{60, 0});
    Frame();
    engine::Input::InjectTouchUp(1, from + engine::Vector2{60, 0});
    Frame();
    EXPECT_EQ(map->Transform().LocalPosition(), before) << "the open sea does not pan the map";
}

TEST_F(NearMissTest, AFingerHeldAmongRegionsBringsUpTheLoupeAndLiftingSelectsUnderItsCentre) {
    // Held still between OR and NV: no lens before the delay, a lens after it
    Hold({-27.5f, 0}, MapTouchController::LoupeDelay - 0.1f);
    EXPECT_FALSE(loupe->IsShowing());
    Frame(4);
    ASSERT_TRUE(loupe->IsShowing());
    EXPECT_NEAR(loupe->Focus().x, OnScreen({-27.5f, 0}).x, 0.01f);
    EXPECT_GT(loupe->GetObject().Transform().Position().y, OnScreen({-27.5f, 0}).y) << "the lens is above the finger";
    // Sliding 15 units left moves the centre 5 onto OR, without panning the map
    engine::Input::InjectTouchMove(1, OnScreen({-42.5f, 0}));
    Frame();
    EXPECT_NEAR(loupe->Focus().x, OnScreen({-32.5f, 0}).x, 0.01f);
    EXPECT_EQ(map->Transform().LocalPosition(), engine::Vector3{});
    engine::Input::InjectTouchUp(1, OnScreen({-42.5f, 0}));
    Frame();
    EXPECT_FALSE(loupe->IsShowing());
    EXPECT_EQ(SelectedCode(), "OR");
}

TEST_F(NearMissTest, TheLoupeCancelsOffTheMapAndGivesWayToASecondFingerAndAQuickPan) {
    struct Case {
        const char* what;
        engine::Vector2 liftAt;  // screen, from the map's centre
        bool secondFinger;
    };
    for (const Case& c : {Case{"lifted off the map", {0, 400}, false}, Case{"a second finger", {0, 0}, true}}) {
        map->SetSelectedRegion(nullptr);
        Frame(10);
        Hold({-27.5f, 0}, 0.4f);
        ASSERT_TRUE(loupe->IsShowing()) << c.what;
        if (c.secondFinger) {
            engine::Input::InjectTouchDown(2, OnScreen({-60, 40}));
            Frame();
            EXPECT_FALSE(loupe->IsShowing()) << c.what;
            engine::Input::InjectTouchUp(2, OnScreen({-60, 40}));
        }
        engine::Input::InjectTouchMove(1, OnScreen({-27.5f, 0}) + c.liftAt);
        Frame();
        engine::Input::InjectTouchUp(1, OnScreen({-27.5f, 0}) + c.liftAt);
        Frame();
        EXPECT_FALSE(loupe->IsShowing()) << c.what;
        EXPECT_EQ(SelectedCode(), "none") << c.what;
    }
    // A finger that sets off at once is a pan: no lens however long it then stays
    map->ZoomInstant(ZoomParameters({0, 0, 0}, 2, true));
    Frame(10);
    engine::Vector2 from = map->Transform().TransformPoint({-27.5f, 0, 0}).XY();
    engine::Input::InjectTouchDown(1, from);
    Frame();
    engine::Input::InjectTouchMove(1, from + engine::Vector2{40, 0});
    Frame();
    engine::Input::InjectTouchMove(1, from + engine::Vector2{80, 0});
    Frame(15);
    EXPECT_FALSE(loupe->IsShowing());
    engine::Input::InjectTouchUp(1, from + engine::Vector2{80, 0});
    Frame();
    EXPECT_GT(map->Transform().LocalPosition().x, 0);
}

TEST_F(MapTouchTest, NothingHappensWhileTheClickLockIsTaken) {
    MapReferences::Instance().CanClick = [] { return false; };
    Tap(OnScreen({-60, 40}));
    // Called directly, not through a touch, to show that the zoom checks the lock as well as the
    // tap does.
    touch->ClickZoom(true);
    EXPECT_EQ(SelectedCode(), "none");
    EXPECT_FLOAT_EQ(map->Scale(), 1);
}

}  // namespace
