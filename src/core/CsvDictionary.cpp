/*
 * Keeps the entries in a vector in the order they were added and, beside it, an index from key to
 * position.
 */
#include "core/CsvDictionary.h"

bool CsvDictionary::Add(std::string key, std::vector<std::string> values, int row) {
    // The index takes its own copy of the key, and the current size is the position of the entry
    // pushed next.
    if (!_index.try_emplace(key, _entries.size()).second) return false;
    _entries.push_back({std::move(key), std::move(values), row});
    return true;
}

void CsvDictionary::Reserve(std::size_t count) {
    _entries.reserve(count);
    _index.reserve(count);
}

const CsvDictionary::Entry* CsvDictionary::FindEntry(std::string_view key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second];
}

const std::vector<std::string>* CsvDictionary::Find(std::string_view key) const {
    const Entry* entry = FindEntry(key);
    return entry ? &entry->values : nullptr;
}
