// The preference store kept in one SQLite file: a single table of key, type and value, in WAL
// mode (or with a rollback journal, where the caller asks) with full synchronisation, so a write is on disk when the call returns. A file that SQLite
// finds damaged is moved aside and a fresh one started; one that is sound but cannot be written
// now (a full disk, a read-only folder, a lock) stays where it is and the run works on a copy in
// memory, so opening never fails and never loses progress.
//
// Reading a key of another type converts: an int key read as float gives its value, a float key
// read as int gives the value truncated towards zero (clamped to the int range), a number read as
// string gives its decimal text, and a string read as a number gives that number when the whole
// text is one and the caller's default otherwise.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferenceStore : public PreferenceStore {
public:
    // How a write reaches the file. WriteAhead (the default) is durable when the call returns.
    // Rollback keeps every change in the one file, for a file system that copies whole files
    // elsewhere after each write (the browser's), where a growing log would be copied every time.
    enum class Journal { WriteAhead, Rollback };

    // The store in that file; a damaged file is renamed with a ".damaged-<timestamp>" suffix.
    static std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::filesystem::path& file, Journal journal = Journal::WriteAhead);
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<Entry> AllEntries() const override;

    // Where the store lives; empty for a store in memory (also after falling back to memory).
    const std::filesystem::path& File() const { return _file; }

protected:
    void Begin() override;
    void Commit() override;

private:
    struct Statements;
    SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
    // Runs a prepared write with the key (and a value) bound; logs a failure.
    void Write(sqlite3_stmt* statement, std::string_view key, const char* action);
    // Steps the lookup for a key; true with the statement on its row when the key exists.
    bool Find(std::string_view key) const;

    sqlite3* _db;
    std::filesystem::path _file;
    std::unique_ptr<Statements> _statements;
    int _transactionDepth = 0;
};

}  // namespace platform
