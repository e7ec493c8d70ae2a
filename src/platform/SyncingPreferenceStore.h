// A preference store that says when a write has landed, so that a copy kept elsewhere can follow:
// the browser build copies the store's file into the browser's persistent storage after every
// write. Reads and writes go to the store it wraps; writes inside a transaction are told once,
// when the outermost transaction ends.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/PreferenceStore.h"

namespace platform {

class SyncingPreferenceStore : public PreferenceStore {
public:
    SyncingPreferenceStore(std::unique_ptr<PreferenceStore> inner, std::function<void()> onWritten);
    ~SyncingPreferenceStore() override;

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

protected:
    void Begin() override;
    void Commit() override;

private:
    void Written();

    std::unique_ptr<PreferenceStore> _inner;
    std::function<void()> _onWritten;
    // The wrapped store's transactions, one per level of nesting.
    std::vector<std::unique_ptr<Transaction>> _transactions;
    bool _writtenInTransaction = false;
};

}  // namespace platform
