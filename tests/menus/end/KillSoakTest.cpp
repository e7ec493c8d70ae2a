// The game is killed (SIGKILL) at random moments while it plays level after level on one data
// folder. After every kill the store must open as it is, pass SQLite's integrity check, and hold
// every result whose run the game had reported finished (an endStandard line of the analytics
// file, written only once the run's results are stored).
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string LevelsScript(int levels) {
    std::string script =
        "set-pref showPersonalAds int 1\nuntil-menu StartMenu 10\nwait 0.5\ntap m9_Continue_Button\n"
        "until-menu SelectDifficultyMenu 10\nwait 1\ntap m7_Select_Button\n";
    for (int i = 0; i < levels; ++i) {
        if (i > 0) script += "tap-key nextLevel\n";
        script += "until-menu QuizMenu 10\nanswer-all correct\nuntil-menu EndMenu 30\nwait 1\n";
    }
    return script;
}

// Runs the game on the script and kills it after the delay (or lets it end first).
void PlayAndKill(const fs::path& data, const fs::path& script, std::chrono::milliseconds delay) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        std::string edition = std::string(GEOQUIZ_SOURCE_DIR) + "/editions/usa";
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(GEOQUIZ_BINARY, GEOQUIZ_BINARY, "--headless", "--edition", edition.c_str(), "--data-dir", data.c_str(),
              "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
}

struct Reported {
    int finishedRuns = 0;
    int levelUps = 0;
};

// Whole lines only: a line the kill cut short was never reported.
Reported ReadReported(const fs::path& analytics) {
    Reported reported;
    std::ifstream in(analytics);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("name", "") != "endStandard") continue;
        ++reported.finishedRuns;
        if (event["parameters"].value("isLevelUp", false)) ++reported.levelUps;
    }
    return reported;
}

std::string Query(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    return value;
}

TEST(KillSoak, EveryReportedResultSurvivesKillsAndTheStoreStaysSound) {
    fs::path data = fs::temp_directory_path() / ("geoquiz-kill-soak-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    fs::path script = data / "levels.txt";
    std::ofstream(script) << LevelsScript(4);

    std::random_device seedSource;
    const unsigned seed = seedSource();
    std::mt19937 random(seed);
    const int rounds = 8;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        PlayAndKill(data / "game", script, std::chrono::milliseconds(500 + random() % 6000));

        fs::path store = data / "game" / "preferences.sqlite";
        for (const auto& entry : fs::directory_iterator(data / "game"))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        if (!fs::exists(store)) continue;  // killed before the store was made
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(Query(db, "PRAGMA integrity_check"), "ok");
        Reported reported = ReadReported(data / "game" / "analytics.jsonl");
        std::string played = Query(db, "SELECT value FROM preferences WHERE key = 'NumOfGamesPlayed'");
        EXPECT_GE(played.empty() ? 0 : std::stoi(played), reported.finishedRuns);
        std::string limit = Query(db, "SELECT value FROM preferences WHERE key = 'LevelLimit:Standard:Locations:name'");
        EXPECT_GE(limit.empty() ? 1 : std::stoi(limit), 1 + reported.levelUps);
        sqlite3_close(db);
    }
    fs::remove_all(data);
}

}  // namespace
