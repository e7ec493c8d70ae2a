// One language of the edition's texts: its English name as it heads a column of the region-names
// file, and its position among those columns, which indexes every per-language list of strings.
#pragma once

#include <string>

class Language {
public:
    Language(std::string name, int index, bool isReversed)
        : _name(std::move(name)), _index(index), _isReversed(isReversed) {}

    const std::string& Name() const { return _name; }
    int Index() const { return _index; }
    // Titles that pair the region-type word with a topic word put the topic word first.
    bool IsReversed() const { return _isReversed; }

    // The language names an edition may use, in the order the game knows them.
    static bool IsKnownName(const std::string& name);

private:
    std::string _name;
    int _index;
    bool _isReversed;
};
