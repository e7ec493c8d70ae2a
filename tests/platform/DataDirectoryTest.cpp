/*
 * Checks how a product name becomes the folder for its data: under XDG_DATA_HOME, else under
 * .local/share in HOME, unless the caller hands in a folder of its own. The tests steer the lookup
 * by pointing those variables at temporary folders. The temporary folder is declared before the
 * variable that names it, so the variable is restored before the folder object goes. The last two
 * tests cover the cleaning of names and the move of files from a folder with an older name.
 */
#include "platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/TemporaryDirectory.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // Copied into a string before the change, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* _name;
    // Empty optional means the variable was unset, which the destructor keeps apart from a
    // variable set to "".
    std::optional<std::string> _old;
};

}  // namespace

TEST(DataDirectory, IsTheProductsFolderUnderTheXdgDataHome) {
    TemporaryDirectory xdg;
    ScopedEnvironment environment("XDG_DATA_HOME", xdg.Path().c_str());
    auto directory = platform::DataDirectory("Geography Quiz");
    EXPECT_EQ(directory, xdg / "Geography Quiz");
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

TEST(DataDirectory, FallsBackToTheHomeFolderWhenXdgDataHomeIsUnsetOrRelative) {
    TemporaryDirectory home;
    ScopedEnvironment homeVariable("HOME", home.Path().c_str());
    // The null entry leaves the variable unset. Its cast gives the list one element type, without
    // which the loop would not compile.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnvironment environment("XDG_DATA_HOME", xdg);
        EXPECT_EQ(platform::DataDirectory("Swiss Cantons"), home / ".local/share/Swiss Cantons");
    }
    // A relative value taken at its word would have made this folder in the working directory.
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST(DataDirectory, AnOverrideIsUsedAsItIsAndCreated) {
    TemporaryDirectory root;
    auto chosen = root / "chosen" / "data";
    EXPECT_EQ(platform::DataDirectory("Geography Quiz", chosen), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST(DataDirectory, TheProductNameStaysOneHarmlessFolder) {
    struct Case {
        const char* product;
        const char* folder;
    };
    // The result for "../../etc" fits these steps: separators replaced give ".._.._etc", dot runs
    // shortened give "._._etc", the leading dot dropped gives "_._etc". Names with nothing usable
    // left become "geoquiz".
    for (Case c : {Case{"Geography Quiz", "Geography Quiz"}, Case{"Quiz/Cantons", "Quiz_Cantons"},
                   Case{"../../etc", "_._etc"}, Case{"..", "geoquiz"}, Case{"", "geoquiz"},
                   Case{".hidden", "hidden"}, Case{"a..b", "a.b"}, Case{"back\\slash", "back_slash"},
                   Case{"line\nbreak", "line_break"}, Case{"Quiz.", "Quiz"}}) {
        std::string folder = platform::SafeFolderName(c.product);
        EXPECT_EQ(folder, c.folder) << c.product;
        EXPECT_EQ(folder.find(".."), std::string::npos);
        EXPECT_EQ(folder.find('/'), std::string::npos);
    }
}

TEST(DataDirectory, ALegacyFolderMovesInOnlyWhileTheNewOneHasNoStore) {
    TemporaryDirectory xdg;
    ScopedEnvironment environment("XDG_DATA_HOME", xdg.Path().c_str());
    std::filesystem::create_directories(xdg / "Geography Quiz");
    std::ofstream(xdg / "Geography Quiz" / platform::PreferenceFileName) << "store";
    std::ofstream(xdg / "Geography Quiz" / "analytics.jsonl") << "{}\n";
    auto directory = platform::DataDirectory("com.example.geoquiz.usa");

    EXPECT_TRUE(platform::AdoptLegacyDataFolder("Geography Quiz", directory));
    EXPECT_TRUE(std::filesystem::exists(directory / platform::PreferenceFileName));
    EXPECT_TRUE(std::filesystem::exists(directory / "analytics.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(xdg / "Geography Quiz" / platform::PreferenceFileName));

    // A later older store never replaces the one in use, and no legacy name does nothing.
    std::ofstream(xdg / "Geography Quiz" / platform::PreferenceFileName) << "older";
    EXPECT_FALSE(platform::AdoptLegacyDataFolder("Geography Quiz", directory));
    EXPECT_FALSE(platform::AdoptLegacyDataFolder("", directory));
    // The return value alone would not show an overwrite, so the content is read back.
    std::ifstream kept(directory / platform::PreferenceFileName);
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "store");
}
