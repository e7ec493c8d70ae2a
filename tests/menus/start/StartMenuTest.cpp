// The start menu's find-on-map preview: the arrow glides from its resting place and back while
// the menu is shown, and a glide cut short by hiding starts again from the resting place.
#include <gtest/gtest.h>

#include "menus/MenuTestScene.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"

namespace {

// Builds just enough of the start menu for the arrow to exist. The loader with its thumbnail path
// and the replaced InstantiateTemplate must be in place before InitializeTemplates runs.
struct StartMenuPreview : ::testing::Test {
    MenuTestScene scene;
    StartMenu* start = nullptr;
    engine::Object* arrow = nullptr;
    engine::Vector3 rest;

    void SetUp() override {
        start = scene.controller->StartMenu();
        auto* loader = engine::Object::Create("RegionsGenerator")->AddComponent<RegionsGenerator>();
        loader->mapThumbnail = "templates/M9_Fixture";
        // Ignores the path and builds the thumbnail in memory, so no template file is needed. The
        // arrow rests away from the origin, so a glide measured from zero instead of from the
        // resting place would be noticed.
        start->InstantiateTemplate = [](const std::filesystem::path&, engine::Object* parent) {
            engine::Object* thumbnail = engine::Object::CreateRect("Thumbnail", parent);
            engine::Object::CreateRect("Arrow", thumbnail)->Transform().SetAnchoredPosition({3, -60});
            return thumbnail;
        };
        StartMenu::SceneReferences references;
        references.findOnMapOption = engine::Object::CreateRect("FindOnMap", &start->GetObject());
        start->Configure(references);
        start->InitializeTemplates();
        arrow = start->FindOnMapArrow();
        ASSERT_NE(arrow, nullptr);
        // Taken as a local position after the templates are set up, since the tests compare local
        // positions and not the anchored one given above.
        rest = arrow->Transform().LocalPosition();
    }
    // The static pointer would otherwise outlast this scene's loader and be seen by the next test.
    ~StartMenuPreview() override { RegionsGenerator::Instance = nullptr; }

    engine::Vector3 Arrow() const { return arrow->Transform().LocalPosition(); }
};

TEST_F(StartMenuPreview, ArrowGlidesOutAndBackEachSecond) {
    // No frame has passed yet: the first step moves nothing.
    start->Show();
    EXPECT_EQ(Arrow().x, rest.x);
    // A full cycle takes 60 steps: 30 carry the arrow 15 units out on both axes, and 30 more bring
    // it back.
    scene.Step(30);
    EXPECT_NEAR(Arrow().x, rest.x + 15, 0.01f);
    EXPECT_NEAR(Arrow().y, rest.y + 15, 0.01f);
    scene.Step(30);
    EXPECT_NEAR(Arrow().x, rest.x, 0.01f);
    EXPECT_NEAR(Arrow().y, rest.y, 0.01f);
}

TEST_F(StartMenuPreview, HidingMidGlideStopsItAndShowingRestartsFromRest) {
    start->Show();
    scene.Step(14);
    engine::Vector3 halfWay = Arrow();
    EXPECT_GT(halfWay.x, rest.x + 5);

    start->Hide();
    scene.Step(10);
    // Compared exactly, because nothing may move the arrow while the menu is hidden.
    EXPECT_EQ(Arrow().x, halfWay.x);

    start->Show();
    // Unlike at the first Show, frames have already passed, so the glide may begin with this call.
    // Hence the small tolerance here, and 29 further steps instead of 30 to the far end.
    EXPECT_NEAR(Arrow().x, rest.x, 0.1f);
    scene.Step(29);
    EXPECT_NEAR(Arrow().x, rest.x + 15, 0.01f);
}

TEST(StartMenuCards, ExampleCardsWithoutShieldsSkipTheCityAndShieldCards) {
    MenuTestScene scene;
    StartMenu* start = scene.controller->StartMenu();
    engine::Object::Create("RegionsGenerator")->AddComponent<RegionsGenerator>();
    // A static flag, so it must be set before the menu is configured and reset at the end for
    // later tests.
    RegionsGenerator::containsShields = false;
    engine::Object* root = &start->GetObject();
    StartMenu::SceneReferences r;
    r.multipleChoiceParent = engine::Object::CreateRect("Cards", root);
    r.multipleChoiceStaticQuestionMark = engine::Object::CreateRect("StaticQuestionMark", root);
    // Starts hidden, so that its being active after Configure is the menu's doing.
    r.multipleChoiceStaticQuestionMark->SetActive(false);
    for (engine::Object** card : {&r.multipleChoiceMap, &r.multipleChoiceRegionName, &r.multipleChoiceFlags, &r.multipleChoiceCityName,
                                  &r.multipleChoiceShields, &r.multipleChoiceQuestionMark})
        *card = engine::Object::CreateRect("Card", r.multipleChoiceParent);
    start->Configure(r);
    EXPECT_FALSE(r.multipleChoiceParent->ActiveSelf());
    EXPECT_TRUE(r.multipleChoiceStaticQuestionMark->ActiveSelf());

    start->InitializeTemplates();
    // Vector comparison includes the order, so the question mark has to come last as well as the
    // two cards being left out.
    std::vector<engine::Object*> expected{r.multipleChoiceMap, r.multipleChoiceRegionName, r.multipleChoiceFlags,
                                          r.multipleChoiceQuestionMark};
    EXPECT_EQ(start->MultipleChoiceObjects(), expected);
    EXPECT_FALSE(r.multipleChoiceCityName->ActiveSelf());
    EXPECT_FALSE(r.multipleChoiceShields->ActiveSelf());
    // The checks above are EXPECTs, which do not leave the test on failure, so these resets are
    // reached even then.
    RegionsGenerator::ResetEditionFlags();
    RegionsGenerator::Instance = nullptr;
}

}  // namespace
