// The result of the dictionary reader: key → the row's remaining cells, in the file's row order,
// with the row each key came from so later checks can point at it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CsvDictionary {
public:
    struct Entry {
        std::string key;
        std::vector<std::string> values;
        int row = -1;
    };

    // False (and nothing stored) when the key is already there.
    bool Add(std::string key, std::vector<std::string> values, int row = -1);
    // Room for that many entries, so a reader that knows its row count fills without regrowing.
    void Reserve(std::size_t count);
    const std::vector<std::string>* Find(std::string_view key) const;
    const Entry* FindEntry(std::string_view key) const;
    bool Contains(std::string_view key) const { return FindEntry(key) != nullptr; }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

private:
    // Looks keys up by view, so a search builds no string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _index;
};
