// One language of the edition's texts: its English name as it heads a column of the region-names
// file, and its position among those columns, which indexes every per-language list of strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Language {
public:
    Language(std::string name, int index, bool isReversed)
        : _name(std::move(name)), _index(index), _isReversed(isReversed) {}

    const std::string& Name() const { return _name; }
    int Index() const { return _index; }
    // Titles that pair the region-type word with a topic word put the topic word first.
    bool IsReversed() const { return _isReversed; }

    // Whether an edition may use the name: English, French, German, Spanish, Portuguese, Italian.
    static bool IsKnownName(const std::string& name);
    // The name among names that requested stands for: the name in any case ("german") or its
    // language code ("de", "DE", "de_CH"); empty when none.
    static std::string FindName(std::string_view requested, const std::vector<std::string>& names);
    // The two-letter code of a language the game knows ("German" gives "de"); empty for others.
    static std::string Code(std::string_view name);

private:
    std::string _name;
    int _index;
    bool _isReversed;
};
