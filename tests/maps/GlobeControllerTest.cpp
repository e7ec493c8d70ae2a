// The globe on the continents fixture: where regions take their views from, how taps resolve
// under a region group (grey areas, markers), how colours, markers and border layers follow the
// group and the level, and how zooming, the outline and the spin behave in each role.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameColor.h"
#include "core/ZoomGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/PolylineRenderer3D.h"
#include "maps/GlobeRenderImage.h"
#include "maps/GlobeWorld.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"

namespace {

using engine::Color;
using engine::Vector3;

// Allows 1e-4 on each channel, alpha included, for colours read back from a renderer's palette.
// Most colour checks in these tests compare with EXPECT_EQ instead, because they expect the very
// constant that was assigned.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f && std::fabs(a.a - b.a) < 1e-4f;
}

// Euler angles can come back as 0 to 360, so anything above 180 is folded to its negative: a globe
// tilted by -46.5 may read 313.5, and 313.5 - 360 gives -46.5 again.
float Tilt(const GlobeController& globe) {
    float x = globe.xObject->Transform().LocalEulerAngles().x;
    return x > 180 ? x - 360 : x;
}
// Not folded as Tilt is: a caller that follows the angle across 0 has to deal with the jump to 360
// itself.
float Spin(const GlobeController& globe) { return globe.yObject->Transform().LocalEulerAngles().y; }

class GlobeControllerTest : public GlobeWorld {
protected:
    // Takes the first level of the group's series and dereferences every step unchecked, so the
    // name must be a group that the fixture knows.
    const ILevel& LevelOf(const std::string& group) { return *Group(group)->LevelSeries()->GetLevel(1); }
};

TEST_F(GlobeControllerTest, RegionsTakeTheirViewsFromTheAreaWhoseScaleTextSortsHighest) {
    // France's areas in file order: Corsica "12", French Guiana "10", the mainland "4". As text
    // "4" sorts above "12" and "10", so the mainland is the main area, not the first nor the largest number.
    Region& france = *RegionOf("FR");
    ASSERT_EQ(france.MapCoordinates.size(), 3u);
    // The main area is moved to the front of the list. Code that needs one area to stand for the
    // region, such as the level colour test below, can therefore take front().
    EXPECT_EQ(france.MapCoordinates.front()->index, 7);
    // The position holds angles, not a place: x is the negated latitude and y the longitude, so
    // 46.5 north, 1.5 east becomes (-46.5, 1.5, 0).
    EXPECT_EQ(france.zoomInParameters.LocalPosition(), (Vector3{-46.5f, 1.5f, 0}));
    // The mainland's scale text "4", read as a number.
    EXPECT_EQ(france.zoomInParameters.Scale().x, 4);
    EXPECT_TRUE(france.zoomInParameters.IsZoomed());
    // Zooming out keeps the same centre and changes only the scale and the zoomed flag, so the
    // country stays in front.
    EXPECT_EQ(france.zoomOutParameters.LocalPosition(), france.zoomInParameters.LocalPosition());
    EXPECT_EQ(france.zoomOutParameters.Scale().x, 1);
    EXPECT_FALSE(france.zoomOutParameters.IsZoomed());
    EXPECT_EQ(RegionOf("XK")->Colliders.size(), 1u) << "the marker's touch area";

    // Colouring the country colours all three of its areas, land and sea, and nothing else.
    MapReferences& refs = MapReferences::Instance();
    // The last argument turns the animation off, so the colours can be read on the next line
    // without stepping any frames.
    globe->ChangeRegionAppearance(&france, refs.yellowRegionAppearance, false);
    for (int k : {5, 6, 7}) {
        EXPECT_EQ(globe->LandRegionColors[k], GameColor::Yellow) << k;
        EXPECT_EQ(globe->WaterRegionColors[k], GameColor::LightYellow) << k;
        EXPECT_TRUE(Near((*globe->landRenderer->palette)[k], Color{1, 1, 0, 1})) << "drawn at once, " << k;
    }
    // No level has been applied in this test, so an area that nobody coloured is still Clear.
    EXPECT_EQ(globe->LandRegionColors[8], Color::Clear()) << "Germany";
}

TEST_F(GlobeControllerTest, TapsUnderARegionGroupSkipItsGreyAreas) {
    struct Case {
        const char* group;
        const char* tapped;
        float latitude, longitude;
        const char* selected;
    };
    // Nigeria and France are each tapped at the same spot under their own group and under the
    // other's, so only the group can explain the different result. The last two points lie in no
    // region, which leaves nothing to select even when the group holds all regions.
    for (Case c : {Case{"europe", "NG", 9, 8.5f, "none"}, Case{"europe", "FR", 46.5f, 1.5f, "FR"}, Case{"africa", "NG", 9, 8.5f, "NG"},
                   Case{"africa", "FR", 46.5f, 1.5f, "none"}, Case{"world", "BR", -15.75f, -54, "BR"},
                   Case{"world", "the Antarctic", -78, 0, "none"}, Case{"world", "the open sea", 0, -30, "none"}}) {
        // Applying a level also drops the selection, so a "none" or a code read below comes from
        // this case's tap and not from the one before.
        globe->UpdateRegionColorsToLevel(LevelOf(c.group));
        Tap(FacingPoint(c.latitude, c.longitude));
        EXPECT_EQ(SelectedCode(), c.selected) << c.tapped << " under " << c.group;
        Frame(10);  // past the delay between taps
    }
}

TEST_F(GlobeControllerTest, AGroupBlackensItsOwnBorderLayersAndGreysTheOthers) {
    globe->UpdateRegionColorsToLevel(LevelOf("europe"));
    const std::vector<Color>& palette = globe->BorderPalette();
    ASSERT_EQ(palette.size(), 12u);
    // Layers 0 and 6 are the ones that belong to Europe in this fixture; the other ten must be the
    // same opaque grey.
    for (int layer = 0; layer < 12; ++layer)
        EXPECT_EQ(palette[static_cast<std::size_t>(layer)], layer == 0 || layer == 6 ? Color::Black() : Color(0.7f, 0.7f, 0.7f, 1)) << layer;
    // The group of all regions draws every layer in the globe's border colour.
    globe->UpdateRegionColorsToLevel(LevelOf("world"));
    // Compared with the globe's current field rather than with a fixed black, because that colour
    // changes with the zoom, as the outline test shows.
    for (Color layer : globe->BorderPalette()) EXPECT_EQ(layer, globe->GlobeBorderColor);
}

TEST_F(GlobeControllerTest, AMarkersTouchAreaTakesTheTapBeforeTheLandBeneath) {
    // Under Africa, Kosovo's areas are grey: a tap on its land alone would be ignored.
    globe->UpdateRegionColorsToLevel(LevelOf("africa"));
    engine::Object* touchArea = RegionOf("XK")->Colliders.front();
    // The order matters, since nothing in the loop clears the selection: with true first, the "XK"
    // it selects could still be there when the other case expects "none". Ending on true also
    // leaves the touch area active for the last tap.
    for (bool withTouchArea : {false, true}) {
        touchArea->SetActive(withTouchArea);
        Tap(FacingPoint(42.6f, 20.9f));
        EXPECT_EQ(SelectedCode(), withTouchArea ? "XK" : "none") << withTouchArea;
        Frame(10);
    }
    // A tap inside the marker's radius but off Kosovo's land still selects it.
    globe->SetSelectedRegion(nullptr);
    // This is 0.9 degrees south of the tap above. The selection was cleared just before, so "XK"
    // can only come from this tap.
    Tap(FacingPoint(41.7f, 20.9f));
    EXPECT_EQ(SelectedCode(), "XK");
}

TEST_F(GlobeControllerTest, AnAnimatedColourTakesAQuarterOfASecond) {
    MapReferences& refs = MapReferences::Instance();
    Region* nigeria = RegionOf("NG");
    // Sets a known starting colour at once, so that the animation below has to run from red to
    // green.
    globe->ChangeRegionAppearance(nigeria, refs.redRegionAppearance, false);
    EXPECT_EQ(globe->LandRegionColors[12], GameColor::BrightRed) << "at once";
    globe->ChangeRegionAppearance(nigeria, refs.greenRegionAppearance, true);
    // Frames last a thirtieth of a second, and the animation has counted seven of them here: 7 /
    // 30 = 0.233 s, just short of 0.25. One more gives 8 / 30 = 0.267 s, so the two checks close
    // in on the end from both sides.
    Step(6);
    EXPECT_NE(globe->LandRegionColors[12], GameColor::BrightGreen) << "0.23 s in";
    // Already mostly green, so the colour blends on the way instead of switching at the end.
    EXPECT_GT(globe->LandRegionColors[12].g, 0.5f);
    Step(1);
    EXPECT_EQ(globe->LandRegionColors[12], GameColor::BrightGreen) << "0.27 s in";
    EXPECT_TRUE(Near((*globe->landRenderer->palette)[12], GameColor::BrightGreen));
}

TEST_F(GlobeControllerTest, AMarkerHidesWhileItsRegionIsPartlyGrey) {
    MapReferences& refs = MapReferences::Instance();
    engine::MeshRenderer3D* marker = globe->_regionHighlights.at(RegionOf("XK"));
    for (const RegionAppearance* appearance : {&refs.yellowRegionAppearance, &refs.greenRegionAppearance, &refs.redRegionAppearance}) {
        // The level comes before the appearance because it sets the group, and the group decides
        // whether Kosovo's areas are grey. The same appearance then hides the marker under Africa
        // and shows it under Europe.
        globe->UpdateRegionColorsToLevel(LevelOf("africa"));
        globe->ChangeRegionAppearance(RegionOf("XK"), *appearance, false);
        EXPECT_FALSE(marker->Enabled());
        globe->UpdateRegionColorsToLevel(LevelOf("europe"));
        globe->ChangeRegionAppearance(RegionOf("XK"), *appearance, false);
        EXPECT_TRUE(marker->Enabled());
        // The marker takes the appearance's overlay colour, not its land colour.
        EXPECT_EQ(marker->color, appearance->OverlayColor);
    }
}

TEST_F(GlobeControllerTest, ALevelColoursItsRegionsTheOthersAndTheInactiveAreas) {
    // Selects a region first, so that the null check after the update proves that the level
    // cleared it.
    globe->SetSelectedRegion(RegionOf("FR"));
    const ILevel& level = LevelOf("world");
    globe->UpdateRegionColorsToLevel(level);
    EXPECT_EQ(globe->SelectedRegion(), nullptr);
    EXPECT_EQ(globe->CurrentRegionGroup(), Group("world"));
    MapReferences& refs = MapReferences::Instance();
    for (Region* region : core->gameController->Regions()) {
        // Regions outside the level's selectable list must still be recoloured, to the inactive
        // appearance, so the loop runs over all the game's regions and not just the level's.
        bool inLevel = std::find(level.SelectableRegions().begin(), level.SelectableRegions().end(), region) != level.SelectableRegions().end();
        const RegionAppearance& expected = inLevel ? refs.defaultRegionAppearance : refs.inactiveRegionAppearance;
        EXPECT_EQ(globe->LandRegionColors[static_cast<std::size_t>(region->MapCoordinates.front()->index)], expected.LandColor) << region->Code();
    }
    // An area without a region is not reached by the loop above, yet it is coloured too: inactive
    // land while the group covers it, and testGray once a group such as Europe leaves it out.
    EXPECT_EQ(globe->LandRegionColors[15], GameColor::InactiveLand) << "Antarctica, an area of no region";
    // These two water areas have tints of their own, which differ only in red, 0.9 against 0.93.
    EXPECT_EQ(globe->WaterRegionColors[2], Color(0.9f, 1, 0.97f, 1));
    EXPECT_EQ(globe->WaterRegionColors[4], Color(0.93f, 1, 0.97f, 1));
    // Under Europe the Antarctic is outside the group.
    globe->UpdateRegionColorsToLevel(LevelOf("europe"));
    EXPECT_EQ(globe->LandRegionColors[15], GlobeController::testGray);
}

TEST_F(GlobeControllerTest, TheQuestionGlobeRisesOnlyForAZoomedInView) {
    Region& france = *RegionOf("FR");
    question->ZoomInstant(france.zoomInParameters);
    // The zoomed-in view raises the globe's parent by 0.08. The view's position goes into the tilt
    // (x) and the spin (y) instead of moving anything.
    EXPECT_EQ(question->ParentRect()->LocalPosition(), (Vector3{0, 0.08f, 0}));
    EXPECT_NEAR(Tilt(*question), -46.5f, 1e-3f);
    EXPECT_NEAR(Spin(*question), 1.5f, 1e-3f);
    EXPECT_TRUE(question->IsZoomed());
    // The same centre with the flag off: the rise has to be undone, not merely left out.
    question->ZoomInstant(france.zoomOutParameters);
    EXPECT_EQ(question->ParentRect()->LocalPosition(), Vector3{});
    EXPECT_FALSE(question->IsZoomed());
    EXPECT_EQ(globe->globeOffset, Vector3{}) << "the location globe never rises";
}

TEST_F(GlobeControllerTest, RenderedGlobesZoomHalfAsFarAsTheLocationGlobe) {
    // Rendered globes go half of the way from 1 to the target: 1 + (3 - 1) / 2 = 2.
    ZoomParameters target({0, 0, 0}, 3, true);
    MapReferences& refs = MapReferences::Instance();
    for (IMapController* map : {refs.questionMapController, refs.option1MapController, refs.option4MapController, refs.infoMapController})
        EXPECT_FLOAT_EQ(dynamic_cast<GlobeController*>(map)->CalculateScale(target), 2) << ToString(map->MapRole());
    // On this tall screen the find-on-map scale bends towards the fitted cubic.
    float findOnMap = ZoomParameters(target).FindOnMapScale().x;
    // Without this check, the equality below would also hold if the scale came back as a plain 3.
    EXPECT_NE(findOnMap, 3);
    EXPECT_FLOAT_EQ(globe->CalculateScale(target), findOnMap);
}

TEST_F(GlobeControllerTest, TheOutlineAndTheBordersFollowTheZoom) {
    struct Case {
        float scale;
        float outline, globeOutline, cutoff;
        Color border;
    };
    // The values run linearly from scale 1 to 2.9 and are held there beyond it. At 1.38 the share
    // is 0.38 / 1.9 = 0.2, so the outline is 0.4 * 0.8 = 0.32, the globe outline 0.13 * 0.8 =
    // 0.104 and the cutoff 0.3 + 0.7 * 0.2 = 0.44. At 5 nothing goes below zero or above 1.
    for (Case c : {Case{1, 0.4f, 0.13f, 0.3f, Color::Black()}, Case{1.38f, 0.32f, 0.104f, 0.44f, GameColor::ZoomedBorderColor},
                   Case{2.9f, 0, 0, 1, GameColor::ZoomedBorderColor}, Case{5, 0, 0, 1, GameColor::ZoomedBorderColor}}) {
        globe->SetScale(c.scale);
        EXPECT_NEAR(globe->OutlineThickness, c.outline, 1e-5f) << c.scale;
        EXPECT_NEAR(globe->GlobeOutlineThickness, c.globeOutline, 1e-5f) << c.scale;
        EXPECT_NEAR(globe->Cutoff, c.cutoff, 1e-5f) << c.scale;
        EXPECT_TRUE(Near(globe->GlobeBorderColor, c.border)) << c.scale;
        // Borders thin out with the outline but never vanish; the rim goes with the outline.
        EXPECT_GE(globe->borderRenderer->widthPixels, 1) << c.scale;
        // The rim is switched off once its thickness reaches zero, which happens at 2.9 and above.
        EXPECT_EQ(globe->rimRenderer->Enabled(), c.globeOutline > 0) << c.scale;
    }
    // Coming back from 5 restores the full width, so the thinning depends on the current scale
    // alone and does not build up.
    globe->SetScale(1);
    EXPECT_FLOAT_EQ(globe->borderRenderer->widthPixels, GlobeController::BorderWidthMax);
    EXPECT_NEAR(question->GlobeOutlineThickness, 0.2f, 1e-6f) << "the question globe's own maximum";
}

TEST_F(GlobeControllerTest, ASpinningGlobeTurnsOnceIn36SecondsWithinItsTiltLimits) {
    // Starts at 70, outside the allowed tilt, so the spin has to bring it inside on its very first
    // frame, or the check in the loop fails.
    globe->xObject->Transform().SetLocalRotation(engine::Quaternion::AngleAxis(70, {1, 0, 0}));
    globe->yObject->Transform().SetLocalRotation(engine::Quaternion::AngleAxis(0, {0, 1, 0}));
    globe->StartGlobeRotation(10);
    float turned = 0, previous = Spin(*globe);
    // 36 seconds at 30 frames a second are 1080 frames, so one full turn is a third of a degree a
    // frame.
    for (int frame = 0; frame < 36 * 30; ++frame) {
        Frame();
        float tilt = Tilt(*globe);
        // The limits are not symmetrical: -40 one way and 50 the other.
        ASSERT_GE(tilt, -40.f - 1e-3f);
        ASSERT_LE(tilt, 50.f + 1e-3f);
        // The angle falls as the globe turns. When it passes 0, say from 0.1 to 359.77, the
        // difference is about -359.67, and adding 360 gives back the true step of 0.33.
        float step = previous - Spin(*globe);
        turned += step < -180 ? step + 360 : step;
        previous = Spin(*globe);
    }
    EXPECT_NEAR(Tilt(*globe), 50, 1e-3f);
    EXPECT_NEAR(turned, 360, 0.5f);
    // After a full turn the angle may end just above 0 or just below 360. Both are the starting
    // point, so either end of the range is accepted.
    float left = std::fmod(Spin(*globe) + 360, 360.f);
    EXPECT_TRUE(left < 0.5f || left > 359.5f) << left;
}

TEST_F(GlobeControllerTest, AZoomThatKeepsTheRotationChangesOnlyScaleAndOffset) {
    question->ZoomInstant(RegionOf("BR")->zoomOutParameters);
    // Taken after Brazil's view is in place, so that any turn towards France during the zoom would
    // show.
    engine::Quaternion tilt = question->xObject->Transform().LocalRotation(), spin = question->yObject->Transform().LocalRotation();
    // With false the zoom leaves the rotation alone; scale and offset still head for France's
    // view.
    question->StartRoutine(question->ZoomLerp(RegionOf("FR")->zoomInParameters, false));
    Step(12);
    EXPECT_TRUE(question->IsZoomLerpInProgress());
    EXPECT_GT(question->Scale(), 1);
    Step(20);
    EXPECT_FALSE(question->IsZoomLerpInProgress());
    // Compared exactly, without a tolerance, because the rotation should not change at all.
    EXPECT_EQ(question->xObject->Transform().LocalRotation(), tilt);
    EXPECT_EQ(question->yObject->Transform().LocalRotation(), spin);
    // France's scale of 4, halved as for any rendered globe: 1 + (4 - 1) / 2 = 2.5.
    EXPECT_NEAR(question->Scale(), 2.5f, 1e-4f);
    EXPECT_NEAR(question->ParentRect()->LocalPosition().y, 0.08f, 1e-6f);
    EXPECT_TRUE(question->IsZoomed());
}

TEST_F(GlobeControllerTest, TheNewestZoomWins) {
    globe->StartRoutine(globe->ZoomLerp(RegionOf("FR")->zoomInParameters, true));
    Step(5);
    // Started while the first zoom is still running. Both routines move the same globe, so the
    // older one has to stop without clearing the progress state that now belongs to the newer.
    globe->StartRoutine(globe->ZoomLerp(RegionOf("BR")->zoomOutParameters, true));
    Step(10);
    EXPECT_TRUE(globe->IsZoomLerpInProgress()) << "the first zoom gave way without ending the second";
    Step(20);
    EXPECT_FALSE(globe->IsZoomLerpInProgress());
    EXPECT_FALSE(globe->IsZoomed());
    // Brazil's latitude of -15.75 with its sign turned; France's view would have left -46.5 here.
    EXPECT_NEAR(Tilt(*globe), 15.75f, 1e-2f);
    EXPECT_NEAR(globe->Scale(), ZoomParameters(RegionOf("BR")->zoomOutParameters).FindOnMapScale().x, 1e-5f);
}

TEST_F(GlobeControllerTest, DimmingVeilsTheSphereOverAQuarterOfASecondAndBack) {
    globe->StartRoutine(globe->DimBackground(true));
    // Caught partway, where the alpha must lie strictly between clear and the full veil.
    Step(3);
    EXPECT_GT(globe->DimColor.a, 0);
    EXPECT_LT(globe->DimColor.a, GameColor::InactiveLand.a);
    Step(5);
    EXPECT_EQ(globe->DimColor, GameColor::InactiveLand);
    // The one dim colour is passed to both the land and the water renderer, so the whole sphere is
    // veiled evenly.
    EXPECT_EQ(globe->landRenderer->overlay, GameColor::InactiveLand);
    EXPECT_EQ(globe->waterRenderer->overlay, GameColor::InactiveLand);
    globe->StartRoutine(globe->DimBackground(false));
    Step(8);
    EXPECT_EQ(globe->DimColor, Color::Clear());
}

TEST_F(GlobeControllerTest, TheLocationGlobeTiltsForAnUnevenSafeArea) {
    struct Case {
        engine::Rect safeArea;
        float tilt;
    };
    // The tilt is the difference between the two margins over the screen height, times 50, held
    // within 3.5 degrees. In the second case the margins are 100 and 2436 - 2286 = 150, so it is
    // 50 / 2436 * 50, about 1.03. A margin of 500 on one side would give 10.3 and is cut to 3.5,
    // its sign following the side.
    for (Case c : {Case{{0, 0, 1125, 2436}, 0}, Case{{0, 100, 1125, 2186}, 50.f / 2436 * 50}, Case{{0, 0, 1125, 1936}, 3.5f},
                   Case{{0, 500, 1125, 1936}, -3.5f}}) {
        engine::Screen::Set(1125, 2436, 420, c.safeArea);
        globe->RotateGlobeForSafeArea();
        // This tilt sits on the globe's own transform, apart from xObject, so the Tilt helper
        // would not see it.
        float x = globe->Transform().LocalEulerAngles().x;
        EXPECT_NEAR(x > 180 ? x - 360 : x, c.tilt, 1e-3f) << c.safeArea.y << " " << c.safeArea.height;
    }
}

TEST_F(GlobeControllerTest, TheLevelMenuSpinsTheGlobeOfAGroupOfAllRegions) {
    // A minimal menu entry that records the map it is handed; held starts as null, so the check
    // below fails if the globe never registers itself.
    struct Option : ILevelMenuOption {
        engine::Object* mask;
        const ILevel* level;
        IMapController* held = nullptr;
        engine::Object* details_Locations_Mask() const override { return mask; }
        const ILevel* Level() const override { return level; }
        void SetMapController(IMapController* map) override { held = map; }
    };
    auto* info = dynamic_cast<GlobeController*>(MapReferences::Instance().infoMapController);
    // The world comes first on purpose of order: the spin it starts must have ended after the move
    // to Europe's option.
    for (const char* group : {"world", "europe"}) {
        Option option;
        option.mask = Holder(std::string("m7_Details_Locations_Mask_") + group, {820, 570}, {0, 0});
        option.level = &LevelOf(group);
        info->MoveToLevelMenuOption(option);
        EXPECT_EQ(option.held, info);
        EXPECT_EQ(info->MapParent()->Parent(), option.mask);
        EXPECT_FLOAT_EQ(info->GlobeRenderImage->Scale(), GlobeRenderImage::LevelMenuOptionScale);
        EXPECT_FLOAT_EQ(info->Scale(), 1.02f);
        EXPECT_EQ(info->IsGlobeRotating(), std::string(group) == "world") << group;
        // The outline rule again, with this globe's maximum of 0.19: at scale 1.02 it has lost
        // 0.02 / 1.9, about one hundredth.
        EXPECT_NEAR(info->GlobeOutlineThickness, 0.19f * (1 - 0.02f / 1.9f), 1e-5f);
        EXPECT_EQ(info->baseObject->Transform().LocalPosition(), (Vector3{0, 0, 1.85f}));
    }
    // Returning to the default has to undo the menu's picture scale as well.
    info->MoveToDefault();
    EXPECT_FLOAT_EQ(info->GlobeRenderImage->Scale(), GlobeRenderImage::InfoScale);
    EXPECT_FALSE(info->IsGlobeRotating());
}

}  // namespace
