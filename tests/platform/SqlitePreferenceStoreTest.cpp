/*
 * Checks the preference store against real SQLite files: typed values, conversions, transactions,
 * and what happens when the file is damaged, locked, not writable or its writer is killed. Most
 * tests write through one store and read through a second one opened on the same path, so that the
 * values have to come from the file. Helpers damage or inspect that file directly, past the store.
 * The fixture also collects logged errors, since a store that has to set a file aside or fall back
 * to memory reports it there exactly once.
 */
#include "platform/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/LoggedErrors.h"
#include "platform/TemporaryDirectory.h"

using platform::PreferenceStore;
using platform::SqlitePreferenceStore;

namespace {

// Binary mode matters here, since the result is compared byte for byte with a file set aside.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces the whole content. The stream is a temporary, so the file is flushed and closed before
// the function returns.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Lists the damaged main files. Their "-wal" and "-shm" companions are skipped, so one damaged
// store counts once.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("preferences.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

// The ASSERT macros need a function returning void, and a failure leaves only this helper; the
// calling test carries on.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store with enough rows to span several pages, closed so that everything is in the main file.
void FillStore(const std::filesystem::path& file) {
    // The values alone take 200 * 100 = 20000 bytes, more than the 16384 bytes up to which the
    // CorruptPages case overwrites.
    auto store = PreferenceStore::Open(file);
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
}

// Members are built in this order: file needs directory, and errors clears the recent log before
// the test body runs.
class PreferenceStoreTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    std::filesystem::path file = directory / "preferences.sqlite";
    LoggedErrors errors;
};

}  // namespace

TEST_F(PreferenceStoreTest, AbsentKeysReadAsTheCallersDefault) {
    auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->HasKey("levelLimit"));
    EXPECT_EQ(store->GetInt("levelLimit"), 0);
    EXPECT_EQ(store->GetInt("levelLimit", 7), 7);
    EXPECT_EQ(store->GetFloat("fraction", 0.25f), 0.25f);
    EXPECT_EQ(store->GetString("currentLanguage"), "");
    EXPECT_EQ(store->GetString("currentLanguage", "English"), "English");
    EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeSurviveReopening) {
    const std::string unicode = "Zürich – Genève – 日本";
    // The explicit length keeps the NUL and the "b" after it; without it the string would end at
    // "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("max", INT_MAX);
        store->SetInt("min", INT_MIN);
        store->SetInt("negative", -42);
        store->SetFloat("small", 3.5e-8f);
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("negativeFloat", -1234.5678f);
        store->SetString("empty", "");
        store->SetString("unicode", unicode);
        store->SetString("withNul", withNul);
    }
    // The first store was closed with its scope, so these values come from the file.
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("negative"), -42);
    // EXPECT_EQ allows no tolerance, so a float must come back as exactly the value that was
    // written.
    EXPECT_EQ(store->GetFloat("small"), 3.5e-8f);
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetFloat("negativeFloat"), -1234.5678f);
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty string is a value, so the caller's default must not replace it.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("unicode"), unicode);
    EXPECT_EQ(store->GetString("withNul"), withNul);
    EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeConverts) {
    auto store = PreferenceStore::InMemory();
    store->SetFloat("float", 2.9f);
    store->SetFloat("negativeFloat", -2.9f);
    store->SetFloat("hugeFloat", 1e20f);
    store->SetInt("int", 42);
    store->SetString("wholeText", "17");
    store->SetString("decimalText", "2.5");
    store->SetString("words", "Swiss cantons");

    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2, not -3.
    EXPECT_EQ(store->GetInt("float"), 2);
    EXPECT_EQ(store->GetInt("negativeFloat"), -2);
    // 1e20 does not fit an int and ends at the limit. A plain cast of such a value would be
    // undefined behaviour.
    EXPECT_EQ(store->GetInt("hugeFloat"), INT_MAX);
    EXPECT_EQ(store->GetFloat("int"), 42.f);
    EXPECT_EQ(store->GetString("int"), "42");
    // The text is the short form "2.9", not the digits of the nearest float, which is about
    // 2.9000001.
    EXPECT_EQ(store->GetString("float"), "2.9");
    EXPECT_EQ(store->GetInt("wholeText"), 17);
    // Text is read as a number first and then cut, so "2.5" gives 2.
    EXPECT_EQ(store->GetInt("decimalText"), 2);
    EXPECT_EQ(store->GetFloat("decimalText"), 2.5f);
    // Text that holds no number counts as absent, and the caller's default is returned.
    EXPECT_EQ(store->GetInt("words", -1), -1);
    EXPECT_EQ(store->GetFloat("words", 0.5f), 0.5f);
}

TEST_F(PreferenceStoreTest, WritingAnotherTypeReplacesTheValueAndItsType) {
    auto store = PreferenceStore::InMemory();
    store->SetString("sound", "on");
    store->SetInt("sound", 1);
    auto entries = store->AllEntries();
    // A key has one entry whatever its type, so the int takes the place of the string instead of
    // standing beside it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "sound");
    EXPECT_EQ(entries[0].type, "int");
    EXPECT_EQ(entries[0].value, "1");
}

TEST_F(PreferenceStoreTest, DeletingRemovesOneKeyOrAll) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("a", 1);
    store->SetFloat("b", 2);
    store->SetString("c", "3");
    store->DeleteKey("b");
    // Deleting an absent key must leave the others alone; the count of 2 below confirms it.
    store->DeleteKey("never there");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", -1), -1);
    EXPECT_EQ(store->AllEntries().size(), 2u);

    store->DeleteAll();
    EXPECT_TRUE(store->AllEntries().empty());
    // The new store is opened while the old one still exists, and the assignment then releases the
    // old one. The deletion therefore has to be visible to a second store on the same file.
    store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->AllEntries().empty());
}

TEST_F(PreferenceStoreTest, KeysAndValuesWithSqlInThemAreStoredLiterally) {
    const std::string key = "x'); DROP TABLE preferences; --";
    const std::string value = "' OR '1'='1\"; DELETE FROM preferences; --";
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("innocent", 5);
        store->SetString(key, value);
        store->SetString("it's", "O'Brien");
        // Had the quote in the key ended an SQL literal, the row would have been written under
        // "x".
        EXPECT_FALSE(store->HasKey("x"));
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetString(key), value);
    EXPECT_EQ(store->GetString("it's"), "O'Brien");
    EXPECT_EQ(store->GetInt("innocent"), 5);
    EXPECT_EQ(store->AllEntries().size(), 3u);
    // Pasted into a statement, this text would match every row; as a plain key it matches none, so
    // all three entries stay.
    store->DeleteKey("' OR 1=1 --");
    EXPECT_EQ(store->AllEntries().size(), 3u);
}

TEST_F(PreferenceStoreTest, AllEntriesListsEveryKeyInOrderWithItsTypeAndText) {
    auto store = PreferenceStore::InMemory();
    store->SetString("b", "text");
    store->SetFloat("c", 0.75f);
    store->SetInt("a", -3);
    auto entries = store->AllEntries();
    ASSERT_EQ(entries.size(), 3u);
    // Key, type and text are joined to check them in one go: "a", "int" and "-3" give "aint-3".
    // The keys were written as b, c, a, so the order comes from sorting and not from insertion.
    EXPECT_EQ(entries[0].key + entries[0].type + entries[0].value, "aint-3");
    EXPECT_EQ(entries[1].key + entries[1].type + entries[1].value, "bstringtext");
    EXPECT_EQ(entries[2].key + entries[2].type + entries[2].value, "cfloat0.75");
}

TEST_F(PreferenceStoreTest, AHealthyOrEmptyFileIsNotSetAside) {
    // SQLite takes a file of zero bytes as an empty database, so this must not count as damage.
    WriteFile(file, "");
    { PreferenceStore::Open(file)->SetInt("kept", 1); }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_TRUE(SetAside(directory.Path()).empty());
    EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(PreferenceStoreTest, AMissingFolderIsCreated) {
    auto nested = directory / "a" / "b" / "preferences.sqlite";
    PreferenceStore::Open(nested)->SetInt("x", 1);
    EXPECT_EQ(PreferenceStore::Open(nested)->GetInt("x"), 1);
}

// One way to spoil a store file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores. The lambdas below capture nothing, which lets them convert to
// the plain function pointer.
struct Damage {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

class DamagedStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndAFreshStoreStarts) {
    GetParam().make(file);
    // Taken before the store touches the file, to compare with the copy set aside later.
    const std::string damaged = ReadFile(file);

    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->AllEntries().empty());
    store->SetInt("afterwards", 3);
    // Closes the fresh store, so the next line reads its value back from disk.
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("afterwards"), 3);

    auto aside = SetAside(directory.Path());
    // Two opens have happened by now, and only the first may set a file aside. ASSERT also
    // protects the index used below.
    ASSERT_EQ(aside.size(), 1u);
    // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing whole binary files.
    EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the file set aside is not the damaged file as it was";
    auto messages = errors.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The log has to name the file set aside, so that it can be found again.
    EXPECT_NE(messages[0].find(aside[0].filename().string()), std::string::npos) << messages[0];
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(
        Damage{"NotADatabase", [](const std::filesystem::path& f) {
                   WriteFile(f, std::string(3000, 'x') + "this is not a database\n");
               }},
        Damage{"BadHeader", [](const std::filesystem::path& f) {
                   FillStore(f);
                   std::string bytes = ReadFile(f);
                   // An SQLite file starts with a 16-byte signature. The replacement is also 16
                   // characters long, so the size and everything behind it stay the same.
                   bytes.replace(0, 16, "Not SQLite here!");
                   WriteFile(f, bytes);
               }},
        Damage{"CorruptPages", [](const std::filesystem::path& f) {
                   FillStore(f);
                   std::string bytes = ReadFile(f);
                   // Starts at 4096, so with pages of that size the first one, with its valid
                   // header, survives and the next three are overwritten. The damage shows only
                   // when the pages themselves are read. Byte 4097 becomes 7, the low byte of 4097
                   // * 7 = 28679.
                   for (std::size_t i = 4096; i < bytes.size() && i < 4 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
                   WriteFile(f, bytes);
               }},
        Damage{"OtherTables", [](const std::filesystem::path& f) {
                   // A sound database, but without a preferences table, so it belongs to something
                   // else and is set aside as well.
                   RunSql(f, "CREATE TABLE scores (a, b); INSERT INTO scores VALUES (1, 2);");
               }},
        Damage{"OtherColumns", [](const std::filesystem::path& f) {
                   // The table name fits, but the columns are not the key and value that the
                   // store's table has.
                   RunSql(f, "CREATE TABLE preferences (name TEXT PRIMARY KEY, data);");
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, AFileLockedByAnotherProgramIsLeftAloneAndTheRunUsesMemory) {
    { PreferenceStore::Open(file)->SetInt("levelLimit", 7); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The update stays uncommitted, so the other connection holds the file's lock with a change of
    // its own pending while the store tries to open it.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                   "UPDATE preferences SET value = 8 WHERE key = 'levelLimit';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);

    auto store = PreferenceStore::Open(file);
    store->SetInt("written meanwhile", 1);
    // A lock says nothing about damage, so the file must stay under its name even though it could
    // not be opened.
    EXPECT_TRUE(SetAside(directory.Path()).empty());
    EXPECT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(store->GetInt("written meanwhile"), 1);

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The memory store is replaced by one on the file. It reads 7 because the other connection's 8
    // was rolled back.
    store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("levelLimit"), 7);
}

// Its shared-memory file cannot be made, as on a full disk: the store is sound, so it stays, and
// the run shows its progress from a copy.
TEST_F(PreferenceStoreTest, ASoundStoreThatCannotBeWrittenIsKeptAndShown) {
    { PreferenceStore::Open(file)->SetInt("levelLimit", 7); }
    // The link points into a folder that does not exist, so nothing can be created through it.
    // This holds even for a test run as root, which file permissions would not stop.
    std::filesystem::create_symlink(directory / "no-such-folder" / "shm", file.string() + "-shm");

    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("levelLimit"), 7);
    // This write goes to the copy; the reopened file below still gives 7.
    store->SetInt("levelLimit", 8);
    EXPECT_TRUE(SetAside(directory.Path()).empty());
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("nothing of this run will be saved"), std::string::npos) << errors.Messages()[0];

    store.reset();
    // Removes the link itself, after which SQLite can create its shared-memory file again.
    std::filesystem::remove(file.string() + "-shm");
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("levelLimit"), 7);
}

// Reads a value over a connection of its own, which sees only what has been committed, and returns
// -1 when there is no such row. SQLITE_STATIC makes SQLite use the caller's text without copying
// it, so key must stay valid until the statement is finalized.
int CommittedInt(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST_F(PreferenceStoreTest, WritesOfATransactionReachTheFileTogetherWhenTheOutermostEnds) {
    auto store = PreferenceStore::Open(file);
    {
        PreferenceStore::Transaction outer(*store);
        store->SetInt("highScore", 9);
        {
            PreferenceStore::Transaction inner(*store);
            store->SetInt("gamesPlayed", 3);
        }
        // The store sees its own pending write, while the separate connection below does not.
        EXPECT_EQ(store->GetInt("gamesPlayed"), 3);
        // The inner transaction has ended, yet both values still read -1: only the end of the
        // outer one commits.
        EXPECT_EQ(CommittedInt(file, "highScore"), -1);
        EXPECT_EQ(CommittedInt(file, "gamesPlayed"), -1);
    }
    EXPECT_EQ(CommittedInt(file, "highScore"), 9);
    EXPECT_EQ(CommittedInt(file, "gamesPlayed"), 3);
    EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(PreferenceStoreTest, AStaleJournalOfADamagedFileIsNotReplayedIntoTheFreshStore) {
    FillStore(file);
    // SQLite finds the journal by its name beside the main file. If it stayed there when the
    // damaged file was moved away, it would be taken for the journal of the fresh store.
    WriteFile(file.string() + "-wal", std::string(5000, '\x37'));
    WriteFile(file, "garbage");
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->AllEntries().empty());
    // One, because the helper does not count a journal that was moved along.
    EXPECT_EQ(SetAside(directory.Path()).size(), 1u);
}

// A child process writes a stream of keys and reports each write once the call has returned; it
// is killed at a random moment. Every reported write must be there when the store is reopened.
TEST_F(PreferenceStoreTest, EveryAcknowledgedWriteSurvivesTheProcessBeingKilled) {
    std::random_device seedSource;
    // Kept for the failure message. It fixes the number of reports awaited in each round, but not
    // the exact moment at which the kill lands.
    const unsigned seed = seedSource();
    std::mt19937 random(seed);
    std::vector<int> acknowledgedPerRound;

    for (int round = 0; round < 20; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // Opened after the fork, because an SQLite connection must not be carried from one
            // process into another. The parent opens its own store only after the last round.
            auto store = PreferenceStore::Open(file);
            for (std::uint32_t i = 0; i < 100000; ++i) {
                // All rounds write to the same file, so the round number keeps their keys apart.
                std::string key = std::to_string(round) + "/" + std::to_string(i);
                if (i % 3 == 0) store->SetInt(key, static_cast<int>(i));
                else if (i % 3 == 1) store->SetFloat(key, static_cast<float>(i) + 0.5f);
                else store->SetString(key, "value " + std::to_string(i));
                // Sent only after the Set call has returned, which makes the index a receipt. Pipe
                // writes this small are atomic, so the parent never reads half of one.
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) break;
            }
            // Skips destructors and the test framework's shutdown; a normal return would run the
            // fixture's cleanup and delete the folder the parent still uses.
            _exit(0);
        }
        // The parent must give up its own write end, or the draining loop below would wait forever
        // instead of reaching the end of the pipe.
        close(pipeEnds[1]);
        const int killAfter = std::uniform_int_distribution<int>(1, 150)(random);
        int acknowledged = 0;
        std::uint32_t index;
        while (acknowledged < killAfter && read(pipeEnds[0], &index, sizeof index) == sizeof index) ++acknowledged;
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is gone, the reports it sent between the last read and the kill are still
        // in the pipe. The next loop counts them too, since those writes were also acknowledged.
        waitpid(child, &status, 0);
        while (read(pipeEnds[0], &index, sizeof index) == sizeof index) ++acknowledged;
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
        acknowledgedPerRound.push_back(acknowledged);
    }

    auto store = PreferenceStore::Open(file);
    for (int round = 0; round < 20; ++round)
        for (int i = 0; i < acknowledgedPerRound[round]; ++i) {
            // Indexes run upward from 0, so a count of 4 stands for keys 0 to 3. The last write
            // may have reached the file without being reported; it is not checked, as either
            // outcome is allowed.
            std::string key = std::to_string(round) + "/" + std::to_string(i);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", key " + key);
            ASSERT_TRUE(store->HasKey(key));
            // Repeats the writer's choice of type: 3 is the int 3, 4 the float 4.5 and 5 the text
            // "value 5".
            if (i % 3 == 0) ASSERT_EQ(store->GetInt(key), i);
            else if (i % 3 == 1) ASSERT_EQ(store->GetFloat(key), static_cast<float>(i) + 0.5f);
            else ASSERT_EQ(store->GetString(key), "value " + std::to_string(i));
        }
    // Reopening after twenty kills must not look like damage. Only the parent's log is seen here,
    // since the child has its own copy.
    EXPECT_TRUE(errors.Messages().empty());
}

TEST(CurrentPreferenceStore, WithoutOneSetReadsAndWritesGoToMemory) {
    PreferenceStore::SetCurrent(nullptr);
    PreferenceStore::Current().SetInt("soundOn", 1);
    // Two separate calls of Current must reach the same memory store, or the value would be lost
    // between them.
    EXPECT_EQ(PreferenceStore::Current().GetInt("soundOn"), 1);

    auto store = PreferenceStore::InMemory();
    PreferenceStore::SetCurrent(store.get());
    EXPECT_EQ(&PreferenceStore::Current(), store.get());
    // What was written to the memory fallback is not carried over into a store set later.
    EXPECT_FALSE(PreferenceStore::Current().HasKey("soundOn"));
    // The test still owns the store, so the pointer is withdrawn before the store is destroyed at
    // the end of the scope.
    PreferenceStore::SetCurrent(nullptr);
}
