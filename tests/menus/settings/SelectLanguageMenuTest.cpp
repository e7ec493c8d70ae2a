/*
 * Drives the language menu in a built scene, from the choice of the starting language to taps,
 * leaving by back or confirm, and the tap code that logs an error. A LanguageMenuWorld puts its
 * own store in place of the process-wide one and undoes this when it ends, so two worlds must not
 * live at once. Stored and device languages have to be set before Load, because Load builds the
 * menu, adds the languages through the loader's hooks and then lets the starting language be
 * chosen. Tests that tap also start the scene up and open the menu first.
 */
#include "menus/SelectLanguageMenu.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../MenuTestScene.h"
#include "core/Language.h"
#include "core/RegionsGenerator.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "menus/LanguageBlock.h"
#include "platform/PreferenceStore.h"
#include "scene/LanguageMenuScene.h"

namespace {

// The language menu as the scene builds it, filled through the loader's hooks with the given
// languages, on an in-memory store.
struct LanguageMenuWorld {
    // The members are constructed before this body runs, so the scene already exists when the
    // store becomes current. The system language is saved because tests overwrite it in the shared
    // device info.
    LanguageMenuWorld() : store(platform::PreferenceStore::InMemory()) {
        platform::PreferenceStore::SetCurrent(store.get());
        savedSystemLanguage = platform::DeviceInfo::Current().systemLanguage;
        menu = scene.controller->SelectLanguageMenu();
        // Kept asleep, so the menu controller does not try to load an edition with it.
        engine::Object* loaderObject = engine::Object::Create("Loader");
        loaderObject->SetActive(false);
        loader = loaderObject->AddComponent<RegionsGenerator>();
        // Some tests cause an error log on purpose, so echoing is off for the world's lifetime;
        // the listener below still gets the entries and counts the matching ones.
        engine::Log::SetEcho(false);
        // The callback captures this, so its id is kept and the destructor removes it before the
        // counter goes away.
        logListener = engine::Log::MessageReceived().Add([this](const engine::LogEntry& entry) {
            if (entry.message == SelectLanguageMenu::TestErrorMessage) ++testErrors;
        });
    }
    // This body runs before the members are destroyed, so the current-store pointer is cleared
    // while the store is still alive.
    ~LanguageMenuWorld() {
        engine::Log::MessageReceived().Remove(logListener);
        engine::Log::SetEcho(true);
        platform::DeviceInfo::Current().systemLanguage = savedSystemLanguage;
        platform::PreferenceStore::SetCurrent(nullptr);
    }

    // The position of a name is its column index, which decides both the fallback language and the
    // digits of the tap code. An empty requested means that the command line names no language.
    void Load(const std::vector<std::string>& names, const std::string& requested = "") {
        LanguageMenuScene::Build(*menu, &menu->GetObject(), *loader, GEOQUIZ_FIXTURES "/rich", requested);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Each Language sits behind a unique_ptr, so its address stays the same when the
            // vector grows and the raw pointers handed out below remain valid.
            languages.push_back(std::make_unique<Language>(names[i], static_cast<int>(i), names[i] != "English"));
            scene.game->IndexedLanguages[static_cast<int>(i)] = languages.back().get();
            loader->hooks.CreateLanguageButton(*languages.back(), nullptr, names[i]);
        }
        // Has to follow the loop, since the choice is made among the languages registered there.
        loader->hooks.InitializeLanguage();
    }

    // Gives "none" while the game has no language, so a failed comparison prints a word instead of
    // following a null pointer.
    std::string Current() const { return scene.game->Language() ? scene.game->Language()->Name() : "none"; }
    // Returns null for a name without a block, which Tap turns into a test failure.
    LanguageBlock* Block(const std::string& name) const {
        for (LanguageBlock* block : menu->LanguageBlocks())
            if (block->Language()->Name() == name) return block;
        return nullptr;
    }
    int SelectedCount() const {
        int count = 0;
        for (LanguageBlock* block : menu->LanguageBlocks()) count += block->IsSelected();
        return count;
    }
    // Setting the menu only begins the change, so frames are stepped until it is the current one.
    // A failed ASSERT leaves just this helper; the calling test records the failure and carries
    // on.
    void Open() {
        scene.controller->SetCurrentMenu(menu);
        ASSERT_TRUE(scene.StepUntilCurrent(menu));
    }
    // Presses the block's real button, then steps until the controller takes clicks again, so that
    // the next tap in a row is not refused.
    void Tap(const std::string& name) {
        LanguageBlock* block = Block(name);
        ASSERT_NE(block, nullptr) << name;
        block->GetObject().GetComponent<engine::ui::Button>()->Press();
        ASSERT_TRUE(scene.StepUntil([this] { return scene.controller->CanClick(); }, 2));
    }

    // Declared before the scene, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<platform::PreferenceStore> store;
    std::string savedSystemLanguage;
    MenuTestScene scene;
    SelectLanguageMenu* menu = nullptr;
    RegionsGenerator* loader = nullptr;
    std::vector<std::unique_ptr<Language>> languages;
    int testErrors = 0;
    engine::Event<const engine::LogEntry&>::Id logListener = 0;
};

// GoogleTest creates a new fixture object for each test, so every test here starts with its own
// store, scene and error count.
class LanguageMenuTest : public ::testing::Test, public LanguageMenuWorld {};

// The command line's language comes first, then the stored one, the device's and the first column.
// A stored name without a column goes straight to the first column: with Italian stored and a
// French device the result is English, although French is present. A requested name without a
// column is passed over, so Spanish on a French device gives French.
TEST(LanguageMenuStart, TheLanguageIsTheStoredOneElseTheDevicesElseTheFirstColumn) {
    struct Case {
        const char* what;
        std::vector<std::string> languages;
        std::string system;
        std::optional<std::string> stored;
        std::string requested;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"device language the edition has", {"English", "German"}, "German", {}, "", "German"},
        {"device language the edition lacks", {"French", "English"}, "German", {}, "", "French"},
        {"unknown device language", {"English", "French"}, "", {}, "", "English"},
        {"stored wins over the device", {"English", "German"}, "German", "English", "", "English"},
        {"stored name of no column", {"English", "French"}, "French", "Italian", "", "English"},
        {"command line wins", {"English", "French", "German"}, "French", "French", "German", "German"},
        {"command line language the edition lacks", {"English", "French"}, "French", {}, "Spanish", "French"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LanguageMenuWorld fresh;
        platform::DeviceInfo::Current().systemLanguage = c.system;
        // Without a stored value the key stays absent, which is the state of a first start.
        if (c.stored) fresh.store->SetString("currentLanguage", *c.stored);
        fresh.Load(c.languages, c.requested);
        EXPECT_EQ(fresh.Current(), c.expected);
        // The chosen language is written back even when it was only a fallback, so the stored
        // Italian is replaced by English.
        EXPECT_EQ(fresh.store->GetString("currentLanguage"), c.expected);
        ASSERT_NE(fresh.menu->SelectedLanguageBlock(), nullptr);
        EXPECT_EQ(fresh.menu->SelectedLanguageBlock()->Language()->Name(), c.expected);
        EXPECT_EQ(fresh.SelectedCount(), 1);
    }
}

TEST_F(LanguageMenuTest, EveryBlockIsACopyOfTheTemplateWithItsOwnParts) {
    Load({"English", "French", "German"});
    ASSERT_EQ(menu->LanguageBlocks().size(), 3u);
    engine::Object* grid = menu->GetObject().FindDescendant("m5_GridLayoutGroup");
    ASSERT_NE(grid, nullptr);
    // A copy that still shared parts with the template or a sibling would show up here as a wrong
    // parent or a wrong name.
    for (LanguageBlock* block : menu->LanguageBlocks()) {
        EXPECT_EQ(block->GetObject().Parent(), grid);
        engine::ui::Text* name = block->GetObject().GetComponentsInChildren<engine::ui::Text>(true).front();
        EXPECT_EQ(name->GetText(), block->Language()->Name());
    }
    // Selecting one block must not dim or light another block's overlay.
    EXPECT_TRUE(Block("English")->IsSelected());
    EXPECT_FALSE(Block("French")->IsSelected());
    EXPECT_FALSE(Block("German")->IsSelected());
}

TEST_F(LanguageMenuTest, ATapOnlyMarksTheBlockAndLeavingByBackAppliesIt) {
    Load({"English", "French", "German"});
    scene.StartUp();
    Open();
    Tap("German");
    // The mark has moved, but the game keeps its language until the menu is left.
    EXPECT_EQ(Current(), "English");
    EXPECT_TRUE(Block("German")->IsSelected());
    EXPECT_EQ(SelectedCount(), 1);

    scene.controller->BackButton()->Press();
    ASSERT_TRUE(scene.StepUntilCurrent(scene.controller->SettingsMenu()));
    EXPECT_EQ(Current(), "German");
    EXPECT_EQ(store->GetString("currentLanguage"), "German");
}

TEST_F(LanguageMenuTest, ConfirmAppliesTheLanguageAndLeadsToTheStartMenu) {
    Load({"English", "French"});
    scene.StartUp();
    Open();
    Tap("French");
    // Tapping the marked block again keeps it marked.
    Tap("French");
    EXPECT_TRUE(Block("French")->IsSelected());
    menu->ClickConfirm();
    // Confirm ends at the start menu, whereas back ends at the settings menu; the language is
    // applied on both ways out.
    ASSERT_TRUE(scene.StepUntilCurrent(scene.controller->StartMenu()));
    EXPECT_EQ(Current(), "French");
}

// A tap before the code spoils it: 05115 ends in the right digits but logs nothing. 51155115 logs
// twice, so a completed code starts the sequence afresh.
TEST(LanguageMenuCode, OnlyFourTapsSpellingTheAccessCodeFromAResetLogTheTestError) {
    // All six languages are needed, because the code uses index 5.
    const std::vector<std::string> six = {"English", "French", "German", "Spanish", "Portuguese", "Italian"};
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        int expectedErrors;
    };
    // Italian is index 5, French index 1: the code 5115.
    const std::vector<Case> cases = {
        {"the code", {"Italian", "French", "French", "Italian"}, 1},
        {"five taps ending in the code", {"English", "Italian", "French", "French", "Italian"}, 0},
        {"the code twice", {"Italian", "French", "French", "Italian", "Italian", "French", "French", "Italian"}, 2},
        {"three taps of it", {"Italian", "French", "French"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LanguageMenuWorld fresh;
        fresh.Load(six);
        fresh.scene.StartUp();
        fresh.Open();
        for (const std::string& tap : c.taps) fresh.Tap(tap);
        EXPECT_EQ(fresh.testErrors, c.expectedErrors);
    }
}

TEST_F(LanguageMenuTest, ShowingTheMenuAgainStartsTheCodeAfresh) {
    Load({"English", "French", "German", "Spanish", "Portuguese", "Italian"});
    scene.StartUp();
    Open();
    Tap("English");
    Tap("English");
    scene.controller->BackButton()->Press();
    ASSERT_TRUE(scene.StepUntilCurrent(scene.controller->SettingsMenu()));
    // Without a reset on showing, the two English taps would stay in front and make 005115, which
    // must not match.
    Open();
    for (const char* tap : {"Italian", "French", "French", "Italian"}) Tap(tap);
    EXPECT_EQ(testErrors, 1);
}

}  // namespace
