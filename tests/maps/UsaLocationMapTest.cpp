// The United States edition's location map drawn headless, as a player sees it during a
// find-on-map question after an answer: Texas yellow, California green, every other state
// inactive. The picture is written for people to look at and probed here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/CoreServices.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "maps/FlatMapController.h"
#include "maps/MapInstances.h"
#include "maps/MapReferences.h"
#include "platform/PreferenceStore.h"

namespace {

// Draws the map into a headless display, saves the picture and reads single pixels back to judge
// the colours. The order of the set-up matters: the frame and the map's holder go into
// MapReferences before InstantiateMap, the content is loaded before that call because the template
// comes from it, and the location map's controller is read from MapReferences afterwards. The
// preference store and MapReferences are shared by the whole process, so they are cleared at the
// end.
TEST(UsaLocationMapTest, OneRegionYellowOneGreenAndTheRestInactive) {
    engine::DisplayOptions options;
    options.headless = true;
    options.width = 1125;
    options.height = 2436;
    options.safeArea = {0, 0, 1125, 2436};
    options.background = engine::Color::White();
    std::string error;
    auto display = engine::Display::Create(options, &error);
    ASSERT_TRUE(display) << error;
    auto store = platform::PreferenceStore::InMemory();
    platform::PreferenceStore::SetCurrent(store.get());
    MapReferences::Reset();
    {
        // The inner block ends the lives of the core and then the scene before the references are
        // reset and the store is taken away below.
        engine::Scene scene;
        engine::Object* canvas = engine::Object::CreateRect("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::Object* mask = engine::Object::CreateRect("q_Locations_MapMask", canvas);
        // 679 by 399 map units at 1.65 make a frame of about 1120 by 658 pixels, which just fits
        // the screen's width of 1125.
        mask->Transform().SetSizeDelta({679 * 1.65f, 399 * 1.65f});
        // This pale blue shows wherever no region covers the frame, and the ocean probe below
        // looks for it.
        mask->AddComponent<engine::ui::Image>()->SetColor({0.78f, 0.87f, 0.95f, 1});
        mask->AddComponent<engine::ui::Mask>();
        MapReferences& refs = MapReferences::Instance();
        refs.mapMask = mask;
        refs.q_Locations_Map = engine::Object::CreateRect("q_Locations_Map", mask);

        CoreServices core;
        ContentErrors errors = core.Load(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "editions/usa");
        ASSERT_TRUE(errors.Empty()) << errors.Report();
        MapInstances::InstantiateMap(*core.regionsGenerator->map_Template, errors);
        ASSERT_TRUE(errors.Empty()) << errors.Report();
        auto* map = dynamic_cast<FlatMapController*>(refs.locationsMapController);
        map->Show();
        // Every region is made inactive first; run after the two calls below, this loop would
        // paint over Texas and California.
        for (auto& [code, region] : core.regionsGenerator->regionsDict)
            map->ChangeRegionAppearance(region, refs.inactiveRegionAppearance, false);
        map->ChangeRegionAppearance(core.regionsGenerator->regionsDict.at("TX"), refs.yellowRegionAppearance, false);
        map->ChangeRegionAppearance(core.regionsGenerator->regionsDict.at("CA"), refs.greenRegionAppearance, false);
        scene.Update(1.f / 30);

        // The variable lets a run choose where the picture is kept; without it the picture goes to
        // the system's temporary folder.
        const char* out = std::getenv("GEOQUIZ_SCREENSHOT_DIR");
        std::filesystem::path file = std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) /
                                     "usa-location-map.png";
        ASSERT_TRUE(display->SaveScreenshot(file));
        // Probes in pixels from the top-left: map point (x, y) is at 562.5 + 1.65 x, 1218 - 1.65 y.
        auto probe = [&](float x, float y) { return display->PixelAt(int(562.5f + 1.65f * x), int(1218 - 1.65f * y)); };
        // The ocean point lands on pixel (34, 904), inside the frame near its top left corner,
        // which starts at about (2, 889).
        engine::Color texas = probe(-19.6f, -109.25f), california = probe(-245, 20), kansas = probe(4.4f, 1.1f),
                      ocean = probe(-320, 190);
        EXPECT_GT(texas.r, 0.9f);
        EXPECT_GT(texas.g, 0.9f);
        EXPECT_LT(texas.b, 0.2f);
        EXPECT_LT(california.r, 0.2f);
        EXPECT_GT(california.g, 0.9f);
        // Red and blue nearly equal rule out the frame's colour, where they lie 0.17 apart, and
        // the upper bound of 0.85 below rules out the white background.
        EXPECT_NEAR(kansas.r, kansas.b, 0.05f) << "inactive states are grey";
        EXPECT_LT(kansas.r, 0.85f);
        EXPECT_GT(kansas.r, 0.6f);
        EXPECT_GT(ocean.b, ocean.r) << "the frame shows the ocean";
    }
    MapReferences::Reset();
    platform::PreferenceStore::SetCurrent(nullptr);
}

}  // namespace
