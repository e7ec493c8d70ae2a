// The flat map of the rich fixture in its roles: region pictures found by name, colours set and
// animated, the alpha cut-off switch, zoom animations where the newest wins, selection, and the
// border lines' thickness.
#include <gtest/gtest.h>

#include "engine/ui/Outline.h"
#include "maps/FlatMapRegion.h"
#include "maps/UpdateOutlineThickness.h"
#include "quiz/ILevel.h"
#include "MapWorld.h"

namespace {

class FlatMapTest : public MapWorld {
protected:
    // The lookup goes through at(), so a region without pictures throws and fails the test instead
    // of giving a null reference.
    FlatMapRegion& RegionMap(const std::string& code) { return *map->RegionMaps().at(RegionOf(code)); }
    // The name must belong to an object below the map that carries an Image, since neither lookup
    // is checked for null.
    engine::ui::Image* ImageNamed(const std::string& name) {
        return map->GetObject().FindDescendant(name)->GetComponent<engine::ui::Image>();
    }
};

TEST_F(FlatMapTest, RegionPicturesAreSortedByTheirNames) {
    FlatMapRegion& ut = RegionMap("UT");
    ASSERT_EQ(ut.LandImages.size(), 1u);
    ASSERT_EQ(ut.ColliderImages.size(), 1u);
    ASSERT_EQ(ut.OverlayImages.size(), 1u);
    EXPECT_EQ(ut.OverlayImages[0]->GetObject().Name(), "Highlight_UT");
    EXPECT_EQ(ut.OverlayImages[0]->GetSprite(), MapReferences::Instance().solidCircle) << "the dot picture";
    EXPECT_FLOAT_EQ(ut.LandImages[0]->AlphaHitTestMinimumThreshold(), 0.1f);
    EXPECT_FLOAT_EQ(ut.ColliderImages[0]->AlphaHitTestMinimumThreshold(), 0);
    EXPECT_EQ(map->RegionMaps().size(), 7u) << "every region of the fixture has its pictures";
    EXPECT_FALSE(ImageNamed("Bounds")->Enabled());
    EXPECT_FALSE(map->GetComponent<engine::ui::Image>()->Enabled()) << "no ocean on the location map";
    // The reference is held under another type, so it is cast to reach the flat map. Unlike the
    // location map above, the question map keeps the picture on its own object switched on.
    auto* question = dynamic_cast<FlatMapController*>(MapReferences::Instance().questionMapController);
    EXPECT_TRUE(question->GetComponent<engine::ui::Image>()->Enabled());
    EXPECT_FLOAT_EQ(question->Transform().Size().x, 200);
}

TEST_F(FlatMapTest, TheLocationRoleLeavesTheMapHiddenRegisteredAtItsScaleAndInPlace) {
    map->Hide();
    auto* fresh = NewMap("l2", MapReferences::Instance().q_Locations_Map);
    // The parent is noted before the role is set, because the location role must not move the map
    // elsewhere in the hierarchy.
    engine::Object* parentBefore = fresh->MapParent()->Parent();
    fresh->SetMapRole(MapRole::locations);
    EXPECT_FALSE(fresh->MapParent()->ActiveSelf());
    EXPECT_EQ(fresh->MapParent()->Parent(), parentBefore);
    EXPECT_FLOAT_EQ(fresh->MapParent()->Transform().LocalScale().x, 1.65f);
    // A map registers at the end of the list when it gets its role, so the newest one is last.
    EXPECT_EQ(MapController::MapControllers().back(), fresh);
    EXPECT_EQ(MapController::GetByMapRole(MapRole::option), nullptr);
    EXPECT_EQ(MapController::GetByMapRole(MapRole::info), MapReferences::Instance().infoMapController);
}

TEST_F(FlatMapTest, SelectingKeepsThePreviousRegionWhenTheNewOneCannotBeSelected) {
    int clicks = 0, submits = 0;
    MapReferences::Instance().PlayClickRegionAudio = [&] { ++clicks; };
    MapReferences::Instance().ShowSubmitButton = [&] { ++submits; };
    map->SelectRegion(std::string("CA"));
    // Three selections follow that must change nothing: a region that cannot be selected, a code
    // that no region has, and the region already selected. The click and submit counts therefore
    // stay at the 1 that the first selection of CA gave.
    RegionOf("NV")->IsSelectable = false;
    map->SelectRegion(RegionOf("NV"));
    map->SelectRegion(std::string("XX"));
    map->SelectRegion(RegionOf("CA"));
    EXPECT_EQ(SelectedCode(), "CA");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(submits, 1);
    // No step runs in between, so selecting must recolour the land at once and not through an
    // animation.
    EXPECT_EQ(RegionMap("CA").LandImages[0]->GetColor(), MapReferences::Instance().yellowRegionAppearance.LandColor);
    map->SelectRegion(RegionOf("OR"));
    // The appearances are compared by address: a region map points at the shared appearance rather
    // than holding a copy, so an appearance has to outlive its use.
    EXPECT_EQ(RegionMap("CA").RegionAppearance, &MapReferences::Instance().defaultRegionAppearance);
    EXPECT_EQ(RegionMap("OR").RegionAppearance, &MapReferences::Instance().yellowRegionAppearance);
}

TEST_F(FlatMapTest, TheCutOffMaterialSwitchesOnceAtScaleTwoAndAHalf) {
    engine::ui::Image* border = ImageNamed("Border_states");
    // The limit itself counts as zoomed in: 2.49 leaves the cut-off at 0, while 2.5 switches it
    // on.
    map->SetScale(2.49f);
    EXPECT_FLOAT_EQ(border->AlphaCutoff(), 0);
    map->SetScale(2.5f);
    EXPECT_FLOAT_EQ(border->AlphaCutoff(), MapReferences::Instance().defaultUIMaterialWithAlphaCutoff);
    border->SetAlphaCutoff(0.01f);  // a mark: a further assignment would overwrite it
    // 2.6 is on the same side of the limit as 2.5, so nothing is assigned and the mark survives.
    // Going back to 1 crosses the limit and clears the cut-off.
    map->SetScale(2.6f);
    EXPECT_FLOAT_EQ(border->AlphaCutoff(), 0.01f);
    map->SetScale(1);
    EXPECT_FLOAT_EQ(border->AlphaCutoff(), 0);
    EXPECT_FLOAT_EQ(ImageNamed("Region_CA")->AlphaCutoff(), 0) << "region pictures never clip";
}

TEST_F(FlatMapTest, ANewerZoomTakesOverAndTheOlderOneLeavesIsZoomedAlone) {
    map->StartRoutine(map->ZoomLerp(ZoomParameters({50, 0, 0}, 3, true), true));
    Step(3);
    // The second zoom starts while the first is still running. The older one must then stop
    // writing scale, position and the zoomed flag; if it finished normally, it could leave the map
    // marked as zoomed, which the newer zoom's false forbids.
    map->StartRoutine(map->ZoomLerp(ZoomParameters({0, 0, 0}, 1.5f, false), true));
    Step(40);
    EXPECT_FALSE(map->IsZoomed());
    EXPECT_FALSE(map->IsZoomLerpInProgress());
    EXPECT_FLOAT_EQ(map->Scale(), 1.5f);
    EXPECT_EQ(map->Transform().LocalPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(FlatMapTest, AZoomEasesToItsTargetAndMarksTheMapZoomed) {
    map->StartRoutine(map->ZoomLerp(ZoomParameters({-40, 10, 0}, 3, true), true));
    Step(11);  // the first step runs at the start: 12 steps, progress 0.5, eased 0.5
    // Half of the way from scale 1 to scale 3 is 2.
    EXPECT_NEAR(map->Scale(), 2, 1e-3f);
    EXPECT_TRUE(map->IsZoomLerpInProgress());
    Step(15);
    EXPECT_FLOAT_EQ(map->Scale(), 3);
    EXPECT_TRUE(map->IsZoomed());
    EXPECT_FALSE(map->IsZoomLerpInProgress());
}

TEST_F(FlatMapTest, AWhiteLandColourAnimatesOnlyTheAlpha) {
    FlatMapRegion& ca = RegionMap("CA");
    ca.SetColors(MapReferences::Instance().redRegionAppearance);
    // White in the land colour means "keep the present colour": red (1, 0, 0) fading to (1, 1, 1,
    // 0.5) ends as (1, 0, 0, 0.5), not as a half-transparent white.
    RegionAppearance whiteLand({1, 1, 1, 0.5f}, {1, 1, 1, 1}, {1, 1, 1, 1}, false);
    ca.LerpColors(whiteLand);
    Step(30);
    EXPECT_EQ(ca.LandImages[0]->GetColor(), (engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(FlatMapTest, FadingRestoresTheBackgroundButNotTheRegions) {
    FlatMapRegion& ca = RegionMap("CA");
    ca.SetColors(MapReferences::Instance().redRegionAppearance);
    map->FadeInstant(0);
    EXPECT_FLOAT_EQ(ca.LandImages[0]->GetColor().a, 0);
    // This fade brings back the background picture only. The regions stay at alpha 0 until
    // SetColors assigns a whole colour again, alpha included, so code that fades a map in has to
    // recolour its regions as well.
    map->Fade(0, 1, 5);
    Step(30);
    EXPECT_FLOAT_EQ(ImageNamed("Regions")->GetColor().a, 1);
    EXPECT_FLOAT_EQ(ca.LandImages[0]->GetColor().a, 0) << "LerpAlphas(1) changes nothing";
    ca.SetColors(MapReferences::Instance().redRegionAppearance);
    EXPECT_FLOAT_EQ(ca.LandImages[0]->GetColor().a, 1);
}

TEST_F(FlatMapTest, DimmingDarkensTheBackgroundAndBack) {
    engine::Color normal = ImageNamed("Regions")->GetColor();
    map->StartRoutine(map->DimBackground(true));
    Step(20);
    // Dimming takes 0.125 from each of red, green and blue and leaves the alpha at 1; a channel of
    // 1 would become 0.875. Undimming must give back the starting colour, so the amount may not
    // pile up over repeated use.
    EXPECT_EQ(ImageNamed("Regions")->GetColor(), (engine::Color{normal.r - 0.125f, normal.g - 0.125f, normal.b - 0.125f, 1}));
    map->StartRoutine(map->DimBackground(false));
    Step(20);
    EXPECT_EQ(ImageNamed("Regions")->GetColor(), normal);
}

TEST_F(FlatMapTest, BorderLinesThinOutAsTheMapZoomsIn) {
    auto* thin = map->GetObject().FindDescendant("Border_states")->GetComponent<engine::ui::Outline>();
    struct Case {
        float zoom, thinDistance;
    };
    // The thin distance follows 0.25 - 0.0625 * zoom: 0.1875 at 1, 0.125 at 2 and 0 at 4. The y
    // distance is the same with its sign turned.
    for (const Case& c : {Case{1, 0.1875f}, Case{2, 0.125f}, Case{4, 0}}) {
        map->SetScale(c.zoom);
        Step();
        EXPECT_NEAR(thin->EffectDistance().x, c.thinDistance, 1e-5f) << "zoom " << c.zoom;
        EXPECT_NEAR(thin->EffectDistance().y, -c.thinDistance, 1e-5f);
    }
    // The thick lines are tried on a separate instance, called directly with a scale factor of 1,
    // so no step is needed and only the probe is changed.
    UpdateOutlineThickness thickness;
    thickness.scaleFactor = 1;
    auto* probe = map->GetObject().FindDescendant("Border_states")->AddComponent<engine::ui::Outline>();
    thickness.thickBorderOutlines = {probe};
    // The thick distance follows 1 - 0.25 * zoom but never drops below 0.3. Zoom 2.8 gives exactly
    // 0.3, and zoom 5 would give -0.25 without that limit.
    for (auto [zoom, expected] : {std::pair{1.f, 0.75f}, {2.f, 0.5f}, {2.8f, 0.3f}, {5.f, 0.3f}}) {
        thickness.ApplyThickness(zoom);
        EXPECT_NEAR(probe->EffectDistance().x, expected, 1e-5f) << "zoom " << zoom;
    }
}

TEST_F(FlatMapTest, MenuChangesStopTheMapsOwnZoom) {
    engine::Event<> changed;
    // The event is in place before the new map is made, so the map finds this one whenever it
    // subscribes.
    MapReferences::Instance().OnChangeCurrentMenu = &changed;
    auto* fresh = NewMap("x", canvas);
    fresh->SetMapRole(MapRole::info);
    fresh->Show();
    Step();
    fresh->ClickZoom(RegionOf("CA"));
    Step(3);
    changed.Invoke();
    // The scale is read straight after the menu change; if the zoom were still running, the 30
    // steps below would move it on.
    float stoppedAt = fresh->Scale();
    Step(30);
    EXPECT_FLOAT_EQ(fresh->Scale(), stoppedAt);
    // This shows that the zoom had really begun. Without it, a map that never left scale 1 would
    // pass the comparison above too.
    EXPECT_GT(stoppedAt, 1);
    EXPECT_TRUE(fresh->IsZoomLerpInProgress()) << "left set until the next touch or instant zoom";
    DestroyEverything();  // the maps unsubscribe while the event still exists
}

}  // namespace

namespace {

// Stands in for a level's menu entry: it offers the mask the map is moved under and records each
// lending. The mask is not owned here.
class LevelOption : public ILevelMenuOption {
public:
    explicit LevelOption(engine::Object* mask) : _mask(mask) {}
    engine::Object* details_Locations_Mask() const override { return _mask; }
    // With no level there is nothing to take a scale from, so the map falls back to the 0.875
    // checked below.
    const ILevel* Level() const override { return nullptr; }
    void SetMapController(IMapController* mapController) override {
        held = mapController;
        ++lent;
    }
    IMapController* held = nullptr;
    // Counts the calls, since the held pointer alone would look the same after a second lending.
    int lent = 0;

private:
    engine::Object* _mask;
};

TEST_F(FlatMapTest, LendingTheMapToTheSameLevelOptionTwiceDoesNothingTheSecondTime) {
    auto* option = dynamic_cast<FlatMapController*>(MapReferences::Instance().option1MapController);
    LevelOption level(engine::Object::CreateRect("details_Locations_Mask", canvas));
    option->MoveToLevelMenuOption(level);
    EXPECT_EQ(option->MapParent()->Parent(), level.details_Locations_Mask());
    EXPECT_EQ(level.held, option);
    EXPECT_FLOAT_EQ(option->MapParent()->Transform().LocalScale().x, 0.875f) << "the level menu gives no scale here";
    EXPECT_EQ(option->MapParent()->Transform().LocalPosition(), (engine::Vector3{0, 80, 0})) << "menu7_MapPos";
    // Half alpha serves as a mark: if the second move faded the map again, this value would be
    // overwritten.
    option->FadeInstant(0.5f);
    option->MoveToLevelMenuOption(level);
    EXPECT_EQ(level.lent, 1);
    EXPECT_FLOAT_EQ(option->GetObject().FindChild("Regions")->GetComponent<engine::ui::Image>()->GetColor().a, 0.5f)
        << "no second fade";
    // Going back to the default place also restores that place's own scale, 0.675 instead of
    // 0.875.
    option->MoveToDefault();
    EXPECT_FLOAT_EQ(option->MapParent()->Transform().LocalScale().x, 0.675f);
}

TEST_F(FlatMapTest, TheAutomaticTapZoomsToTheRegionAndSelectsIt) {
    Region* ut = RegionOf("UT");
    map->StartRoutine(map->AutoClickRegionOnMap(ut, true));
    Step(5);
    // "none" is what the helper gives while no region is selected.
    EXPECT_EQ(SelectedCode(), "none") << "first it waits and zooms";
    Step(40);
    EXPECT_EQ(SelectedCode(), "UT");
    EXPECT_FLOAT_EQ(map->Scale(), ut->zoomInParameters.Scale().x);
    // The map stands at the region's scale, yet the automatic tap does not mark it as zoomed,
    // unlike a zoom started with the flag set.
    EXPECT_FALSE(map->IsZoomed());
}

TEST_F(FlatMapTest, TheZoomToggleWaitsForTheClickLock) {
    MapReferences::Instance().CanClick = [] { return false; };
    map->ClickZoom(RegionOf("CA"));
    // The other zooms here are over within 40 steps, so a scale still at 1 means that none was
    // started.
    Step(40);
    EXPECT_FLOAT_EQ(map->Scale(), 1);
}

}  // namespace

namespace {

// A level of two regions; nothing but its regions is asked of it.
class TwoRegionLevel : public ILevel {
public:
    explicit TwoRegionLevel(std::vector<Region*> regions) : _regions(std::move(regions)) {}
    int NumberOfQuestions() const override { return 2; }
    ::RegionGroup* RegionGroup() const override { return nullptr; }
    // The leading colons are needed because the method RegionGroup hides the type of the same name
    // inside this class.
    void SetRegionGroup(::RegionGroup*) override {}
    // Returns a reference to the level's own list, so the level has to live as long as the list is
    // being read.
    const std::vector<Region*>& SelectableRegions() const override { return _regions; }
    int LevelNumber() const override { return 1; }
    ::ZoomGroup* ZoomGroup() const override { return nullptr; }
    QuestionList GenerateQuestions() override { return {}; }
    bool UpdateHighScores(const Score&) override { return false; }

private:
    std::vector<Region*> _regions;
};

TEST_F(FlatMapTest, ALevelsRegionsAreColouredNormallyAndTheRestInactive) {
    // OR is selected first and is not part of the level, so the update has a selection to clear as
    // well as a yellow region to turn inactive.
    map->SelectRegion(RegionOf("OR"));
    TwoRegionLevel level({RegionOf("CA"), RegionOf("NV")});
    map->UpdateRegionColorsToLevel(level);
    MapReferences& refs = MapReferences::Instance();
    EXPECT_EQ(map->SelectedRegion(), nullptr);
    for (const char* code : {"CA", "NV"}) EXPECT_EQ(RegionMap(code).RegionAppearance, &refs.defaultRegionAppearance) << code;
    // These five and the level's two make up the fixture's seven regions, so none is left out.
    for (const char* code : {"OR", "WA", "AZ", "UT", "PR(UnitedStates)"})
        EXPECT_EQ(RegionMap(code).RegionAppearance, &refs.inactiveRegionAppearance) << code;
    // The dot picture must take the inactive colour too, not just the stored appearance.
    EXPECT_EQ(RegionMap("UT").OverlayImages[0]->GetColor(), refs.inactiveRegionAppearance.OverlayColor);
    // The reset has to reach the regions outside the level as well, which were inactive until now.
    map->ResetRegionColors();
    for (auto& [region, regionMap] : map->RegionMaps()) EXPECT_EQ(regionMap->RegionAppearance, &refs.defaultRegionAppearance);
}

}  // namespace
