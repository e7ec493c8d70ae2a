/*
 * Builds the key list from the loaded edition's flags and topics. Required gathers everything into
 * one vector: words for the kinds of region, then the keys the topics name, then fixed menu words
 * and a few that depend on a feature. Repeats are allowed while gathering and dropped at the end.
 * Flags and controller are read at the moment of the call, so the edition has to be loaded first.
 */
#include "core/TranslationKeys.h"

#include <algorithm>
#include <set>

#include "core/GameController.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TopicController.h"

namespace {
using R = RegionsGenerator;

void Add(std::vector<std::string>& keys, std::initializer_list<const char*> more) {
    for (const char* key : more) keys.emplace_back(key);
}

void RegionKindWords(std::vector<std::string>& keys) {
    // Turns true with the first kind of region found; while it stays false, the shared topic words
    // are left out as well.
    bool any = false;
    if (R::containsStates) { Add(keys, {"ofTheStates", "selectStates", "allStates", "state", "states", "stateName", "stateBird", "stateFlower"}); any = true; }
    if (R::containsGermanStates) { Add(keys, {"ofTheDEStates", "selectDEStates", "deState", "deStates", "deStateName"}); any = true; }
    if (R::containsCantons) { Add(keys, {"ofTheCantons", "selectCantons", "canton", "cantons", "cantonName"}); any = true; }
    if (R::containsProvinces || R::containsTerritories) { Add(keys, {"ofTheProvincesAndTerritories", "selectProvincesAndTerritories"}); any = true; }
    // The line above has already set the marker for either flag, so this line and the next two
    // need not. Provinces alone give "province" and "provinces" but not the combined words.
    if (R::containsProvinces && R::containsTerritories) Add(keys, {"provincialTerritorial", "provincesAndTerritories"});
    if (R::containsTerritories) Add(keys, {"territory", "territories"});
    if (R::containsProvinces) Add(keys, {"province", "provinces"});
    if (R::containsCountries) { Add(keys, {"ofTheCountries", "selectCountries", "allCountries", "UNMemberState", "country", "countries"}); any = true; }
    if (R::containsCountries && R::specifyUNmembership) Add(keys, {"UNNonMemberState"});
    if (R::containsAutonomousCommunities) { Add(keys, {"ofTheAutonomousCommunities", "selectAutonomousCommunities", "autonomousCommunity", "autonomousCommunities"}); any = true; }
    if (!any) return;
    // The topic words every kind of region carries.
    Add(keys, {"name", "capital", "largestCity", "flag", "map", "capitalCities", "largestCities", "flags", "maps", "abbreviation", "abbreviations"});
    // Exactly one emblem pair is added: seals win when both flags are set, and shields are the
    // fallback.
    if (R::isSeals) Add(keys, {"seal", "seals"});
    else if (R::isCoatOfArms) Add(keys, {"coatOfArms", "coatsOfArms"});
    else Add(keys, {"shield", "shields"});
    if (R::containsFlowers) Add(keys, {"flower", "flowers"});
    if (R::containsBirds) Add(keys, {"bird", "birds"});
}

void TopicWords(std::vector<std::string>& keys) {
    GameController* controller = GameController::Instance;
    // Without a controller the list lacks the topics' keys, but Required still gathers the rest.
    if (!controller) return;
    // A copy, so appending the custom topics and the map location leaves the controller's own list
    // alone.
    std::vector<Topic*> topics = controller->StandardTopics();
    topics.insert(topics.end(), controller->CustomTopics().begin(), controller->CustomTopics().end());
    if (Topic* location = controller->MapLocation()) topics.push_back(location);
    for (Topic* topic : topics) {
        if (!topic->TitleTranslationKey().empty()) keys.push_back(topic->TitleTranslationKey());
        if (!topic->SubtitleTranslationKey().empty()) keys.push_back(topic->SubtitleTranslationKey());
    }
}
}  // namespace

std::vector<std::string> TranslationKeys::Required() {
    std::vector<std::string> keys;
    RegionKindWords(keys);
    TopicWords(keys);
    // The forward buttons of the menus, the end menu and the find-on-map quiz.
    Add(keys, {"continue", "select", "start", "submit", "restart", "nextLevel", "confirm"});
    // End of a level.
    Add(keys, {"question", "questions", "levelUp", "newHighScore", "perfectScore"});
    // Difficulty and level menu: titles, question counts and the topic boxes of random levels.
    Add(keys, {"level", "includes", "alsoIncludes"});
    // Region selection menu.
    Add(keys, {"lastFive"});
    // The colours setting, and the mastery map with its legend and practice quiz.
    Add(keys, {"colours", "coloursStandard", "coloursRedGreenSafe", "coloursHighContrast"});
    Add(keys, {"masteryMap", "masteryNeverAsked", "masteryMostlyWrong", "masteryMostlyRight", "practiseWeakest", "findOnMap"});
    if (GameController::Instance && GameController::Instance->EnableSelectRegionGroupMenu()) Add(keys, {"selectContinent"});
    if (R::containsAttributions || R::containsBirds || R::containsFlowers) Add(keys, {"photoBy"});

    std::set<std::string> seen;
    std::vector<std::string> unique;
    // The first occurrence keeps its place: name, flag, name becomes name, flag. The set holds its
    // own copy of the string, so the key can be moved into the result afterwards.
    for (std::string& key : keys)
        if (seen.insert(key).second) unique.push_back(std::move(key));
    return unique;
}
