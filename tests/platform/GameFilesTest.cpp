/*
 * Checks how the game's files are located, either from the folder the program lies in or from a
 * path given outright, which wins. The fixture builds an installation, a source tree and a folder
 * with neither layout, and the tests compare the folder found and the label saying how.
 */
#include "platform/GameFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of its own with an installation (prefix/bin, prefix/share/geoquiz) and a source tree
// with a build folder inside (src/assets, src/editions, src/build/release).
class GameFilesTest : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart. Tests within one process reuse the name, which
    // works because the destructor removes the folder after each.
    GameFilesTest() : root(fs::temp_directory_path() / ("geoquiz-files-" + std::to_string(::getpid()))) {
        for (const char* folder : {"prefix/bin", "prefix/share/geoquiz/assets", "prefix/share/geoquiz/editions", "src/assets",
                                   "src/editions", "src/build/release", "lonely/bin"})
            fs::create_directories(root / folder);
    }
    ~GameFilesTest() override { fs::remove_all(root); }
    fs::path root;
};

}  // namespace

TEST_F(GameFilesTest, TheFilesAreFoundFromTheProgramsFolderUnlessTheVariableNamesThem) {
    struct Case {
        fs::path program, variable;
        fs::path folder;
        std::string foundBy;
    };
    // The "lonely" rows expect empty results when neither layout fits. "nowhere" is never created,
    // so its ".." has to be resolved in the path's text.
    const Case cases[] = {
        {root / "prefix/bin", "", root / "prefix/share/geoquiz", "installation"},
        {root / "src/build/release", "", root / "src", "source tree"},
        {root / "lonely/bin", "", "", ""},
        {"", "", "", ""},
        {root / "prefix/bin", root / "src", root / "src", "GEOQUIZ_DATA_DIR"},
        // Named outright, the folder is taken as it is; the program then says what it lacks.
        {root / "src/build/release", root / "nowhere/../lonely", root / "lonely", "GEOQUIZ_DATA_DIR"},
    };
    for (const Case& c : cases) {
        platform::GameFiles files = platform::GameFiles::Find(c.program, c.variable);
        EXPECT_EQ(files.folder, c.folder) << c.program << " " << c.variable;
        EXPECT_EQ(files.foundBy, c.foundBy) << c.program << " " << c.variable;
    }
    platform::GameFiles installed = platform::GameFiles::Find(root / "prefix/bin", "");
    EXPECT_EQ(installed.Fonts(), root / "prefix/share/geoquiz/assets/fonts");
    EXPECT_EQ(installed.DefaultEdition(), root / "prefix/share/geoquiz/editions/usa");
}

TEST_F(GameFilesTest, ARelativeVariableIsTakenFromTheWorkingDirectoryOnce) {
    fs::path before = fs::current_path();
    fs::current_path(root);
    platform::GameFiles files = platform::GameFiles::Find(root / "lonely/bin", "src/./assets/..");
    // The working directory belongs to the whole process, so it goes back before the fixture
    // deletes root.
    fs::current_path(before);
    // The trailing slash counts: fs::path compares "src" and "src/" as different.
    EXPECT_EQ(files.folder, root / "src/");
}
