/*
 * Checks which blocks of a progress bar show around the current level, how they look, and that the
 * pulse of the current block ends when its menu hides. BarWorld hangs a small object tree under
 * the standard topic menu of a FlowWorld and lets the bar make its blocks from a template. The
 * tests then call UpdateAppearance on the blocks themselves, with a level limit and the number of
 * levels, and read back activity, colours and transforms. Time passes only when a test steps the
 * world.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/SelectStandardTopicMenu.h"
#include "quiz/LevelSeries.h"
#include "quiz/ProgressBar.h"
#include "quiz/ProgressBlock.h"

namespace {

// A bar of eight blocks on the standard topic menu, the template laid out as a scene would.
struct BarWorld {
    BarWorld() {
        engine::Object* menuObject = &world.menus->SelectStandardTopicMenu()->GetObject();
        engine::Object* barObject = engine::Object::CreateRect("ProgressBar", menuObject);
        barObject->AddComponent<engine::ui::Canvas>();
        bar = barObject->AddComponent<ProgressBar>();

        engine::Object* block = engine::Object::CreateRect("Block", barObject);
        auto* background = block->AddComponent<engine::ui::Image>();
        engine::Object* number = engine::Object::CreateRect("Number", block);
        auto* text = number->AddComponent<engine::ui::Text>();
        engine::Object* picture = engine::Object::CreateRect("Picture", block);
        auto* image = picture->AddComponent<engine::ui::Image>();
        auto* prototype = block->AddComponent<ProgressBlock>();
        prototype->backgroundImage = background;
        prototype->levelNumberText = text;
        prototype->image = image;
        block->SetActive(false);
        bar->blockTemplate = block;
        bar->Initalize(8, world.menus->SelectStandardTopicMenu());
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (ProgressBlock* b : bar->Blocks())
            if (b->GetObject().ActiveSelf()) shown.push_back(b->LevelNumber());
        return shown;
    }
    // Takes a level number from 1 to 8, so Block(1) is Blocks()[0]. There is no range check, and
    // it relies on the blocks being in level order, which the first test verifies.
    ProgressBlock* Block(int n) const { return bar->Blocks()[static_cast<std::size_t>(n - 1)]; }

    FlowWorld world{24};
    ProgressBar* bar = nullptr;
};

}  // namespace

TEST(ProgressBar, FiveBlocksShowAroundTheCurrentLevel) {
    struct Case {
        int limit;
        std::vector<int> shown;
        int pulsing;
    };
    // The window of five is centred on the limit and pushed back inside 1 to 8. Limit 4 gives 4 -
    // 2 = 2 to 4 + 2 = 6; limit 7 would reach 9, so it becomes 4 to 8. Limit 9 is one past the
    // last level, a completed series, and block 8 still pulses.
    for (const Case& c : {Case{1, {1, 2, 3, 4, 5}, 1}, Case{4, {2, 3, 4, 5, 6}, 4}, Case{7, {4, 5, 6, 7, 8}, 7},
                          Case{8, {4, 5, 6, 7, 8}, 8}, Case{9, {4, 5, 6, 7, 8}, 8}}) {
        SCOPED_TRACE("limit " + std::to_string(c.limit));
        BarWorld given;
        ASSERT_EQ(given.bar->Blocks().size(), 8u);
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(given.Block(n)->LevelNumber(), n) << "left to right by level";

        for (ProgressBlock* block : given.bar->Blocks()) block->UpdateAppearance(c.limit, 8);
        EXPECT_EQ(given.Shown(), c.shown);
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(given.Block(n)->IsEmphasized(), n == c.pulsing) << "block " << n;
        if (c.limit == 9) {
            EXPECT_EQ(given.Block(8)->image->GetColor(), engine::Color(1, 1, 0, 1)) << "the gold star of a completed series";
            EXPECT_EQ(given.Block(8)->backgroundImage->GetColor(), ProgressBlock::Yellow);
        }
        if (c.limit == 4) {
            EXPECT_TRUE(given.Block(3)->image->GetObject().ActiveSelf()) << "a trophy for a passed level";
            EXPECT_FALSE(given.Block(3)->levelNumberText->GetObject().ActiveSelf());
            EXPECT_EQ(given.Block(5)->levelNumberText->GetColor(), given.Block(5)->fifthFadedBlack) << "locked";
        }
    }
}

TEST(ProgressBar, HidingItsMenuStopsThePulseWithinAFrameAndRestoresTheBlock) {
    BarWorld given;
    Menu* menu = given.world.menus->SelectStandardTopicMenu();
    menu->Show();
    EXPECT_TRUE(given.bar->GetComponent<engine::ui::Canvas>()->Enabled());
    for (ProgressBlock* block : given.bar->Blocks()) block->UpdateAppearance(3, 8);
    // 0.6 s is 18 frames, enough for the pulse to have moved the number's scale off 1.
    given.world.StepSeconds(0.6f);
    engine::Object& number = given.Block(3)->levelNumberText->GetObject();
    EXPECT_NE(number.Transform().LocalScale().x, 1) << "pulsing";

    menu->Hide();
    EXPECT_FALSE(given.bar->GetComponent<engine::ui::Canvas>()->Enabled());
    // The canvas is already off when Hide returns, but the block gets one more frame to end its
    // pulse and put its scale, angle and colour back.
    given.world.Step();
    EXPECT_FALSE(given.Block(3)->IsEmphasisRunning());
    EXPECT_EQ(number.Transform().LocalScale().x, 1);
    EXPECT_NEAR(number.Transform().LocalEulerAngles().z, 0, 1e-4);
    EXPECT_EQ(given.Block(3)->backgroundImage->GetColor(), given.Block(3)->currentLevelColor1);
    EXPECT_EQ(given.Block(3)->backgroundImage->GetObject().Transform().LocalScale().x, 1);
}
