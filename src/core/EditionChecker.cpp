/*
 * Loads an edition into a throwaway scene, checks further what was loaded, and writes either the
 * gathered errors or a one-line summary. CheckEdition drives it: the load comes first, since it
 * fills the generator that the helper checks read and returns the error list they add to. The
 * summary is built only when that list is empty, and as plain text, because the scene and the
 * services are gone by the time it is printed.
 */
#include "core/EditionChecker.h"

#include <algorithm>

#include "core/CoreServices.h"
#include "core/CsvDictionary.h"
#include "core/GameController.h"
#include "core/Language.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/TopicController.h"
#include "core/TranslationKeys.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "maps/GlobeContent.h"
#include "maps/MapInstances.h"
#include "maps/MapTemplate.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace {
// Joins the required keys with the caller's and looks each up in the table. A key without a row is
// an error, and so is a row with fewer strings than the edition has languages.
void CheckTranslationKeys(const RegionsGenerator& generator, const std::vector<std::string>& labelKeys, ContentErrors& errors) {
    const CsvDictionary& table = generator.GameStrings();
    // Without the table its keys follow from the one error that says it is missing.
    if (!generator.genericStringsCSV) return;
    std::size_t languages = generator.OwnedLanguages().size();
    std::vector<std::string> keys = TranslationKeys::Required();
    // A key that is in both lists is added once, so that it is also reported once.
    for (const std::string& key : labelKeys)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    for (const std::string& key : keys) {
        const CsvDictionary::Entry* entry = table.FindEntry(key);
        if (!entry) {
            errors.Add("text/GenericStrings.txt", -1, 0, "missing the key \"" + key + "\"");
        } else if (entry->values.size() < languages) {
            // The values stand in language order, so their count is the index of the first
            // language without one. With three languages and two strings, the count 2 picks the
            // third language's name and the cell reported is 3. Further languages without a string
            // are not named.
            errors.Add("text/GenericStrings.txt", entry->row, static_cast<int>(entry->values.size()) + 1,
                       "the key \"" + key + "\" has no string in " + generator.OwnedLanguages()[entry->values.size()]->Name());
        }
    }
}

// The game reads the globe only when it makes its maps, after the load; the check reads it here,
// with the numbers and marker codes it must agree with.
void CheckGlobe(const RegionsGenerator& generator, ContentErrors& errors) {
    if (!generator.globe_Template) return;
    std::string file = MapInstances::GlobeFileName(*generator.globe_Template);
    std::shared_ptr<const GlobeContent> globe = GlobeContent::Read(*generator.globe_Template / "globe.bin", file, errors);
    if (!globe) return;
    std::size_t areas = generator.MapCoordinatesJSON().values.size();
    // Numbers count the areas from 0: with 200 coordinates the highest valid number is 199, and
    // 200 is an error. Testing the highest one covers the rest.
    if (static_cast<std::size_t>(globe->HighestNumber()) >= areas)
        errors.Add(file, -1, -1, "the number " + std::to_string(globe->HighestNumber()) + " names no area of the " + std::to_string(areas) +
                                     " map coordinates");
    for (const GlobeContent::Marker& marker : globe->markers)
        if (!generator.regionsDict.contains(marker.code)) errors.Add(file, -1, -1, "MARK: no region has the code \"" + marker.code + "\"");
}

// The game reads its map templates only when it builds the maps and the start menu; the check
// reads them here with the same reader.
void CheckMapTemplates(const RegionsGenerator& generator, ContentErrors& errors) {
    if (generator.map_Template) MapTemplate::Read(*generator.map_Template, errors);
    if (generator.mapThumbnail) MapTemplate::Read(*generator.mapThumbnail, errors, false);
}

// Recognises the type by address, comparing the pointer with the generator's own members. Null or
// a type not listed here gives the general word.
std::string KindName(const RegionsGenerator& g) {
    const RegionType* type = g.gameRegionType;
    if (type == &g.state) return "states";
    if (type == &g.germanState) return "German states";
    if (type == &g.canton) return "cantons";
    if (type == &g.provinceTerritory) return "provinces and territories";
    if (type == &g.autonomousCommunity) return "autonomous communities";
    if (type == &g.country) return "countries";
    return "regions";
}

// Builds a line such as "Name: 50 states, 1 group, 2 languages (English Spanish), 9 topics;
// shields, birds". The part from the semicolon on is left out when no feature applies.
std::string Summary(const CoreServices& core) {
    const RegionsGenerator& g = *core.regionsGenerator;
    std::string languages;
    for (const auto& language : g.OwnedLanguages()) languages += (languages.empty() ? "" : " ") + language->Name();
    std::string features;
    auto feature = [&features](bool on, const char* name) {
        if (on) features += std::string(features.empty() ? "" : ", ") + name;
    };
    // Seals win over coats of arms, the same precedence as in
    // GameTranslations::SetRegionTypeTranslations.
    feature(RegionsGenerator::containsShields, RegionsGenerator::isSeals ? "seals" : RegionsGenerator::isCoatOfArms ? "coats of arms" : "shields");
    feature(RegionsGenerator::containsBirds, "birds");
    feature(RegionsGenerator::containsFlowers, "flowers");
    feature(RegionsGenerator::containsAttributions, "credits");
    feature(RegionsGenerator::containsFlagOutlines, "flag outlines");
    feature(RegionsGenerator::containsShieldOutlines, "shield outlines");
    feature(RegionsGenerator::isPostalAbbreviations, "postal codes");
    feature(!g.map_Template && !g.globe_Template, "no map (find-on-map and map pictures show nothing)");
    std::size_t groups = g.regionGroups.size();
    // The custom list counts the region name as a topic but not Random.
    std::size_t topics = core.gameController->CustomTopics().size();
    return core.edition.productName + ": " + std::to_string(core.gameController->Regions().size()) + " " + KindName(g) + ", " +
           std::to_string(groups) + (groups == 1 ? " group, " : " groups, ") + std::to_string(g.OwnedLanguages().size()) +
           " languages (" + languages + "), " + std::to_string(topics) + " topics" + (features.empty() ? "" : "; " + features);
}
}  // namespace

int CheckEdition(const std::filesystem::path& folder, std::ostream& out, const std::vector<std::string>& labelKeys) {
    // The check must not touch the player's stored settings, nor leave the device renamed.
    static std::unique_ptr<platform::PreferenceStore> scratch = platform::PreferenceStore::InMemory();
    // The store is static and outlives the call, so it is emptied each time; otherwise a language
    // stored by one check would steer the next.
    scratch->DeleteAll();
    platform::PreferenceStore::SetCurrent(scratch.get());
    platform::DeviceInfo saved = platform::DeviceInfo::Current();
    ContentErrors errors;
    std::string summary;
    // The report below says everything; the load's own log lines would only repeat it.
    engine::Log::SetEcho(false);
    {
        // The services are declared after the scene and so are destroyed before it.
        engine::Scene scene;
        CoreServices core;
        // This assignment replaces the whole list, so checks that add to it must come after.
        errors = core.Load(folder);
        Edition::CheckSprites(folder, errors);
        CheckTranslationKeys(*core.regionsGenerator, labelKeys, errors);
        CheckGlobe(*core.regionsGenerator, errors);
        CheckMapTemplates(*core.regionsGenerator, errors);
        if (errors.Empty()) summary = Summary(core);
    }
    engine::Log::SetEcho(true);
    platform::DeviceInfo::Current() = saved;
    if (!errors.Empty()) {
        out << folder.string() << ": " << errors.Report();
        return 1;
    }
    out << summary << "\n";
    return 0;
}
