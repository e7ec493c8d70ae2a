/*
 * Runs the level menu under a real menu controller, frame by frame, and checks which levels are
 * locked, which page opens and how a level-up is shown. SetUp loads the edition, waits for the
 * start menu and then chooses the quiz, topics and region group on which the level series and the
 * key of its stored limit depend. A test stores a limit first, opens the menu next and steps until
 * the controller takes clicks before it judges the outcome. Device info and the current preference
 * store are shared by the whole process, so TearDown restores the one and detaches the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ContentError.h"
#include "core/CoreServices.h"
#include "core/Edition.h"
#include "core/GameController.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/TopicController.h"
#include "core/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/AttributionMenu.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectDifficultyMenuOption.h"
#include "menus/SelectLanguageMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "quiz/IQuiz.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"
#include "scene/DifficultyMenuScene.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SymbolButton.h"

namespace {

// Stands for the find-on-map quiz: only its identifier and the level it plays matter here.
class PlayedQuiz : public IQuiz {
public:
    const std::string& Id() const override { return _id; }
    ILevel* SelectedLevel() const override { return level; }
    ILevel* level = nullptr;

private:
    std::string _id = "Locations";
};

// The United States edition loaded by the menu controller, with the level menu's real scene and
// every other menu empty; a find-on-map standard game of all regions is chosen.
class LevelMenu : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 30.f;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::Reset();
        engine::Input::Reset();
        // Copied before the product name is overwritten below, so that TearDown can put the whole
        // record back for the tests that follow.
        _device = platform::DeviceInfo::Current();
        // Set before the services are created, so that limits and settings are read from this
        // test's own in-memory store.
        platform::PreferenceStore::SetCurrent(_store.get());
        _scene = std::make_unique<engine::Scene>();
        core = std::make_unique<CoreServices>();
        ContentErrors errors;
        Edition edition = Edition::Read(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "editions" / "usa", errors);
        ASSERT_TRUE(errors.Empty()) << errors.Report();
        platform::DeviceInfo::Current().productName = edition.productName;
        core->regionsGenerator->UseEdition(edition);

        MenuController::SceneReferences r;
        r.startMenu = Add<StartMenu>("StartMenu", false, true);
        r.selectStandardTopicMenu = Add<SelectStandardTopicMenu>("SelectStandardTopicMenu", true, true);
        r.selectCustomTopicMenu = Add<SelectCustomTopicMenu>("SelectCustomTopicMenu", true, true);
        r.selectRegionGroupMenu = Add<SelectRegionGroupMenu>("SelectRegionGroupMenu", true, true);
        r.selectDifficultyMenu = menu = Add<SelectDifficultyMenu>("SelectDifficultyMenu", true, true);
        r.selectRegionsMenu = Add<SelectRegionsMenu>("SelectRegionsMenu", true, true);
        r.quizMenu = Add<QuizMenu>("QuizMenu", true, false);
        r.endMenu = Add<EndMenu>("EndMenu", true, false);
        r.settingsMenu = Add<SettingsMenu>("SettingsMenu", true, false);
        r.selectLanguageMenu = Add<SelectLanguageMenu>("SelectLanguageMenu", true, false);
        r.adPersonalizationMenu = Add<AdPersonalizationMenu>("AdPersonalizationMenu", false, false);
        r.attributionMenu = Add<AttributionMenu>("AttributionMenu", true, false);
        engine::Object* frame = engine::Object::CreateRect("FrameCanvas");
        frame->AddComponent<engine::ui::Canvas>();
        r.backButton = engine::Object::CreateRect("BackButton", frame)->AddComponent<SymbolButton>();
        r.settingsButton = engine::Object::CreateRect("SettingsButton", frame)->AddComponent<SymbolButton>();
        // The level menu gets its parts before the controller is created, so the controller is
        // handed a menu that is already complete.
        DifficultyMenuScene::Build(*menu, &menu->GetObject());
        controller = engine::Object::Create("MenuController")->AddComponent<MenuController>(r);
        // The load happens under the controller while frames are stepped, so its errors are read
        // only once the start menu is current.
        ASSERT_TRUE(StepUntilCurrent(controller->StartMenu()));
        ASSERT_TRUE(controller->LoadErrors().Empty()) << controller->LoadErrors().Report();

        // These choices have to wait for the load, because the topics and the group of all regions
        // come from the loaded edition.
        QuizSettings& settings = core->gameController->QuizSettings();
        settings.GameMode = core->gameController->StandardGameMode();
        settings.Quiz = &quiz;
        settings.QuestionTopic = core->topicController->RegionName();
        settings.AnswerTopic = core->topicController->MapLocation();
        settings.RegionGroup = core->gameController->allRegionsGroup;
    }
    // The scene goes first, while the services and the store its objects may use still exist. The
    // store is detached before the fixture's members are destroyed, so the current-store pointer
    // never outlives it.
    void TearDown() override {
        _scene.reset();
        core.reset();
        platform::PreferenceStore::SetCurrent(nullptr);
        platform::DeviceInfo::Current() = _device;
    }

    // The two flags say which frame buttons belong to the menu. The start menu, for example, has
    // settings but no back button, while the level menu has both.
    template <typename M>
    M* Add(const std::string& name, bool back, bool settings) {
        engine::Object* object = engine::Object::CreateRect(name);
        object->AddComponent<engine::ui::Canvas>();
        M* added = object->AddComponent<M>();
        added->showBackButton = back;
        added->showSettingsButton = settings;
        return added;
    }
    // One step is a whole frame of 1/30 s: input first, then the scene's update, then the end of
    // the frame. Step(30) therefore plays one second of game time, however long it really takes.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::NewFrame(FrameSeconds);
            _scene->Update(FrameSeconds);
            _scene->EndFrame();
        }
    }
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame and one met on the final frame still counts. The default of 10 seconds
    // is about 300 frames of game time.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds / FrameSeconds); ++frame) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // Being current is not enough. During a level-up the level menu can be current while the
    // controller still refuses clicks, and the level-up test relies on this wait lasting until
    // that has ended.
    bool StepUntilCurrent(Menu* target) {
        return StepUntil([this, target] { return controller->CurrentMenu() == target && controller->CanClick(); });
    }
    LevelSeries& Series() const { return *core->gameController->allRegionsGroup->LevelSeries(); }
    // The key is made from the quiz, question topic and region group chosen at the time of the
    // call, so these must not change between storing the limit and opening the menu. The limit is
    // the highest unlocked level, counted from 1.
    void StoreLimit(int limit) {
        QuizSettings& settings = core->gameController->QuizSettings();
        _store->SetInt(LevelSeries::LevelLimitKey(settings.Quiz, settings.QuestionTopic, settings.RegionGroup), limit);
    }
    void Open() {
        ASSERT_TRUE(controller->ChangeCurrentMenu(menu, nullptr, false));
        ASSERT_TRUE(StepUntilCurrent(menu));
    }
    // Looks at the lock object's own active flag, so the answer doesn't depend on whether the page
    // around it is shown.
    static bool IsLocked(SelectDifficultyMenuOption* page) { return page->unlock_Image->ActiveSelf(); }

    std::unique_ptr<platform::PreferenceStore> _store = platform::PreferenceStore::InMemory();
    std::unique_ptr<engine::Scene> _scene;
    std::unique_ptr<CoreServices> core;
    platform::DeviceInfo _device;
    PlayedQuiz quiz;
    SelectDifficultyMenu* menu = nullptr;
    MenuController* controller = nullptr;
};

}  // namespace

// Levels count from 1 and pages from 0. A limit of 3 leaves levels 1 to 3 open and locks level 4
// onwards, and the menu opens on level 3, which is page index 2.
TEST_F(LevelMenu, LevelsBehindTheStoredLimitAreLockedAndTheMenuOpensOnTheNewestUnlockedLevel) {
    ASSERT_GE(Series().NumberOfLevels(), 6);
    StoreLimit(3);
    Open();
    for (SelectDifficultyMenuOption* page : menu->LevelMenuOptions()) {
        // The menu can hold more pages than the series has levels; the locks of those surplus
        // pages carry no meaning.
        if (page->LevelNumber() > Series().NumberOfLevels()) continue;
        EXPECT_EQ(IsLocked(page), page->LevelNumber() > 3) << "level " << page->LevelNumber();
        if (IsLocked(page)) {
            EXPECT_FLOAT_EQ(page->unlock_Image->GetComponent<engine::ui::Image>()->GetColor().a, SelectDifficultyMenuOption::LockAlpha);
        }
    }
    EXPECT_EQ(menu->ScrollerIndex(), 2);
    EXPECT_EQ(menu->Scroller()->PageCount(), Series().NumberOfLevels());
}

TEST_F(LevelMenu, AfterTheFinalLevelNothingIsLockedAndTheMenuOpensOnTheLastPage) {
    // Passing the last of N levels stores N + 1, a level that has no page. The menu has to stop at
    // index N - 1 instead of following the limit to index N.
    StoreLimit(Series().NumberOfLevels() + 1);
    Open();
    for (SelectDifficultyMenuOption* page : menu->LevelMenuOptions()) EXPECT_FALSE(IsLocked(page)) << page->LevelNumber();
    EXPECT_EQ(menu->ScrollerIndex(), Series().NumberOfLevels() - 1);
}

TEST_F(LevelMenu, SelectOnALockedPageStaysAndGlidesBackToTheNewestUnlockedLevel) {
    StoreLimit(3);
    Open();
    // Index 4 is level 5, two beyond the limit of 3, so the way back leads to index 2.
    menu->SetScrollerIndex(4);
    menu->ClickSelect();
    EXPECT_EQ(quiz.level, nullptr) << "the selected level goes only into a quiz component";
    ASSERT_TRUE(StepUntil([this] { return controller->CanClick(); }));
    EXPECT_EQ(controller->CurrentMenu(), menu);
    EXPECT_EQ(menu->ScrollerIndex(), 2);
    // The scroller's index already names the target page while the glide may still be under way,
    // so one more second is played before it must have stopped.
    Step(30);
    EXPECT_FALSE(menu->Scroller()->IsGliding());
}

TEST_F(LevelMenu, APerfectRunOfTheNewestLevelGlidesToTheUnlockedLevelAndLiftsItsLock) {
    StoreLimit(2);
    Open();
    ASSERT_EQ(menu->ScrollerIndex(), 1);
    QuizSettings& settings = core->gameController->QuizSettings();
    // The played level has to be the newest unlocked one. Finishing level 2 at a limit of 2 opens
    // level 3, whose page has index 2.
    quiz.level = Series().GetLevel(2);
    Series().TryLevelUp(settings);
    ASSERT_TRUE(Series().IsLevelUp());
    // Leaving for the end menu makes the next change a fresh opening of the level menu, with the
    // level-up still pending.
    ASSERT_TRUE(controller->ChangeCurrentMenu(controller->EndMenu(), nullptr, false));
    ASSERT_TRUE(StepUntilCurrent(controller->EndMenu()));

    ASSERT_TRUE(controller->ChangeCurrentMenu(menu, nullptr, false));
    // Stops in the middle of the level-up, the only time at which the old lock and the disabled
    // frame buttons can be observed together.
    ASSERT_TRUE(StepUntil([this] { return menu->IsLevelUpRunning(); }));
    SelectDifficultyMenuOption* unlocked = menu->LevelMenuOptions()[2];
    EXPECT_TRUE(IsLocked(unlocked)) << "the lock shows until the glide has reached the level";
    EXPECT_FALSE(controller->BackButton()->Enabled());
    EXPECT_FALSE(controller->SettingsButton()->Enabled());
    ASSERT_TRUE(StepUntilCurrent(menu));
    EXPECT_EQ(menu->ScrollerIndex(), 2);
    EXPECT_FALSE(IsLocked(unlocked));
    EXPECT_FLOAT_EQ(unlocked->unlock_Image->Child(0)->Transform().LocalScale().x, 1);
    // The pending level-up must be used up by showing it, or it would still be waiting at the next
    // opening.
    EXPECT_FALSE(Series().IsLevelUp());
    EXPECT_TRUE(menu->Scroller()->ScrollView()->Enabled());
    EXPECT_TRUE(controller->BackButton()->Enabled());
}

// The long series is opened first so that its pages exist. The same menu is then left and reopened
// with fewer levels, and the pages it no longer needs must be inactive though they stay in the
// list.
TEST_F(LevelMenu, AShorterSeriesHidesThePagesOfALongerOne) {
    Open();
    int longest = static_cast<int>(menu->LevelMenuOptions().size());
    ASSERT_GT(longest, 4);
    ASSERT_TRUE(controller->ChangeCurrentMenu(controller->StartMenu(), nullptr, false));
    ASSERT_TRUE(StepUntilCurrent(controller->StartMenu()));
    QuizSettings& settings = core->gameController->QuizSettings();
    // Without a quiz and with the random topic the settings lead to another series. Its length is
    // therefore read through the settings, as Series() would still give the series of the region
    // group.
    settings.Quiz = nullptr;
    settings.QuestionTopic = core->topicController->Random();
    Open();
    int shown = settings.LevelSeries()->NumberOfLevels();
    ASSERT_LT(shown, longest);
    for (SelectDifficultyMenuOption* page : menu->LevelMenuOptions())
        EXPECT_EQ(page->GetObject().ActiveSelf(), page->LevelNumber() <= shown) << page->LevelNumber();
    // The scroller has to count only the shown pages, otherwise it could glide on to hidden ones.
    EXPECT_EQ(menu->Scroller()->PageCount(), shown);
    // The random levels list the topics they mix in, and a page without results says so.
    SelectDifficultyMenuOption* first = menu->LevelMenuOptions()[0];
    EXPECT_TRUE(first->details_MC->ActiveSelf());
    EXPECT_FALSE(first->details_Locations->ActiveSelf());
    EXPECT_TRUE(first->IsShowingNoPreviousScores());
    EXPECT_FLOAT_EQ(first->Transform().SizeDelta().y, 1050);
    EXPECT_FALSE(first->additionalRegionsNum_Text->GetObject().ActiveSelf()) << "the first level never shows the badge";
}
