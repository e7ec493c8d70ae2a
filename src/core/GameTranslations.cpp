/*
 * Turns translation keys into strings and gives the region types their words. GetTranslation
 * returns a lasting record with the strings of a key in every language and remembers it;
 * GetGameString returns just the current language's string and remembers nothing. The region types
 * hold pointers into those records, so they must not be used after the cache is gone. The table
 * has to be loaded before the first GetTranslation, because a failed lookup is remembered as well.
 */
#include "core/GameTranslations.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/Language.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "engine/Log.h"

// Callers always get an object to ask, also while no instance is registered.
GameTranslations& GameTranslations::Get() { return Instance ? *Instance : Detached(); }

GameTranslations& GameTranslations::Detached() {
    static GameTranslations detached;
    return detached;
}

GameTranslations::~GameTranslations() {
    // The detached object, or an instance that has been replaced, leaves the registered one alone.
    if (Instance == this) Instance = nullptr;
}

namespace {
// Asks for the table anew each time and keeps no pointer to it; null while there is no generator.
const CsvDictionary* Table() {
    return RegionsGenerator::Instance ? &RegionsGenerator::Instance->GameStrings() : nullptr;
}
}  // namespace

// Only looks: unlike GetTranslation it neither logs a missing key nor adds it to the cache.
bool GameTranslations::HasKey(const std::string& key) const {
    const CsvDictionary* table = Table();
    return table && table->Contains(key);
}

// Lists the keys GetTranslation was asked for, including those the table lacks. Keys asked through
// GetGameString or HasKey do not appear. Sorting makes the result independent of the cache's own
// order.
std::vector<std::string> GameTranslations::AskedKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_cache.size());
    for (const auto& [key, record] : _cache) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The returned reference stays valid while the cache grows, because each record is a heap object
// of its own and the cache holds only its owner. SetRegionTypeTranslations depends on this when it
// stores the addresses.
const Translation& GameTranslations::GetTranslation(const std::string& key) {
    auto it = _cache.find(key);
    if (it != _cache.end()) return *it->second;
    const CsvDictionary* table = Table();
    const std::vector<std::string>* strings = table ? table->Find(key) : nullptr;
    // A missing key still gets a record, one without strings. The next request finds it in the
    // cache, so each key is logged and listed as missing only once.
    if (!strings) {
        _missingKeys.push_back(key);
        engine::Log::Error("The translation table has no key \"" + key + "\"");
    }
    auto record = std::make_unique<Translation>(strings ? *strings : std::vector<std::string>{});
    // Taken before the move, which leaves the local pointer null but the record where it is.
    const Translation& result = *record;
    _cache.emplace(key, std::move(record));
    return result;
}

// Gives an empty string, without a log line, when the table, the key, the controller or the
// current language is missing.
std::string GameTranslations::GetGameString(const std::string& key) const {
    const CsvDictionary* table = Table();
    const std::vector<std::string>* strings = table ? table->Find(key) : nullptr;
    GameController* controller = GameController::Instance;
    if (!strings || !controller || !controller->Language()) return {};
    auto index = static_cast<std::size_t>(controller->Language()->Index());
    // A row may be shorter than the list of languages: with two strings, index 2 gives an empty
    // string.
    return index < strings->size() ? (*strings)[index] : std::string();
}

std::string GameTranslations::GetLocalizedRegionalString() {
    RegionsGenerator* generator = RegionsGenerator::Instance;
    GameController* controller = GameController::Instance;
    const RegionType* type = generator ? generator->gameRegionType : nullptr;
    if (!type || !controller || !controller->Language()) return {};
    // In an edition of states, English takes the word of the key "state" and another language that
    // of "ofTheStates".
    const Translation* word = controller->Language()->Name() == "English" ? type->ShortSingularTranslation : type->OfTheNamePluralTranslation;
    return word ? word->GetString() : std::string();
}

// Picks the region type's word by the topic's id. The word depends on what
// SetRegionTypeTranslations stored: "shieldImg" can give the word for seal, and "name" that of
// "stateName". An unknown id or a word never set gives an empty string.
std::string GameTranslations::GetLocalizedQuestionType(const Topic& topic, const RegionType& type) {
    const std::string& id = topic.Id();
    const Translation* word = nullptr;
    if (id == "name") word = type.NameTranslation;
    else if (id == "capitalName") word = type.CapitalCityTranslation;
    else if (id == "largestCityName") word = type.LargestCityTranslation;
    else if (id == "flagImg") word = type.FlagTranslation;
    else if (id == "mapImg") word = type.MapTranslation;
    else if (id == "shieldImg") word = type.ShieldTranslation;
    else if (id == "twoLetterCode") word = type.AbbreviationTranslation;
    else if (id == "birdImg") word = type.BirdTranslation;
    else if (id == "flowerImg") word = type.FlowerTranslation;
    return word ? word->GetString() : std::string();
}

// The seven keys share one type, so the compiler does not notice two that are swapped. Mind that
// the singular key comes before the short singular one. Words that don't depend on the kind of
// region use fixed keys.
void GameTranslations::SetRegionTypeTranslations(RegionType& type, const std::string& ofTheRegionsKey,
                                                 const std::string& selectRegionsKey, const std::string& allRegionsKey,
                                                 const std::string& singularKey, const std::string& shortSingularKey,
                                                 const std::string& pluralKey, const std::string& regionNameKey) {
    type.OfTheNamePluralTranslation = &GetTranslation(ofTheRegionsKey);
    type.SelectRegionsTranslation = &GetTranslation(selectRegionsKey);
    type.ShortSingularTranslation = &GetTranslation(shortSingularKey);
    type.SingularTranslation = &GetTranslation(singularKey);
    type.PluralTranslation = &GetTranslation(pluralKey);
    type.CapitalCityTranslation = &GetTranslation("capital");
    type.LargestCityTranslation = &GetTranslation("largestCity");
    type.FlagTranslation = &GetTranslation("flag");
    type.MapTranslation = &GetTranslation("map");
    type.CapitalCitiesTranslation = &GetTranslation("capitalCities");
    type.LargestCitiesTranslation = &GetTranslation("largestCities");
    type.FlagsTranslation = &GetTranslation("flags");
    type.MapsTranslation = &GetTranslation("maps");
    // Without a key of its own the type uses the general word for a name.
    type.NameTranslation = &GetTranslation(regionNameKey.empty() ? "name" : regionNameKey);
    // An empty key is not looked up, as that would be logged as missing; the field keeps the value
    // it had.
    if (!allRegionsKey.empty()) type.AllRegionsTranslation = &GetTranslation(allRegionsKey);
    // The edition flags decide which word "shield" stands for, so they must be set before this
    // runs. Seals are tested first and win if both flags are on.
    if (RegionsGenerator::isSeals) {
        type.ShieldTranslation = &GetTranslation("seal");
        type.ShieldsTranslation = &GetTranslation("seals");
    } else if (RegionsGenerator::isCoatOfArms) {
        type.ShieldTranslation = &GetTranslation("coatOfArms");
        type.ShieldsTranslation = &GetTranslation("coatsOfArms");
    } else {
        type.ShieldTranslation = &GetTranslation("shield");
        type.ShieldsTranslation = &GetTranslation("shields");
    }
    type.AbbreviationTranslation = &GetTranslation("abbreviation");
    type.AbbreviationsTranslation = &GetTranslation("abbreviations");
    // Asked only when the edition has flowers, and birds likewise below, so that a table without
    // these words causes no missing-key errors.
    if (RegionsGenerator::containsFlowers) {
        type.FlowerTranslation = &GetTranslation("flower");
        type.FlowersTranslation = &GetTranslation("flowers");
    }
    if (RegionsGenerator::containsBirds) {
        type.BirdTranslation = &GetTranslation("bird");
        type.BirdsTranslation = &GetTranslation("birds");
    }
}

// Fills just the region types that the edition's flags name and does nothing without a generator.
// It must run again if those flags change.
void GameTranslations::AssignTranslationsToRegionTypes() {
    RegionsGenerator* g = RegionsGenerator::Instance;
    if (!g) return;
    using R = RegionsGenerator;
    if (R::containsStates) {
        SetRegionTypeTranslations(g->state, "ofTheStates", "selectStates", "allStates", "state", "state", "states", "stateName");
        // Must follow the call above, which may have set the general bird and flower words that
        // these replace.
        g->state.BirdTranslation = &GetTranslation("stateBird");
        g->state.FlowerTranslation = &GetTranslation("stateFlower");
    }
    if (R::containsGermanStates)
        SetRegionTypeTranslations(g->germanState, "ofTheDEStates", "selectDEStates", "", "deState", "deState", "deStates", "deStateName");
    if (R::containsCantons)
        SetRegionTypeTranslations(g->canton, "ofTheCantons", "selectCantons", "", "canton", "canton", "cantons", "cantonName");
    // The combined type is filled only when both kinds occur. The separate types below share its
    // "of the" and "select" words and differ in their singular and plural.
    if (R::containsProvinces && R::containsTerritories)
        SetRegionTypeTranslations(g->provinceTerritory, "ofTheProvincesAndTerritories", "selectProvincesAndTerritories", "",
                                  "provincialTerritorial", "provincialTerritorial", "provincesAndTerritories", "name");
    if (R::containsTerritories)
        SetRegionTypeTranslations(g->territory, "ofTheProvincesAndTerritories", "selectProvincesAndTerritories", "", "territory",
                                  "territory", "territories", "name");
    if (R::containsProvinces)
        SetRegionTypeTranslations(g->province, "ofTheProvincesAndTerritories", "selectProvincesAndTerritories", "", "province",
                                  "province", "provinces", "name");
    if (R::containsCountries) {
        // The country types differ only in the singular: "UNMemberState" here, "country" for parts
        // and "UNNonMemberState" for non-members. The short singular is "country" for each, so
        // English texts that use it read the same.
        SetRegionTypeTranslations(g->country, "ofTheCountries", "selectCountries", "allCountries", "UNMemberState", "country",
                                  "countries", "name");
        SetRegionTypeTranslations(g->countryPart, "ofTheCountries", "selectCountries", "allCountries", "country", "country",
                                  "countries", "name");
    }
    if (R::containsCountries && R::specifyUNmembership)
        SetRegionTypeTranslations(g->countryNonMember, "ofTheCountries", "selectCountries", "allCountries", "UNNonMemberState",
                                  "country", "countries", "name");
    if (R::containsAutonomousCommunities)
        SetRegionTypeTranslations(g->autonomousCommunity, "ofTheAutonomousCommunities", "selectAutonomousCommunities", "",
                                  "autonomousCommunity", "autonomousCommunity", "autonomousCommunities", "name");
}

Language* GameTranslations::StartLanguage(const std::vector<Language*>& languages, const std::optional<std::string>& storedLanguage,
                                          const std::string& systemLanguage) {
    if (languages.empty()) return nullptr;
    // A stored name shuts out the system language even when it matches nothing. With English and
    // French on offer, "German" stored and a French system, the result is English, the first of
    // the list.
    const std::string& candidate = storedLanguage ? *storedLanguage : systemLanguage;
    for (Language* language : languages)
        if (language->Name() == candidate) return language;
    return languages.front();
}
