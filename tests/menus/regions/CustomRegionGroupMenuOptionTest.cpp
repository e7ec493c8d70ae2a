// A region-selection page copied from its template: the copy's parts are its own, and giving it a
// group builds one block per region of the group.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/RegionBlock.h"
#include "platform/PreferenceStore.h"

namespace {

class RegionPage : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store.get());
        game = engine::Object::Create("GameController")->AddComponent<GameController>();
        engine::Object* topics = engine::Object::Create("Topics");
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
        blockTemplate = engine::Object::CreateRect("m3_RegionBlock_Template");
        blockTemplate->AddComponent<RegionBlock>();
        blockTemplate->SetActive(false);
        option->regionBlockTemplate = blockTemplate;
        pageTemplate->SetActive(false);
    }
    void TearDown() override { platform::PreferenceStore::SetCurrent(nullptr); }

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

TEST_F(RegionPage, ACopiedPagePointsAtItsOwnPartsAndSharesTheBlockTemplate) {
    CustomRegionGroupMenuOption* page = NewPage();
    engine::Object& object = page->GetObject();

    ASSERT_NE(&object, pageTemplate);
    EXPECT_EQ(&page->_backgroundImage->GetObject(), object.Child(0));
    EXPECT_EQ(page->_viewport, object.Child(1));
    EXPECT_EQ(page->regionBlocksParent, page->_viewport->Child(0));
    EXPECT_EQ(&page->_gridLayoutGroup->GetObject(), page->regionBlocksParent);
    EXPECT_EQ(page->regionBlockTemplate, blockTemplate) << "the block template lies outside the page";
    EXPECT_EQ(page->_scrollbar, nullptr);
    EXPECT_EQ(page->RegionGroup(), nullptr);
    EXPECT_EQ(page->PageIndex(), -1);
    EXPECT_EQ(page->NumberOfQuestions(), 0);
}

TEST_F(RegionPage, GivingAGroupBuildsOneBlockPerRegionInTheGroupsOrderOnce) {
    RegionGroup south("south", {&texas, &guam});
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
    EXPECT_EQ(page->GetRegionBlock(&guam), page->RegionBlocks()[1]);
    EXPECT_EQ(page->GetRegionBlock(&ohio), nullptr);
    EXPECT_EQ(page->PageIndex(), 3);
    EXPECT_EQ(page->NumberOfQuestions(), 2);
    EXPECT_EQ(blockTemplate->Parent(), nullptr) << "the template stays where it was";

    // When the page is given a group a second time it keeps the first
    page->SetRegionGroup(&north);
    EXPECT_EQ(page->RegionGroup(), &south);
    EXPECT_EQ(page->RegionBlocks().size(), 2u);
}

}  // namespace
