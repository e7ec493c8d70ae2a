// The player's persistent settings and progress: integers, floats and strings by key. An absent
// key reads as the caller's default. Every write is on disk when the call returns. A damaged
// store is set aside and a fresh one started, with an error in the log, so the game always starts.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PreferenceStore {
public:
    // Opens (or creates) the store file. Never fails: on any problem it falls back as described.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    // A store that lives in memory only (tests that need no file).
    static std::unique_ptr<PreferenceStore> InMemory();

    // The store the game uses; set once at start-up.
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);

    virtual ~PreferenceStore() = default;

    // Reading a key stored as another type converts: a float read as int is truncated towards
    // zero, a number read as string gives its text, a string read as a number gives that number
    // when the whole text is one and the default otherwise.
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Every key with its value as text, for dumps and tests.
    struct Entry {
        std::string key;
        std::string type;  // "int", "float" or "string"
        std::string value;
    };
    virtual std::vector<Entry> AllEntries() const = 0;

    // Writes made while a Transaction lives reach the disk together when the outermost one ends,
    // or none of them when the program dies before: results that belong together stay together.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store) : _store(store) { _store.Begin(); }
        ~Transaction() { _store.Commit(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PreferenceStore& _store;
    };

protected:
    virtual void Begin() {}
    virtual void Commit() {}
};

}  // namespace platform
