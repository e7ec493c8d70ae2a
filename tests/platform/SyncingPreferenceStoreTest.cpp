/*
 * Checks that the wrapping store runs its callback once for each write made on its own, and once
 * for a whole transaction that wrote something. A counter over an in-memory store covers how often
 * it runs; a SQLite file read back from inside the callback covers when it runs. The last test
 * leaves the wrapper aside and opens one file in two journal modes in turn.
 */
#include "platform/SyncingPreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/SqlitePreferenceStore.h"
#include "platform/TemporaryDirectory.h"

using platform::PreferenceStore;
using platform::SqlitePreferenceStore;
using platform::SyncingPreferenceStore;

namespace {

// The callback holds the address of this object, so a Counted must stay where it was built. The
// counter is declared before the store, so it is set to 0 before the callback can run.
struct Counted {
    int syncs = 0;
    SyncingPreferenceStore store{PreferenceStore::InMemory(), [this] { ++syncs; }};
};

TEST(SyncingPreferenceStore, EveryKindOfWriteIsToldOnceAndReadsAreNot) {
    Counted c;
    c.store.SetInt("a", 1);
    c.store.SetFloat("b", 2.5f);
    c.store.SetString("c", "three");
    c.store.DeleteKey("a");
    c.store.DeleteAll();
    // Three sets and two deletes; DeleteAll counts once although it removes both "b" and "c".
    EXPECT_EQ(c.syncs, 5);
    c.store.SetInt("d", 4);
    (void)c.store.GetInt("d");
    (void)c.store.GetFloat("d");
    (void)c.store.GetString("d");
    (void)c.store.HasKey("d");
    (void)c.store.AllEntries();
    EXPECT_EQ(c.syncs, 6);
    EXPECT_EQ(c.store.GetInt("d"), 4);
}

TEST(SyncingPreferenceStore, WritesOfNestedTransactionsAreToldOnceWhenTheOutermostEnds) {
    Counted c;
    {
        PreferenceStore::Transaction outer(c.store);
        c.store.SetInt("score", 10);
        {
            PreferenceStore::Transaction inner(c.store);
            c.store.SetInt("limit", 2);
        }
        // The inner transaction has ended here, but the outer one is still open, so nothing is
        // told yet.
        EXPECT_EQ(c.syncs, 0);
        c.store.SetString("history", "1,1,0");
        EXPECT_EQ(c.syncs, 0);
    }
    EXPECT_EQ(c.syncs, 1);
    {
        PreferenceStore::Transaction readOnly(c.store);
        (void)c.store.GetInt("score");
    }
    EXPECT_EQ(c.syncs, 1) << "a transaction without writes has nothing to copy";
}

TEST(SyncingPreferenceStore, TransactionsReachTheWrappedStoreSoTheFileHoldsTheWritesWhenTold) {
    TemporaryDirectory folder;
    std::filesystem::path file = folder / "preferences.sqlite";
    std::vector<int> seenOnDisk;
    {
        SyncingPreferenceStore store(SqlitePreferenceStore::OpenFile(file, SqlitePreferenceStore::Journal::Rollback), [&] {
            // What a copy made now would hold: another connection reads the file.
            seenOnDisk.push_back(SqlitePreferenceStore::OpenFile(file, SqlitePreferenceStore::Journal::Rollback)->GetInt("n", -1));
        });
        // Declared after the store and so destroyed before it: the transaction ends while the
        // store and its callback still exist.
        PreferenceStore::Transaction together(store);
        store.SetInt("n", 7);
    }
    ASSERT_EQ(seenOnDisk.size(), 1u);
    EXPECT_EQ(seenOnDisk[0], 7);
    // A rollback-journal store leaves a single file between writes: no log beside it to copy.
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite-wal"));
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite-journal"));
}

TEST(SqlitePreferenceStoreJournal, ARollbackStoreOpensAStoreWrittenWithWriteAheadLoggingAndBack) {
    TemporaryDirectory folder;
    std::filesystem::path file = folder / "preferences.sqlite";
    SqlitePreferenceStore::OpenFile(file)->SetString("Language", "German");
    {
        auto store = SqlitePreferenceStore::OpenFile(file, SqlitePreferenceStore::Journal::Rollback);
        EXPECT_EQ(store->File(), file) << "not set aside as damaged";
        EXPECT_EQ(store->GetString("Language"), "German");
        store->SetInt("SoundOn", 0);
    }
    auto again = SqlitePreferenceStore::OpenFile(file);
    EXPECT_EQ(again->GetString("Language"), "German");
    // The fallback 1 differs from the stored 0, so a lost write would show.
    EXPECT_EQ(again->GetInt("SoundOn", 1), 0);
}

}  // namespace
