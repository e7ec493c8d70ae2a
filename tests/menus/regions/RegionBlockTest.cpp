// Region blocks and the region selection menu's count and answer row, on a small hand-made world:
// two regions (one a country part), a page of all regions and a continent page.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "engine/Object.h"
#include "core/RegionsGenerator.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "quiz/CustomLevel.h"
#include "quiz/Score.h"
#include "ui/ScrollSnapRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/RegionBlock.h"
#include "menus/SelectRegionsMenu.h"
#include "platform/PreferenceStore.h"

namespace {

// Texas belongs to both groups and Guam only to the group of all regions, so one region can be
// watched on two pages at once. Each test gets a new in-memory store, which means that a region
// has no stored choice until the test toggles it.
class RegionWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store.get());
        game = engine::Object::Create("GameController")->AddComponent<GameController>();
        engine::Object* topics = engine::Object::Create("Topics");
        name = topics->AddComponent<Topic>("name", 4, 0, false, "", "");
        capital = topics->AddComponent<Topic>("capitalName", 4, 1, false, "", "");
        flag = topics->AddComponent<Topic>("flagImg", 4, 2, false, "", "");
        UsePair(name, capital);
        texas.regionType = &plain;
        guam.regionType = &countryPart;
        all = std::make_unique<RegionGroup>("all", std::vector<Region*>{&texas, &guam});
        // This flag decides the form of the selection key: blocks of such a group append ":1",
        // those of other groups do not.
        all->SetIsAllRegions(true);
        south = std::make_unique<RegionGroup>("south", std::vector<Region*>{&texas});
        south->SetIsAllRegions(false);
    }
    // The store dies with the fixture, after this call, so the global pointer must not keep its
    // address.
    void TearDown() override { platform::PreferenceStore::SetCurrent(nullptr); }

    // Changes the pair in the shared quiz settings. Existing blocks pick the change up at their
    // next query, because they build their key from the current pair each time.
    void UsePair(Topic* question, Topic* answer) {
        game->QuizSettings().QuestionTopic = question;
        game->QuizSettings().AnswerTopic = answer;
    }

    // SetRegion comes last because it also paints the block: tests read colours, text and position
    // straight after this call. The image, the texts and the group that forms the selection key
    // must be in place by then. Group and region may both be null, as when the menu fixture makes
    // its block template.
    RegionBlock* MakeBlock(RegionGroup* group, Region* region) {
        engine::Object* object = engine::Object::CreateRect("m3_RegionBlock");
        auto* block = object->AddComponent<RegionBlock>();
        block->buttonImage = object->AddComponent<engine::ui::Image>();
        block->abbrText = engine::Object::CreateRect("Code", object)->AddComponent<engine::ui::Text>();
        block->highScoreText = engine::Object::CreateRect("Score", object)->AddComponent<engine::ui::Text>();
        block->silhouetteAdjuster = engine::Object::CreateRect("Adjuster", object);
        block->RegionGroup = group;
        block->SetRegion(region);
        return block;
    }

    engine::Scene scene;
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    GameController* game = nullptr;
    Topic *name = nullptr, *capital = nullptr, *flag = nullptr;
    RegionType plain{false};
    RegionType countryPart{true};
    Region texas{"TX"};
    Region guam{"GU"};
    std::unique_ptr<RegionGroup> all, south;
};

// With an empty store the region type decides: Texas starts selected, Guam as a country part does
// not. The key is made of question topic, answer topic, region code and a fixed word, plus the
// suffix for the group of all regions.
TEST_F(RegionWorld, NeverToggledRegionsAreSelectedExceptCountryParts) {
    RegionBlock* state = MakeBlock(all.get(), &texas);
    RegionBlock* part = MakeBlock(all.get(), &guam);

    EXPECT_EQ(state->IsSelectedKey(), "name:capitalName:TX:SetActive:1");
    EXPECT_TRUE(state->IsSelected());
    EXPECT_FALSE(part->IsSelected());
    // An unselected block shows its code in faded ink, a selected one in plain black.
    EXPECT_EQ(part->abbrText->GetColor().a, RegionBlock::FadedInk.a);
    EXPECT_EQ(state->abbrText->GetColor(), engine::Color::Black());
}

TEST_F(RegionWorld, TogglingOnTheAllRegionsPageLeavesTheContinentPageAlone) {
    RegionBlock* onAll = MakeBlock(all.get(), &texas);
    RegionBlock* onSouth = MakeBlock(south.get(), &texas);

    onAll->SetIsSelected(false);

    EXPECT_FALSE(onAll->IsSelected());
    EXPECT_TRUE(onSouth->IsSelected());
    // Without the ":1" suffix this is a different key, so the choice made on the other page cannot
    // reach this block.
    EXPECT_EQ(onSouth->IsSelectedKey(), "name:capitalName:TX:SetActive");
    // The fallback -1 tells a stored 0 apart from a missing entry.
    EXPECT_EQ(store->GetInt("name:capitalName:TX:SetActive:1", -1), 0);
    EXPECT_FALSE(store->HasKey("name:capitalName:TX:SetActive"));
    EXPECT_FLOAT_EQ(onAll->buttonImage->GetColor().a, 0.2f);
}

// Switching to another topic pair leads to a key that was never written, so Texas is selected by
// default. Switching back finds the stored 0 again.
TEST_F(RegionWorld, SelectionIsKeptPerTopicPair) {
    RegionBlock* block = MakeBlock(all.get(), &texas);
    block->SetIsSelected(false);

    UsePair(flag, name);
    EXPECT_TRUE(block->IsSelected());
    UsePair(name, capital);
    EXPECT_FALSE(block->IsSelected());
}

// Texas is already selected by default, so setting it to true changes nothing and the default
// stays unstored.
TEST_F(RegionWorld, SettingTheCurrentValueWritesNothing) {
    RegionBlock* block = MakeBlock(all.get(), &texas);
    block->SetIsSelected(true);
    EXPECT_FALSE(store->HasKey(block->IsSelectedKey()));
}

TEST_F(RegionWorld, ResultLineFollowsTheStoredFraction) {
    // Loads the region's score for this pair while the store is still empty, so the block starts
    // without a result.
    texas.ReplaceRegionScore(name, capital);
    RegionBlock* fresh = MakeBlock(all.get(), &texas);
    EXPECT_EQ(fresh->highScoreText->GetText(), "");
    // With no result line the silhouette sits 20 lower. Once a percentage is shown it returns to
    // 0.
    EXPECT_EQ(fresh->silhouetteAdjuster->Transform().LocalPosition().y, -20);
    // The alpha of the button colour carries the selection state, so it is set to 1 here and only
    // the hue is compared.
    EXPECT_EQ(fresh->buttonImage->GetColor().WithAlpha(1), GameColor::Inactive);

    store->SetString("name:capitalName:TX:Ans", "1:0:1:");
    // Two of the three stored answers are right, and 2/3 is about 0.667, which the block rounds to
    // 67 %.
    store->SetFloat("name:capitalName:TX:Ans~float", 2.f / 3.f);
    // The block shows the score held by the region, not the store directly. The region has to take
    // in the new values before UpdateAppearance can show them.
    texas.ReplaceRegionScore(name, capital);
    fresh->UpdateAppearance();
    EXPECT_EQ(fresh->highScoreText->GetText(), "<sprite=0> 67 %");
    EXPECT_EQ(fresh->silhouetteAdjuster->Transform().LocalPosition().y, 0);
}

// Adds a configured menu with one page for the group of all regions. Its blocks follow the group's
// order, so index 0 is Texas and index 1 is Guam, and only Texas starts selected.
class RegionMenu : public RegionWorld {
protected:
    void SetUp() override {
        // The base must run first, because the page built below needs its group, its topics and
        // the current store.
        RegionWorld::SetUp();
        engine::Object* object = engine::Object::CreateRect("SelectRegionsMenu");
        menu = object->AddComponent<SelectRegionsMenu>();
        SelectRegionsMenu::SceneReferences references;
        references.questionNumText = engine::Object::CreateRect("m3_QuestionNum_Text", object)->AddComponent<engine::ui::Text>();
        references.infoScoreText = engine::Object::CreateRect("Percent", object)->AddComponent<engine::ui::Text>();
        references.infoRect = engine::Object::CreateRect("Body", object);
        // The starting height of 1500 is the figure from which the small panel's height is checked
        // later.
        references.infoRect->Transform().SetSizeDelta({1000, 1500});
        references.progressBar = engine::Object::CreateRect("Row", object);
        for (int i = 0; i < 10; ++i) {
            engine::Object* box = engine::Object::CreateRect("Box", references.progressBar);
            box->AddComponent<engine::ui::Image>();
            // The symbol must be the first child of its box, since the tests reach it through
            // Child(0).
            engine::Object::CreateRect("Symbol", box)->AddComponent<engine::ui::Image>();
            references.progressBarBoxes.push_back(box);
        }
        menu->Configure(references);
        engine::Object* pageObject = engine::Object::CreateRect("m3_RegionGroupPage_all");
        page = pageObject->AddComponent<CustomRegionGroupMenuOption>();
        page->regionBlocksParent = engine::Object::CreateRect("Grid", pageObject);
        // A block without group or region serves as the template. SetRegionGroup below copies it
        // once for each region, so it has to be assigned before that call.
        page->regionBlockTemplate = &MakeBlock(nullptr, nullptr)->GetObject();
        page->regionBlockTemplate->SetActive(false);
        page->SetRegionGroup(all.get());
        menu->RegionGroupMenuOptions.push_back(page);
        questionNum = references.questionNumText;
        // Keeps a copy so that a test can add further references and pass the whole set to
        // Configure again.
        references_ = references;
    }

    SelectRegionsMenu* menu = nullptr;
    CustomRegionGroupMenuOption* page = nullptr;
    engine::ui::Text* questionNum = nullptr;
    SelectRegionsMenu::SceneReferences references_;
};

// The count follows the selected blocks: 1 at the start with Texas alone, 0 after Texas is
// switched off, and 2 once both are on. Only exactly one takes the singular.
TEST_F(RegionMenu, QuestionCountUsesTheSingularForOneAndThePluralForNone) {
    menu->SetQuestionNumText(-1, -1, -1);
    EXPECT_EQ(questionNum->GetText(), "1 question");

    page->RegionBlocks()[0]->SetIsSelected(false);
    menu->SetQuestionNumText(-1, -1, -1);
    EXPECT_EQ(questionNum->GetText(), "0 questions");

    page->RegionBlocks()[0]->SetIsSelected(true);
    page->RegionBlocks()[1]->SetIsSelected(true);
    menu->SetQuestionNumText(-1, -1, -1);
    EXPECT_EQ(questionNum->GetText(), "2 questions");
}

// Texas is still selected and would count as 1, but a single block without a region makes the
// whole page count 0.
TEST_F(RegionMenu, APageWithABlockWithoutRegionCountsNoQuestions) {
    page->RegionBlocks()[1]->SetRegion(nullptr);
    EXPECT_EQ(page->NumberOfQuestions(), 0);
}

// A stored 1 paints its box light green and a 0 light red. Six answers fill boxes 0 to 5, and the
// other four keep the background colour with their symbols switched off.
TEST_F(RegionMenu, SixStoredAnswersFillSixBoxesNewestFirst) {
    store->SetString("name:capitalName:TX:Ans", "1:0:1:1:0:1:");
    menu->UpdateProgressBar(texas);

    const engine::Color expected[] = {GameColor::LightGreen, GameColor::LightRed, GameColor::LightGreen,
                                      GameColor::LightGreen, GameColor::LightRed, GameColor::LightGreen};
    for (int j = 0; j < 10; ++j) {
        auto* box = references_.progressBarBoxes[j]->GetComponent<engine::ui::Image>();
        auto* symbol = references_.progressBarBoxes[j]->Child(0)->GetComponent<engine::ui::Image>();
        if (j < 6) {
            EXPECT_EQ(box->GetColor(), expected[j]) << "box " << j;
            EXPECT_TRUE(symbol->Enabled()) << "box " << j;
        } else {
            EXPECT_EQ(box->GetColor(), GameColor::Background) << "box " << j;
            EXPECT_FALSE(symbol->Enabled()) << "box " << j;
        }
    }
    EXPECT_TRUE(references_.progressBar->ActiveSelf());
}

// Guam has no stored answers, so the row and the percentage are hidden and the panel shrinks by
// 390, from 1500 to 1110.
TEST_F(RegionMenu, NoHistoryGivesTheSmallPanelWithoutRow) {
    menu->UpdateProgressBar(guam);
    EXPECT_FALSE(references_.progressBar->ActiveSelf());
    EXPECT_FALSE(references_.infoScoreText->GetObject().ActiveSelf());
    EXPECT_EQ(references_.infoRect->Transform().SizeDelta().y, 1500 - 390);
}

// The page being left and the one being entered are shown. If the next index is out of range, the
// previous page and its existing neighbour are shown instead: going from 0 to -1 shows pages 0 and
// 1, going from 2 to 5 shows pages 1 and 2.
TEST_F(RegionMenu, OnlyThePagesBesideTheViewAreDrawnAndTouchable) {
    // Given three pages, each drawn inside the menu's canvas
    menu->RegionGroupMenuOptions.clear();
    std::vector<engine::ui::CanvasGroup*> groups;
    for (int i = 0; i < 3; ++i) {
        engine::Object* extra = engine::Object::CreateRect("Page" + std::to_string(i));
        groups.push_back(extra->AddComponent<engine::ui::CanvasGroup>());
        menu->RegionGroupMenuOptions.push_back(extra->AddComponent<CustomRegionGroupMenuOption>());
    }
    struct Case {
        int previous, next;
        bool shown[3];
    } cases[] = {{0, 1, {true, true, false}}, {1, 2, {false, true, true}}, {0, -1, {true, true, false}}, {2, 5, {false, true, true}}};
    for (const Case& c : cases) {
        menu->UpdateOptionVisibility(c.previous, c.next, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(groups[i]->Alpha(), c.shown[i] ? 1.f : 0.f) << c.previous << "," << c.next << " page " << i;
            // Visibility and touch must change together, otherwise an invisible page could still
            // catch taps.
            EXPECT_EQ(groups[i]->BlocksRaycasts(), c.shown[i]) << c.previous << "," << c.next << " page " << i;
        }
    }
    // When the menu hides every page goes
    menu->ResetOptionVisibility();
    for (auto* group : groups) EXPECT_EQ(group->Alpha(), 0.f);
}

TEST_F(RegionMenu, TheBackContentsComeBackWhenThePanelCloses) {
    // Given a faded title, start button and count
    auto* title = engine::Object::CreateRect("Title")->AddComponent<engine::ui::Text>();
    auto* arrow = engine::Object::CreateRect("Arrow")->AddComponent<engine::ui::Image>();
    // Everything starts fully transparent, so an alpha of 1 at the end can only come from the
    // reset.
    title->SetColor({0, 0, 0, 0});
    arrow->SetColor({0, 0, 0, 0});
    questionNum->SetColor({1, 1, 1, 0});
    references_.titleText = title;
    references_.leftArrow = &arrow->GetObject();
    // The title and the arrow were not among the references given in SetUp, so the menu has to be
    // configured again to know them.
    menu->Configure(references_);
    // When the panel is closed
    menu->ResetMoreInfo();
    // Then they are opaque again and the pages scroll
    EXPECT_EQ(title->GetColor().a, 1);
    EXPECT_EQ(arrow->GetColor().a, 1);
    EXPECT_EQ(questionNum->GetColor().a, 1);
    EXPECT_FALSE(menu->IsShowingMoreInfo());
}

// The panel shifts to -30 only when the pages stand still and the regions scroll. The other three
// combinations leave it at 0.
TEST_F(RegionMenu, ThePagesPanelMovesAsideOnlyForOneScrollingGroup) {
    // The loader is not handed to the menu. It only has to exist in the scene for the menu to read
    // its two flags.
    auto* loader = engine::Object::Create("RegionsGenerator")->AddComponent<RegionsGenerator>();
    struct Case {
        bool pagesScroll, regionsScroll;
        float x;
    } cases[] = {{false, true, -30}, {true, true, 0}, {false, false, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        // A new panel for each case keeps the shift of the first case from carrying over into the
        // next.
        references_.scrollerPanel = engine::Object::CreateRect("m3_Scroller_SelectRegions_Panel");
        menu->Configure(references_);
        loader->isMenuThreeScrollable = c.pagesScroll;
        loader->isMenuThreeRegionScrollable = c.regionsScroll;
        menu->RepositionPanel();
        EXPECT_EQ(references_.scrollerPanel->Transform().LocalPosition().x, c.x) << c.pagesScroll << c.regionsScroll;
    }
}

TEST_F(RegionMenu, ABlockIsNamedAfterItsRegionSoScriptsCanTapIt) {
    EXPECT_EQ(page->RegionBlocks()[0]->GetObject().Name(), "m3_RegionBlock_TX");
    // The name must follow a later change of region too, not just the first assignment.
    page->RegionBlocks()[0]->SetRegion(&guam);
    EXPECT_EQ(page->RegionBlocks()[0]->GetObject().Name(), "m3_RegionBlock_GU");
}

TEST_F(RegionMenu, WithOneGroupThePagesNeverScrollEvenAfterACardCloses) {
    // Given a single page in a paging view
    engine::Object* scrollerObject = engine::Object::CreateRect("m3_Scroller_SelectRegions");
    auto* view = scrollerObject->AddComponent<engine::ui::ScrollView>();
    view->SetContent(engine::Object::CreateRect("m3_Scroller_SelectRegions_Panel", scrollerObject));
    auto* snap = scrollerObject->AddComponent<ScrollSnapRect>();
    // Called by hand, because this test runs no frames that could trigger it.
    snap->DelayedStart();
    references_.scroller = snap;
    menu->Configure(references_);
    // When the menu is entered, a card opens and closes
    menu->EnableHorizontalScrollView(true);
    // Closing a card normally gives the scrolling back. This is the step that could switch the
    // view on again although there is just one page.
    menu->SetIsShowingMoreInfo(true);
    menu->SetIsShowingMoreInfo(false);
    // Then neither the view nor the paging moves
    EXPECT_FALSE(view->Enabled());
    EXPECT_FALSE(snap->Enabled());
}

TEST_F(RegionMenu, WithOneGroupTheBestCustomRunShowsInTheMenusSharedBox) {
    // Given the menu's shared box: trophy, score, time
    engine::Object* box = engine::Object::CreateRect("m3_HighScore");
    engine::Object::CreateRect("Trophy", box)->AddComponent<engine::ui::Image>();
    auto* score = engine::Object::CreateRect("Score", box)->AddComponent<engine::ui::Text>();
    auto* time = engine::Object::CreateRect("Time", box)->AddComponent<engine::ui::Text>();
    game->m3_HighScore = box;
    engine::Object* own = engine::Object::CreateRect("OwnBox");
    // The page gets a box of its own as well, so the test can show that this one stays hidden
    // whether or not a run is stored.
    page->_highScoreObject = own;

    page->UpdateHighScore();
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_FALSE(own->ActiveSelf());

    // Three right and one wrong answer give 3/4, and 71 seconds are shown as 1:11. The key is
    // formed from the topic pair and the group, so the page finds the run only under the same
    // pair.
    Score(3, 1, 71).Save(CustomLevel::GetHighScoreKey(game->QuizSettings(), all.get()));
    page->UpdateHighScore();
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(score->GetText(), "<sprite=0>3/4");
    EXPECT_EQ(time->GetText(), "1:11");
    EXPECT_FALSE(own->ActiveSelf());

    // Another topic pair has its own best run.
    UsePair(capital, name);
    page->UpdateHighScore();
    EXPECT_FALSE(box->ActiveSelf());
    // The box is shared, so the old text is cleared as well as hidden and cannot reappear for a
    // pair without a run.
    EXPECT_EQ(score->GetText(), "");
}

// The call alone is not enough: with an event system present but no selected object, the request
// is ignored. The sprite is a real one of 2 by 2 pixels with 4 bytes each, hence 16 bytes, so a
// missing picture cannot be the reason.
TEST_F(RegionMenu, APictureEnlargesOnlyForAPressTheInterfaceRegistered) {
    // Given the picture layer and a pressed-element register with nothing selected
    engine::Object* layer = engine::Object::CreateRect("m3_ImageEnlarge_Canvas");
    references_.imageEnlargeCanvas = layer->AddComponent<engine::ui::Canvas>();
    // Off from the start, so the final check shows that the click did not switch it on.
    references_.imageEnlargeCanvas->SetEnabled(false);
    menu->Configure(references_);
    engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    ASSERT_EQ(engine::ui::EventSystem::Current()->CurrentSelectedObject(), nullptr);
    // When a flag is asked to enlarge
    menu->ClickEnlargeImage(engine::Sprite::FromPixels(2, 2, std::vector<std::uint8_t>(16, 255), "flag"));
    // Then the layer stays off
    EXPECT_FALSE(references_.imageEnlargeCanvas->Enabled());
}

}  // namespace
