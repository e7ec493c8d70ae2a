// The continents fixture's globes drawn headless, as a player sees them: the location globe with
// France selected, and the question box's globe drawn into its texture and shown in its view.
// The pictures are written for people to look at and probed here.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Display.h"
#include "maps/GlobeRenderImage.h"
#include "maps/GlobeWorld.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"

namespace {

class GlobeDrawingTest : public GlobeWorld {
protected:
    static std::filesystem::path Picture(const char* name) {
        const char* out = std::getenv("GEOQUIZ_SCREENSHOT_DIR");
        return std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) / name;
    }
    // A probe at a point in canvas units (one unit a pixel here).
    engine::Color At(engine::Display& display, engine::Vector2 point) {
        return display.PixelAt(static_cast<int>(point.x), static_cast<int>(2436 - point.y));
    }
};

TEST_F(GlobeDrawingTest, TheLocationAndQuestionGlobesShowLandSeaAndSelection) {
    engine::DisplayOptions options;
    options.headless = true;
    options.width = 1125;
    options.height = 2436;
    options.safeArea = {0, 0, 1125, 2436};
    options.background = engine::Color::White();
    std::string error;
    auto display = engine::Display::Create(options, &error);
    ASSERT_TRUE(display) << error;

    globe->UpdateRegionColorsToLevel(*Group("world")->LevelSeries()->GetLevel(1));
    engine::Vector2 paris = FacingPoint(48.85f, 2.35f);
    globe->SelectRegion(RegionOf("FR"));
    engine::Vector2 berlin, sea;
    ASSERT_TRUE(globe->ViewPointOf(GlobeContent::PointOn(52.5f, 13.4f), berlin));
    ASSERT_TRUE(globe->ViewPointOf(GlobeContent::PointOn(38, -25), sea));
    question->Show();
    question->UpdateRegionColorsToLevel(*Group("world")->LevelSeries()->GetLevel(1));
    question->ZoomInstant(RegionOf("BR")->zoomOutParameters);
    question->ChangeRegionAppearance(RegionOf("BR"), MapReferences::Instance().greenRegionAppearance, false);
    Step();
    ASSERT_TRUE(display->SaveScreenshot(Picture("globe-location-and-question.png")));

    engine::Color france = At(*display, paris), germany = At(*display, berlin), water = At(*display, sea);
    EXPECT_GT(france.r, 0.9f);
    EXPECT_GT(france.g, 0.9f);
    EXPECT_LT(france.b, 0.2f) << "selected: yellow";
    EXPECT_GT(germany.r, 0.9f);
    EXPECT_GT(germany.b, 0.8f) << "in the level: the ground colour";
    EXPECT_GT(water.b, water.r + 0.2f) << "the sea is blue";
    engine::Color frame = At(*display, {paris.x, 1218 + 320});  // above the globe, inside the map's frame
    EXPECT_NEAR(frame.r, 0.78f, 0.02f);
    EXPECT_NEAR(frame.b, 0.95f, 0.02f);

    // The question globe faces Brazil, green, in the middle of its view.
    auto corners = question->MapParent()->Transform().WorldCorners();
    engine::Color brazil = At(*display, (corners[0].XY() + corners[2].XY()) * 0.5f);
    EXPECT_LT(brazil.r, 0.2f);
    EXPECT_GT(brazil.g, 0.9f);
    EXPECT_LT(brazil.b, 0.2f);
}

}  // namespace
