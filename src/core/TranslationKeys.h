// Every translation key the game's code can ask for in the loaded edition. Keys are looked up
// lazily while playing, so the edition checker uses this list to find a missing key before a
// player would. Whoever makes the code ask for a new key adds it here.
#pragma once

#include <string>
#include <vector>

class TranslationKeys {
public:
    // For the edition as loaded: its kinds of region, its topics and its features. Keys the
    // loader adds to the table itself (the consent texts, "appName") are not listed.
    static std::vector<std::string> Required();
};
