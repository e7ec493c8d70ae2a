/*
 * Forwards each call to the wrapped store and follows each write with Written, which either runs
 * the callback at once or, inside a transaction, sets a flag. Commit reads that flag once the last
 * open level is popped and then runs the one callback owed. The callback runs before the writing
 * or committing call returns, so a slow one delays the caller.
 */
#include "platform/SyncingPreferenceStore.h"

namespace platform {

SyncingPreferenceStore::SyncingPreferenceStore(std::unique_ptr<PreferenceStore> inner, std::function<void()> onWritten)
    : _inner(std::move(inner)), _onWritten(std::move(onWritten)) {}

// This can still run the callback, so whatever the callback uses must outlive the store.
SyncingPreferenceStore::~SyncingPreferenceStore() {
    // Transactions still open reach the wrapped store before it closes.
    while (!_transactions.empty()) Commit();
}

int SyncingPreferenceStore::GetInt(std::string_view key, int defaultValue) const { return _inner->GetInt(key, defaultValue); }

float SyncingPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return _inner->GetFloat(key, defaultValue);
}

std::string SyncingPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _inner->GetString(key, defaultValue);
}

bool SyncingPreferenceStore::HasKey(std::string_view key) const { return _inner->HasKey(key); }

std::vector<PreferenceStore::Entry> SyncingPreferenceStore::AllEntries() const { return _inner->AllEntries(); }

void SyncingPreferenceStore::SetInt(std::string_view key, int value) {
    _inner->SetInt(key, value);
    Written();
}

void SyncingPreferenceStore::SetFloat(std::string_view key, float value) {
    _inner->SetFloat(key, value);
    Written();
}

void SyncingPreferenceStore::SetString(std::string_view key, std::string_view value) {
    _inner->SetString(key, value);
    Written();
}

void SyncingPreferenceStore::DeleteKey(std::string_view key) {
    _inner->DeleteKey(key);
    Written();
}

void SyncingPreferenceStore::DeleteAll() {
    _inner->DeleteAll();
    Written();
}

void SyncingPreferenceStore::Begin() { _transactions.push_back(std::make_unique<Transaction>(*_inner)); }

// With two levels open and a write made, the first call leaves the flag set and the second runs
// the callback.
void SyncingPreferenceStore::Commit() {
    if (_transactions.empty()) return;
    _transactions.pop_back();  // ends the wrapped store's transaction of this level
    if (_transactions.empty() && _writtenInTransaction) {
        // Cleared before the callback runs, so a transaction in the callback that writes nothing
        // does not announce itself again.
        _writtenInTransaction = false;
        if (_onWritten) _onWritten();
    }
}

void SyncingPreferenceStore::Written() {
    if (!_transactions.empty()) {
        _writtenInTransaction = true;
        return;
    }
    if (_onWritten) _onWritten();
}

}  // namespace platform
