// Reading map templates: the fixture's and the United States edition's read cleanly, and a
// damaged one reports every fault at once, the canvas on the root among them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "maps/MapTemplate.h"
#include "maps/UpdateOutlineThickness.h"

namespace {

// Give a relative path: joining an absolute one would drop the source folder.
std::filesystem::path Source(const std::string& path) { return std::filesystem::path(GEOQUIZ_SOURCE_DIR) / path; }

TEST(MapTemplateTest, TheShippedTemplatesReadAndBuild) {
    for (const char* folder : {"tests/fixtures/rich/templates/Map_Rich", "editions/usa/templates/Map_USA"}) {
        ContentErrors errors;
        // Read gives null on failure, so the ASSERT has to stop the test before the template is
        // used.
        auto mapTemplate = MapTemplate::Read(Source(folder), errors);
        ASSERT_TRUE(mapTemplate) << errors.Report();
        // Each template gets its own scene, made before Build creates objects, so the two trees
        // never stand side by side.
        engine::Scene scene;
        engine::Object* root = mapTemplate->Build(nullptr);
        EXPECT_EQ(root->Name(), mapTemplate->Name());
        ASSERT_NE(root->FindChild("Regions"), nullptr) << folder;
        ASSERT_NE(root->FindChild("Bounds"), nullptr) << folder;
        // The template names this object itself, under "parents" in map.json, and it may lie
        // deeper than a direct child.
        engine::Object* borders = root->FindDescendant(mapTemplate->BorderLinesParent());
        ASSERT_NE(borders, nullptr);
        EXPECT_NE(borders->GetComponent<UpdateOutlineThickness>(), nullptr);
        auto* image = root->FindChild("Regions")->Child(0)->Child(0)->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->GetSprite()->IsDecoded()) << "pictures are decoded when first used";
        EXPECT_EQ(root->Transform().Size(), mapTemplate->Size());
    }
}

TEST(MapTemplateTest, ADamagedTemplateReportsEveryFaultAtOnce) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("geoquiz-map-template-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each fault matches a message below: format 2, a Canvas on the root, Grey without a height, a
    // picture path that climbs out of the folder, a picture that is not there, and a red of 2. The
    // unnamed stream closes at the end of the statement, so the file is complete before Read opens
    // it.
    std::ofstream(folder / "map.json") << R"({"format": 2, "name": "Map_Bad", "pixelsPerUnit": 1, "size": [10, 10],
      "parents": {"backgroundGrey": "Grey", "borderLines": "Lines", "otherAlphaClip": null},
      "root": {"name": "Map_Bad", "x": 0, "y": 0, "width": 10, "height": 10, "components": ["Canvas"],
        "children": [{"name": "Grey", "x": 0, "y": 0, "width": 10},
                     {"name": "Lines", "x": 0, "y": 0, "width": 1, "height": 1, "image": "../../etc/passwd"},
                     {"name": "Regions", "x": 0, "y": 0, "width": 1, "height": 1, "image": "missing.png",
                      "color": [2, 0, 0, 1]}]}})";
    ContentErrors errors;
    EXPECT_EQ(MapTemplate::Read(folder, errors), nullptr);
    std::string report = errors.Report();
    // Finding all the messages in one report shows that reading goes on after the first fault.
    for (const char* fault : {"\"format\" must be 1", "remove the canvas and its UI ray caster", "Map_Bad/Grey: \"height\"",
                              "must lie inside the template folder", "missing.png does not exist", "\"color\" must be"})
        EXPECT_NE(report.find(fault), std::string::npos) << fault << " not in\n" << report;
    std::filesystem::remove_all(folder);
}

TEST(MapTemplateTest, ATreeNestedTooDeeplyIsAContentErrorNotACrash) {
    auto folder = std::filesystem::temp_directory_path() / ("geoquiz-map-deep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string nested;
    // Far beyond the 32 levels allowed: a reader that went down through them all by recursion
    // before checking could run out of stack.
    constexpr int Depth = 20000;
    for (int i = 0; i < Depth; ++i) nested += R"({"name": "N", "x": 0, "y": 0, "width": 1, "height": 1, "children": [)";
    nested += R"({"name": "Leaf", "x": 0, "y": 0, "width": 1, "height": 1})";
    // Closes every array and object opened above, so the text stays well-formed JSON and the depth
    // is what gets reported.
    for (int i = 0; i < Depth; ++i) nested += "]}";
    std::ofstream(folder / "map.json") << R"({"format": 1, "name": "Map_Deep", "pixelsPerUnit": 1, "size": [1, 1],
      "parents": {"backgroundGrey": "N", "borderLines": "N", "otherAlphaClip": null}, "root": )" << nested << "}";
    ContentErrors errors;
    EXPECT_EQ(MapTemplate::Read(folder, errors), nullptr);
    EXPECT_NE(errors.Report().find("nested deeper than 32 levels"), std::string::npos) << errors.Report();
    std::filesystem::remove_all(folder);
}

}  // namespace
