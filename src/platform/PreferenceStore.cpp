#include "platform/PreferenceStore.h"

#include "platform/SqlitePreferenceStore.h"

namespace platform {
namespace {
PreferenceStore* g_current = nullptr;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    return SqlitePreferenceStore::OpenFile(file);
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() { return SqlitePreferenceStore::OpenInMemory(); }

PreferenceStore& PreferenceStore::Current() {
    if (g_current) return *g_current;
    // Until start-up sets one, reads and writes go to memory rather than crash.
    static std::unique_ptr<PreferenceStore> fallback = InMemory();
    return *fallback;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { g_current = store; }

}  // namespace platform
