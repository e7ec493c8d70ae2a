// A region-selection page copied from its template: the copy's parts are its own, and giving it a
// group builds one block per region of the group.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "engine/ui/ScrollView.h"
#include "core/Topic.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/RegionBlock.h"
#include "platform/PreferenceStore.h"

namespace {

// Builds a small page template by hand, without loading an edition. Tests copy it with NewPage and
// then give the copy a group, which is the step that creates its blocks.
class RegionPage : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the game controller is created, so that it finds this test's in-memory store.
        platform::PreferenceStore::SetCurrent(store.get());
        game = engine::Object::Create("GameController")->AddComponent<GameController>();
        engine::Object* topics = engine::Object::Create("Topics");
        // The question and answer topics are chosen here, so both are in place before a page is
        // given its group.
        game->QuizSettings().QuestionTopic = topics->AddComponent<Topic>("name", 4, 0, false, "", "");
        game->QuizSettings().AnswerTopic = topics->AddComponent<Topic>("capitalName", 4, 1, false, "", "");
        for (Region* region : {&texas, &guam, &ohio}) region->regionType = &plain;

        // Given a page template like the scene's: a background, a viewport and the grid inside it
        pageTemplate = engine::Object::CreateRect("m3_Scroller_Page_Template");
        auto* option = pageTemplate->AddComponent<CustomRegionGroupMenuOption>();
        option->_backgroundImage = engine::Object::CreateRect("Background", pageTemplate)->AddComponent<engine::ui::Image>();
        option->_viewport = engine::Object::CreateRect("Viewport", pageTemplate);
        engine::Object* grid = engine::Object::CreateRect("Grid", option->_viewport);
        option->_gridLayoutGroup = grid->AddComponent<engine::ui::GridLayout>();
        option->regionBlocksParent = grid;
        // Created without a parent, so it lies outside the tree that is copied with a page, and
        // all copies refer to this one object.
        blockTemplate = engine::Object::CreateRect("m3_RegionBlock_Template");
        blockTemplate->AddComponent<RegionBlock>();
        // The template itself stays inactive, so blocks copied from it have to be switched on when
        // they are built.
        blockTemplate->SetActive(false);
        option->regionBlockTemplate = blockTemplate;
        pageTemplate->SetActive(false);
    }
    void TearDown() override { platform::PreferenceStore::SetCurrent(nullptr); }

    // The template is inactive, so the copy is switched on here. It has no parent and no group
    // yet.
    CustomRegionGroupMenuOption* NewPage() {
        engine::Object* page = engine::Object::Instantiate(*pageTemplate, nullptr);
        page->SetActive(true);
        return page->GetComponent<CustomRegionGroupMenuOption>();
    }

    engine::Scene scene;
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    GameController* game = nullptr;
    RegionType plain{false};
    Region texas{"TX"}, guam{"GU"}, ohio{"OH"};
    engine::Object* pageTemplate = nullptr;
    engine::Object* blockTemplate = nullptr;
};

// Copying redirects references to parts inside the template to the matching parts of the copy and
// leaves references to outside objects alone. If the grid reference still led to the template, a
// page's blocks would be built there.
TEST_F(RegionPage, ACopiedPagePointsAtItsOwnPartsAndSharesTheBlockTemplate) {
    CustomRegionGroupMenuOption* page = NewPage();
    engine::Object& object = page->GetObject();

    ASSERT_NE(&object, pageTemplate);
    // Children keep the order in which SetUp created them: the background is 0 and the viewport 1.
    EXPECT_EQ(&page->_backgroundImage->GetObject(), object.Child(0));
    EXPECT_EQ(page->_viewport, object.Child(1));
    EXPECT_EQ(page->regionBlocksParent, page->_viewport->Child(0));
    EXPECT_EQ(&page->_gridLayoutGroup->GetObject(), page->regionBlocksParent);
    EXPECT_EQ(page->regionBlockTemplate, blockTemplate) << "the block template lies outside the page";
    EXPECT_EQ(page->_scrollbar, nullptr);
    // No group, index -1 and zero questions together mark a page that hasn't been given its group.
    EXPECT_EQ(page->RegionGroup(), nullptr);
    EXPECT_EQ(page->PageIndex(), -1);
    EXPECT_EQ(page->NumberOfQuestions(), 0);
}

TEST_F(RegionPage, GivingAGroupBuildsOneBlockPerRegionInTheGroupsOrderOnce) {
    RegionGroup south("south", {&texas, &guam});
    // An index of 3 differs both from the -1 of an unfilled page and from 0, so the check below
    // proves that it was taken from the group.
    south.SetIndex(3);
    RegionGroup north("north", {&ohio});
    CustomRegionGroupMenuOption* page = NewPage();

    page->SetRegionGroup(&south);

    ASSERT_EQ(page->RegionBlocks().size(), 2u);
    EXPECT_EQ(page->regionBlocksParent->ChildCount(), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        RegionBlock* block = page->RegionBlocks()[i];
        EXPECT_EQ(block->Region(), south.Regions()[i]);
        EXPECT_EQ(block->RegionGroup, &south);
        EXPECT_EQ(block->GetObject().Parent(), page->regionBlocksParent);
        EXPECT_TRUE(block->GetObject().ActiveSelf());
    }
    // Guam is second in the group and so has block 1. Ohio belongs to the other group, and a
    // region without a block on this page gives null.
    EXPECT_EQ(page->GetRegionBlock(&guam), page->RegionBlocks()[1]);
    EXPECT_EQ(page->GetRegionBlock(&ohio), nullptr);
    EXPECT_EQ(page->PageIndex(), 3);
    EXPECT_EQ(page->NumberOfQuestions(), 2);
    EXPECT_EQ(blockTemplate->Parent(), nullptr) << "the template stays where it was";

    // When the page is given a group a second time it keeps the first
    page->SetRegionGroup(&north);
    // The groups differ in size, so replacing the first would leave 1 block and adding to it would
    // leave 3; only 2 shows that the second call changed nothing.
    EXPECT_EQ(page->RegionGroup(), &south);
    EXPECT_EQ(page->RegionBlocks().size(), 2u);
}

}  // namespace

namespace {

TEST_F(RegionPage, OnlyLongGridsScrollBackToTheirTop) {
    // A group of 11 resets only with several groups in the edition; 9 never; 13 always.
    auto* loader = engine::Object::Create("RegionsGenerator")->AddComponent<RegionsGenerator>();
    // Owns the regions for the whole loop, since the groups made below hold only plain pointers to
    // them.
    std::vector<std::unique_ptr<Region>> regions;
    for (int i = 0; i < 13; ++i) {
        const std::string n = std::to_string(i);
        regions.push_back(std::make_unique<Region>("R" + n));
    }
    auto groupOf = [&](int count) {
        std::vector<Region*> members;
        for (int i = 0; i < count; ++i) members.push_back(regions[static_cast<std::size_t>(i)].get());
        const std::string n = std::to_string(count);
        return std::make_unique<RegionGroup>("g" + n, members);
    };
    struct Case {
        int regions, groups;
        bool resets;
    } cases[] = {{11, 2, true}, {11, 1, false}, {9, 2, false}, {13, 1, true}};
    for (const Case& c : cases) {
        std::unique_ptr<RegionGroup> group = groupOf(c.regions);
        // Only the number of groups matters to the rule, so the same group is listed as often as
        // the case needs: {11, 2, true} enters it twice.
        loader->regionGroups.assign(static_cast<std::size_t>(c.groups), group.get());
        CustomRegionGroupMenuOption* page = NewPage();
        engine::Object* viewport = page->_viewport;
        page->_scrollView = viewport->AddComponent<engine::ui::ScrollView>();
        page->_scrollView->SetViewport(viewport);
        page->_scrollView->SetContent(page->regionBlocksParent);
        // Content 400 high in a viewport of 100 leaves 300 to scroll. Without such a range the top
        // and the bottom would be the same place.
        viewport->Transform().SetSizeDelta({100, 100});
        page->regionBlocksParent->Transform().SetSizeDelta({100, 400});
        page->SetRegionGroup(group.get());
        // Starts at the bottom, 0, after the blocks are built, so that a reset to the top, 1, can
        // be told from a page that was left alone.
        page->_scrollView->SetVerticalNormalizedPosition(0);
        page->ResetScrollerPosition();
        EXPECT_NEAR(page->_scrollView->VerticalNormalizedPosition(), c.resets ? 1.f : 0.f, 1e-4) << c.regions << " regions, " << c.groups << " groups";
        // Destruction is completed at the end of the frame, so the page is gone before its group
        // is freed at the end of this pass.
        engine::Object::Destroy(&page->GetObject());
        scene.EndFrame();
    }
    // The entries are plain pointers and the last group ended with the loop, so the list is
    // emptied before the objects are torn down.
    loader->regionGroups.clear();
}

TEST_F(RegionPage, EveryBuiltPageIsListedUntilItIsDestroyed) {
    RegionGroup group("all", {&texas, &ohio});
    // The list is static and shared by all pages, so the test compares with its size at the start
    // instead of assuming it is empty.
    std::size_t before = CustomRegionGroupMenuOption::RegionGroupMenuOptions().size();
    CustomRegionGroupMenuOption* page = NewPage();
    // Copying a page doesn't list it; it is entered, at the end, once it receives its group.
    EXPECT_EQ(CustomRegionGroupMenuOption::RegionGroupMenuOptions().size(), before);
    page->SetRegionGroup(&group);
    ASSERT_EQ(CustomRegionGroupMenuOption::RegionGroupMenuOptions().size(), before + 1);
    EXPECT_EQ(CustomRegionGroupMenuOption::RegionGroupMenuOptions().back(), page);
    engine::Object::Destroy(&page->GetObject());
        scene.EndFrame();
    EXPECT_EQ(CustomRegionGroupMenuOption::RegionGroupMenuOptions().size(), before);
}

}  // namespace
