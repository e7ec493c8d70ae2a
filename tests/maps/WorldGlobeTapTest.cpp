// Every country of the world edition can be found by a finger: turned to the front, a tap at the
// projection of its view point (an inner point of its land, or its marker for the smallest ones)
// selects it, on the location globe at its resting scale.
#include <gtest/gtest.h>

#include "GlobeWorld.h"

namespace {

class WorldGlobeTap : public GlobeWorld {
protected:
    WorldGlobeTap() : GlobeWorld(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "editions/world") {}
};

TEST_F(WorldGlobeTap, EveryRegionIsSelectedByATapAtItsViewPoint) {
    std::vector<std::string> missed;
    std::size_t tapped = 0;
    for (Region* region : core->gameController->Regions()) {
        globe->SetSelectedRegion(nullptr);
        globe->ZoomInstant(region->zoomOutParameters);
        engine::Vector3 angles = region->zoomInParameters.LocalPosition();
        engine::Vector2 point;
        if (!globe->ViewPointOf(GlobeContent::PointOn(-angles.x, angles.y), point)) {
            missed.push_back(region->Code() + " (not facing the player)");
            continue;
        }
        Tap(point);
        ++tapped;
        if (SelectedCode() != region->Code()) missed.push_back(region->Code() + " (selected " + SelectedCode() + ")");
        Frame(7);  // past the delay between taps
    }
    EXPECT_GT(tapped, 200u);
    EXPECT_TRUE(missed.empty()) << missed.size() << " regions missed, the first: " << missed.front();
}

}  // namespace
