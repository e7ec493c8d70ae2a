/*
 * Turns the raw assets of one edition into the regions, region groups, example values and settings
 * that the game reads. UseEdition hands over the assets, and InitializeRegionData then runs the
 * load in a fixed sequence: assets are sorted by name, languages come from a table header, regions
 * are built and filled, and groups, menu pages and examples follow. Content mistakes are collected
 * in _errors with file, row and cell, and the load carries on after them, so one report can list
 * many. Regions, groups and official symbols are owned through unique_ptr members, while the
 * lookup tables hold plain pointers to them.
 */
#include "core/RegionsGenerator.h"

#include <algorithm>
#include <set>

#include "core/AttributionController.h"
#include "core/CsvText.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/PreferenceKey.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"

namespace {
const char* const GenericStringsFile = "text/GenericStrings.txt";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Only a capital T, with nothing but trailing blanks after it, counts as yes. An empty cell, "t"
// or "TRUE" all count as no.
bool IsT(const std::string& cell) { return CsvText::TrimEnd(cell) == "T"; }

bool IsProductName(const char* name) { return platform::DeviceInfo::Current().productName == name; }
}  // namespace

RegionsGenerator::RegionsGenerator() = default;

// Instance is cleared only when it still points here, so destroying one generator does not wipe
// the pointer to another that has taken its place.
RegionsGenerator::~RegionsGenerator() {
    if (Instance == this) Instance = nullptr;
}

// Shields are the one kind assumed present: the data switches them off with enable_shields, while
// the other flags are switched on when matching assets or rows turn up. The reset has to come
// before GenerateDictionaries, which already sets isSeals and isCoatOfArms from the picture names.
void RegionsGenerator::ResetEditionFlags() {
    isPostalAbbreviations = isSeals = isCoatOfArms = false;
    containsShields = true;
    containsBirds = containsFlowers = containsAttributions = containsFlagOutlines = containsShieldOutlines = false;
    containsStates = containsGermanStates = containsCantons = containsProvinces = containsTerritories = false;
    containsAutonomousCommunities = containsCountries = specifyUNmembership = false;
}

// Must run before InitializeRegionData, because GenerateDictionaries consumes objs. The assets are
// moved out, and the explicit clear leaves the edition with a list that is certainly empty, since
// a moved-from container has no promised content. The generic strings are assigned without a move.
void RegionsGenerator::UseEdition(Edition& edition) {
    objs = std::move(edition.assets);
    edition.assets.clear();
    genericStringsCSV = edition.genericStrings;
}

// Gives the file name to show in an error, even when the file is absent: "GameData" then yields
// "text/GameData_*.txt". The result is a reference, so the built name has to outlive the call; the
// static map keeps it, and a std::map never relocates its entries when others are added.
const std::string& RegionsGenerator::FileOf(const std::optional<TextAsset>& asset, const char* fallback) const {
    static std::map<std::string, std::string> fallbacks;
    if (asset) return asset->file;
    return fallbacks.try_emplace(fallback, std::string("text/") + fallback + "_*.txt").first->second;
}

// ---- Classification -------------------------------------------------------------------------

void RegionsGenerator::GenerateDictionaries() {
    // The name of an asset decides where it goes: it is split at underscores, the first part is
    // the category and the second usually the key. Sprites need at least three parts and the other
    // kinds two; assets with fewer parts are passed over without an error.
    std::vector<std::string_view> parts;
    for (EditionAsset& asset : objs) {
        CsvText::SplitInto(asset.name, CsvText::Underscore, parts);
        if (asset.kind == EditionAsset::Kind::Sprite && parts.size() >= 3) {
            const std::string_view category = parts[0];
            const std::string_view key = parts[1];
            std::map<std::string, std::shared_ptr<engine::Sprite>>* into = nullptr;
            // An overlay carries its region code one part later than the plain picture.
            // "flags_XX_1" is stored in flagSprites under "XX", while "flags_overlay_XX" goes to
            // flagOverlaySprites under "XX", not under "overlay".
            std::string_view storedKey = key;
            if (category == "flags") {
                into = key == "overlay" ? &flagOverlaySprites : &flagSprites;
                if (key == "overlay") storedKey = parts[2];
            } else if (category == "seals" || category == "shields" || category == "arms") {
                // Seals, shields and coats of arms share the same two maps, so later code treats
                // them all as the shield of a region. Only these flags remember which of them the
                // edition really shows.
                if (category == "seals") isSeals = true;
                if (category == "arms") isCoatOfArms = true;
                into = key == "overlay" ? &shieldOverlaySprites : &shieldSprites;
                if (key == "overlay") storedKey = parts[2];
            } else if (category == "birds") {
                into = &birdSprites;
            } else if (category == "flowers") {
                into = &flowerSprites;
            } else if (category == "outlines") {
                into = &outlineSprites;
            } else if (category == "regionGroups") {
                into = &regionGroupThumbnailImages;
            } else if (category == "Symbol") {
                if (GameController::Instance) GameController::Instance->nameSymbol = asset.sprite;
            } else if (category == "Thumbnail") {
                mapThumbnailSprite = asset.sprite;
            }
            // try_emplace keeps the first picture of a key and leaves it untouched when a second
            // arrives. A duplicate picture is only logged, unlike a duplicate text file, so it
            // does not stop the edition from loading. The views in parts point into asset.name,
            // hence the copy of the key into a string.
            if (into && !into->try_emplace(std::string(storedKey), asset.sprite).second)
                engine::Log::Info(std::string(parts[0]) + " " + std::string(parts[1]) + " " + std::string(parts[2]) + " is a duplicate.");
        } else if (asset.kind == EditionAsset::Kind::Text && parts.size() >= 2) {
            const std::string_view kind = parts[0];
            std::optional<TextAsset>* into = nullptr;
            if (kind == "BirdLicences") into = &_birdLicences;
            else if (kind == "BirdNames") into = &_birdNamesAsset;
            else if (kind == "CityNames") into = &_cityNamesAsset;
            else if (kind == "FlowerLicences") into = &_flowerLicences;
            else if (kind == "FlowerNames") into = &_flowerNamesAsset;
            else if (kind == "GameData") into = &_gameDataAsset;
            else if (kind == "RegionData") into = &_regionDataAsset;
            else if (kind == "RegionGroups") into = &_regionGroupsAsset;
            else if (kind == "ExtraZoomGroups") into = &_extraZoomGroupsAsset;
            else if (kind == "RegionNames") into = &_regionNamesAsset;
            else if (kind == "Attributions") into = &_attributionsAsset;
            else if (kind == "MapCoordinates") into = &_mapCoordinatesAsset;
            else if (kind == "AutoPlayData" &&
                     (GameController::IsAutoPlayTestBuild || platform::DeviceInfo::Current().platform == platform::Platform::EditorMacOS))
                into = &_autoPlayDataAsset;
            if (into) {
                // The first file of a kind wins and the second is an error, because the two could
                // disagree about the same content. The text is moved out of the asset, which is
                // discarded at the end of the method anyway.
                if (*into) Error(asset.text.file, -1, -1, "a second " + std::string(kind) + " file (the first is " + (*into)->file + ")");
                else *into = std::move(asset.text);
            }
        } else if (asset.kind == EditionAsset::Kind::SpriteSet && parts.size() >= 2) {
            // The pictures of <sprite=N>: the logo before the game's name in the consent title,
            // and the name topic's symbol, coloured or grey.
            if (GameController* controller = GameController::Instance) {
                // The last branch takes every sprite set that is neither the logo nor the coloured
                // symbol, whatever its first name part is.
                if (parts[0] == "Logo") controller->m12_AdConsent_Title_SpriteAsset = asset.spriteSet;
                else if (parts[0] == "SymbolColorized") controller->colorizedNameSymbolAsset = asset.spriteSet;
                else controller->greyNameSymbolAsset = asset.spriteSet;
            }
        } else if (asset.kind == EditionAsset::Kind::Template && parts.size() >= 2) {
            if (parts[0] == "Map") map_Template = asset.path;
            // Zoom parameters read IsGlobe once and keep what they computed, so it is set first.
            else if (parts[0] == "Globe") {
                globe_Template = asset.path;
                if (GameController::Instance) GameController::Instance->SetIsGlobe(true);
            }
            else if (parts[0] == "M9") mapThumbnail = asset.path;
            else if (parts[0] == "MenuImage") menuImageTemplates[std::string(parts[1])] = asset.path;
        }
    }
    // What the load needs has been copied or moved into members by now, so the list, including
    // assets that matched no category, can be let go.
    objs.clear();

    // A missing required file is recorded rather than ending the load. Its dictionary simply gains
    // no entries, and the later steps check for the asset itself so that one absent file does not
    // produce a flood of follow-up errors.
    if (genericStringsCSV) _gameStrings = Utilities::CsvToDictionary(*genericStringsCSV, _errors);
    else Error(GenericStringsFile, -1, -1, "missing: the translation table is required");
    if (_gameDataAsset) _gameData = Utilities::CsvToDictionary(*_gameDataAsset, _errors);
    else Error("text/GameData_*.txt", -1, -1, "missing: the game-data file is required");
    if (_regionNamesAsset) _regionNames = Utilities::CsvToDictionary(*_regionNamesAsset, _errors);
    else Error("text/RegionNames_*.txt", -1, -1, "missing: the region-names file is required");
    if (!_regionDataAsset) Error("text/RegionData_*.txt", -1, -1, "missing: the region-data file is required");
    if (!_cityNamesAsset) Error("text/CityNames_*.txt", -1, -1, "missing: the city-names file is required");
    if (!_regionGroupsAsset) Error("text/RegionGroups_*.txt", -1, -1, "missing: the region-groups file is required");
}

// ---- Languages ------------------------------------------------------------------------------

void RegionsGenerator::AssignLanguages() {
    // The header of the region-names file defines the languages of the edition and their order.
    // Column 0 holds the region codes, so a header of code, English, French gives English index 0
    // and French index 1. The translation lists of other tables are laid out in this same order.
    if (!_regionNamesAsset) return;
    std::vector<std::string> rows = CsvText::SplitRows(_regionNamesAsset->text);
    std::vector<std::string> header = CsvText::SplitCells(rows.front());
    const std::string& file = _regionNamesAsset->file;
    if (header.size() < 2) Error(file, 0, 1, "the header names no language");
    std::set<std::string> seen;
    for (std::size_t i = 1; i < header.size(); ++i) {
        std::string name = CsvText::TrimEnd(header[i]);
        int cell = static_cast<int>(i);
        if (!Language::IsKnownName(name))
            Error(file, 0, cell, Quoted(name) + " is not a language of the game (English, French, German, Spanish, Portuguese, Italian)");
        else if (!seen.insert(name).second)
            Error(file, 0, cell, "the language " + Quoted(name) + " heads two columns");
        // A language object is created even for a name just reported as unknown or repeated. That
        // keeps the number of languages equal to the number of header columns, so the checks of
        // the other tables do not report every row as having the wrong length.
        auto language = std::make_unique<Language>(name, cell - 1, name != "English");
        // The reference is taken before the unique_ptr is moved into the list. Moving the pointer
        // does not move the object, so the reference, and the address stored in IndexedLanguages,
        // stay valid.
        Language& created = *language;
        _languages.push_back(std::move(language));
        if (GameController::Instance) GameController::Instance->IndexedLanguages[cell - 1] = &created;
        auto flag = LanguageFlags().find(name);
        auto displayName = _languageNames.find(name);
        CallHook(hooks.CreateLanguageButton, created, flag == LanguageFlags().end() ? nullptr : flag->second,
                 displayName == _languageNames.end() ? name : displayName->second);
    }
}

// The table is built on the first call and kept, so pictures added to LanguageFlagSprites
// afterwards are not seen. A language without a picture gets no entry, and AssignLanguages then
// passes a null sprite to the button hook.
const std::map<std::string, std::shared_ptr<engine::Sprite>>& RegionsGenerator::LanguageFlags() {
    if (!_languageFlagsBuilt) {
        _languageFlagsBuilt = true;
        for (const char* name : {"English", "French", "Spanish", "German", "Portuguese", "Italian"}) {
            auto it = LanguageFlagSprites.find(name);
            if (it != LanguageFlagSprites.end()) _languageFlags[name] = it->second;
        }
    }
    return _languageFlags;
}

// The names of a row must fill exactly one cell per language. firstCell is where they start, so
// the error can point at the first surplus or first missing cell: with 3 languages and names from
// cell 1, five names are reported at cell 4 and two names at cell 3.
bool RegionsGenerator::CheckLanguageRun(std::size_t count, const std::string& file, int row, int firstCell) {
    std::size_t languages = _languages.size();
    if (count > languages) {
        Error(file, row, firstCell + static_cast<int>(languages),
              "the names run over " + std::to_string(count) + " cells but the edition has " + std::to_string(languages) + " languages");
        return false;
    }
    if (count < languages) {
        Error(file, row, firstCell + static_cast<int>(count),
              "the names run over only " + std::to_string(count) + " cells but the edition has " + std::to_string(languages) + " languages");
        return false;
    }
    return true;
}

// Only surplus strings are errors here; a key with fewer strings than languages passes. Column 0
// holds the key, so with 3 languages the first surplus string sits in cell 4. It needs the
// languages, so AssignLanguages has to run first.
void RegionsGenerator::CheckTranslationTable() {
    for (const CsvDictionary::Entry& entry : _gameStrings.Entries()) {
        if (entry.key.empty() && entry.values.empty()) continue;
        if (entry.values.size() > _languages.size())
            Error(GenericStringsFile, entry.row, static_cast<int>(_languages.size()) + 1,
                  "the key " + Quoted(entry.key) + " has " + std::to_string(entry.values.size()) + " strings but the edition has " +
                      std::to_string(_languages.size()) + " languages");
    }
}

// ---- Content tables -------------------------------------------------------------------------

void RegionsGenerator::ExtractCSVDataToDictionaries() {
    // Shields are dropped only by an explicit "F"; a missing key, an empty value or any other text
    // leaves them on. This has to be settled before GenerateRegions, which demands a shield
    // picture from each region while containsShields is true.
    if (const std::vector<std::string>* shields = _gameData.Find("enable_shields"); shields && !shields->empty() && CsvText::TrimEnd(shields->front()) == "F") {
        containsShields = false;
        if (GameController::Instance && GameController::Instance->m3_RegionInfo_Shield) GameController::Instance->m3_RegionInfo_Shield->SetActive(false);
    }
    if (_cityNamesAsset)
        cityNames = CityNames::Read(*_cityNamesAsset, _languages.size(),
                                    [this](const std::string& code) { return _regionNames.Contains(code) && !code.empty(); }, _errors);
    if (_birdNamesAsset) {
        birdNames = Utilities::CsvToDictionary(*_birdNamesAsset, _errors);
        // Bird names and bird credits belong together: names without a credits file are an error,
        // yet containsBirds is still set, so the rest of the load goes on as for an edition with
        // birds. Flowers below follow the same rule.
        if (_birdLicences) birdAttributions = Utilities::CsvToDictionary(*_birdLicences, _errors);
        else Error("text/BirdLicences_*.txt", -1, -1, "missing: required with " + _birdNamesAsset->file);
        containsBirds = true;
    }
    if (_flowerNamesAsset) {
        flowerNames = Utilities::CsvToDictionary(*_flowerNamesAsset, _errors);
        if (_flowerLicences) flowerAttributions = Utilities::CsvToDictionary(*_flowerLicences, _errors);
        else Error("text/FlowerLicences_*.txt", -1, -1, "missing: required with " + _flowerNamesAsset->file);
        containsFlowers = true;
    }
    if (_attributionsAsset) {
        attributions = Utilities::CsvToDictionary(*_attributionsAsset, _errors);
        containsAttributions = true;
    }
    if (_autoPlayDataAsset) autoPlayData = Utilities::CsvToDictionary(*_autoPlayDataAsset, _errors);
}

// Returns the first value of a key without its trailing blanks, or an empty string after recording
// an error. A flag compared with "T" is therefore false when the key is missing. Other methods
// also call it for a key they know is absent, just to record that error in one place.
std::string RegionsGenerator::GetGameDataValue(const std::string& key) {
    const std::vector<std::string>* values = _gameData.Find(key);
    if (!values || values->empty()) {
        // Without the file its missing keys follow from the one error that says so.
        if (!_gameDataAsset) return {};
        if (!values) Error(FileOf(_gameDataAsset, "GameData"), -1, -1, "missing the key " + Quoted(key));
        else Error(FileOf(_gameDataAsset, "GameData"), _gameData.FindEntry(key)->row, 1, "the key " + Quoted(key) + " has no value");
        return {};
    }
    return CsvText::TrimEnd(values->front());
}

// An empty result means the error is already recorded, so callers only skip their assignment and
// keep the former setting. More numbers than minimumCount are accepted and returned too.
std::optional<std::vector<float>> RegionsGenerator::GameDataFloats(const std::string& key, std::size_t minimumCount) {
    if (!_gameData.Contains(key)) {
        GetGameDataValue(key);
        return std::nullopt;
    }
    // From here on the key is known to exist, so FindEntry in the error branch can be dereferenced
    // without a null check.
    auto values = CsvText::ParseFloatList(GetGameDataValue(key));
    if (!values || values->size() < minimumCount) {
        Error(FileOf(_gameDataAsset, "GameData"), _gameData.FindEntry(key)->row, 1,
              "the key " + Quoted(key) + " needs " + (minimumCount > 1 ? std::to_string(minimumCount) + " decimals" : "a decimal") +
                  " separated by blanks");
        return std::nullopt;
    }
    return values;
}

std::optional<std::vector<int>> RegionsGenerator::GameDataInts(const std::string& key, std::size_t count) {
    if (!_gameData.Contains(key)) {
        GetGameDataValue(key);
        return std::nullopt;
    }
    std::vector<int> values;
    // Reading stops at the first item that is not an integer, and only then is the count checked.
    // With count 2, "10 20 x" gives 10 and 20, while "10 x 20" leaves just 10 and is reported as
    // too short.
    for (const std::string& item : CsvText::SplitList(GetGameDataValue(key))) {
        auto value = CsvText::ParseInt(item);
        if (!value) break;
        values.push_back(*value);
    }
    if (values.size() < count) {
        Error(FileOf(_gameDataAsset, "GameData"), _gameData.FindEntry(key)->row, 1,
              "the key " + Quoted(key) + " needs " + std::to_string(count) + (count == 1 ? " integer" : " integers separated by blanks"));
        return std::nullopt;
    }
    return values;
}

// ---- Regions --------------------------------------------------------------------------------

Region* RegionsGenerator::GetRegionByCode(const std::string& code) const {
    // Meant for lookups where an unknown code is only logged and answered with null. The load
    // itself searches regionsDict directly, so that it can record the file, row and cell of a
    // wrong code.
    auto it = regionsDict.find(code);
    if (it == regionsDict.end()) {
        engine::Log::Error("No region has the code " + Quoted(code));
        return nullptr;
    }
    return it->second;
}

std::vector<Region*> RegionsGenerator::RegionsOfCodes(std::string_view cell, const std::string& file, int row, int column) {
    return RegionsOfCodes(CsvText::SplitListViews(cell), file, row, column);
}

// Unknown codes are recorded and left out, so the result can be shorter than the list and callers
// must not match the two by position. The order of the remaining codes is kept. One string is
// reused for all lookups because regionsDict is searched by std::string.
std::vector<Region*> RegionsGenerator::RegionsOfCodes(const std::vector<std::string_view>& codes, const std::string& file, int row, int column) {
    std::vector<Region*> regions;
    regions.reserve(codes.size());
    std::string code;
    for (std::string_view listed : codes) {
        code.assign(listed);
        auto it = regionsDict.find(code);
        if (it == regionsDict.end()) Error(file, row, column, "no region has the code " + Quoted(code));
        else regions.push_back(it->second);
    }
    return regions;
}

const Licence* RegionsGenerator::StringToLicence(const std::string& name) const {
    return _attributionController ? _attributionController->StringToLicence(name) : nullptr;
}

// A key without a credit is fine and leaves the attribute as it is. The controller keeps a plain
// pointer to the attribute, so the attribute must not move afterwards; this holds for flags and
// shields because each Region lives behind a unique_ptr.
void RegionsGenerator::GenerateAttribution(RegionAttribute& attribute, const std::string& key) {
    const CsvDictionary::Entry* entry = attributions.FindEntry(key);
    if (!entry) return;
    if (entry->values.size() < 2) {
        // The credit's own key takes cell 0, so values.size() + 1 is the first missing cell: a row
        // with an author alone is reported at cell 2, where the licence belongs.
        Error(FileOf(_attributionsAsset, "Attributions"), entry->row, static_cast<int>(entry->values.size()) + 1,
              "too few cells: a credit needs an author and a licence");
        return;
    }
    attribute.attribution.emplace(CsvText::TrimEnd(entry->values[0]), "", StringToLicence(CsvText::TrimEnd(entry->values[1])));
    if (_attributionController) _attributionController->regionAttributesWithAttributions.push_back(&attribute);
}

// Builds one region from its names row and attaches cities, pictures and credits by code. A
// missing piece is recorded but the region is still created, since groups, symbols and data rows
// look it up later and would otherwise report the same code again.
void RegionsGenerator::GenerateRegion(const CsvDictionary::Entry& entry) {
    const std::string& code = entry.key;
    const std::string& namesFile = _regionNamesAsset->file;
    const std::string& citiesFile = FileOf(_cityNamesAsset, "CityNames");
    auto region = std::make_unique<Region>(code);
    if (CheckLanguageRun(entry.values.size(), namesFile, entry.row, 1)) region->regionName = Translation(entry.values);

    // Looks up one kind of city name for this region. Without the city-names file it stays silent,
    // as that one error has been recorded already. A list with too few languages is reported, but
    // its names are still used.
    auto city = [&](const CityNames::Names& names, const char* what, const char* markers) -> std::optional<Translation> {
        auto it = names.find(code);
        if (it == names.end()) {
            if (_cityNamesAsset) Error(citiesFile, -1, -1, std::string("the region ") + Quoted(code) + " has no " + what + " (a row marked " + markers + ")");
            return std::nullopt;
        }
        if (it->second.size() < _languages.size()) {
            auto row = cityNames.firstRowOfCode.find(code);
            Error(citiesFile, row == cityNames.firstRowOfCode.end() ? -1 : row->second, -1,
                  std::string("the ") + what + " of " + Quoted(code) + " lacks names for some languages");
        }
        return Translation(it->second);
    };
    region->capital.name = city(cityNames.capitalNames, "capital", "\"C\", \"B\" or \"C*\"");
    region->capital.redHerring = city(cityNames.capitalRedHerringNames, "capital trap answer", "\"L\" or \"N\"");
    region->largestCity.name = city(cityNames.largestCityNames, "largest city", "\"L\", \"B\" or \"L*\"");
    region->largestCity.redHerring = city(cityNames.largestCityRedHerringNames, "largest-city trap answer", "\"C\" or \"N\"");

    if (auto flag = flagSprites.find(code); flag != flagSprites.end()) region->flag.image = flag->second;
    else Error("sprites/flags_" + code + "_*.png", -1, -1, "the region " + Quoted(code) + " has no flag picture");
    if (containsShields) {
        if (auto shield = shieldSprites.find(code); shield != shieldSprites.end()) region->shield.image = shield->second;
        else Error("sprites/shields_" + code + "_*.png", -1, -1, "the region " + Quoted(code) + " has no shield picture (set enable_shields to F for an edition without)");
    }
    if (auto overlay = flagOverlaySprites.find(code); overlay != flagOverlaySprites.end()) region->flag.overlay = overlay->second;
    if (containsShields)
        if (auto overlay = shieldOverlaySprites.find(code); overlay != shieldOverlaySprites.end()) region->shield.overlay = overlay->second;
    // Shield and flag credits share one table and are told apart by a suffix: the region "XX"
    // finds its shield credit under "XX-S" and its flag credit under "XX-F".
    if (containsAttributions) {
        GenerateAttribution(region->shield, code + "-S");
        GenerateAttribution(region->flag, code + "-F");
    }
    // A placeholder until ApplyRegionData reads the type, so the pointer is not null even for a
    // region that has no usable data row.
    region->regionType = &unknownRegionType;
    // regionsDict only borrows the region and _regions owns it, so the plain pointer has to be
    // taken before the unique_ptr is moved away.
    regionsDict[code] = region.get();
    _regions.push_back(std::move(region));
}

void RegionsGenerator::GenerateRegions() {
    if (!_regionNamesAsset) return;
    for (const CsvDictionary::Entry& entry : _regionNames.Entries()) {
        // A wholly empty row, such as one left by a final line break, is skipped quietly; names
        // without a code are an error.
        if (entry.key.empty()) {
            if (!entry.values.empty()) Error(_regionNamesAsset->file, entry.row, 0, "the row has no region code");
            continue;
        }
        GenerateRegion(entry);
    }
}

// Handles birds and flowers alike, with isBird choosing the wording and the region field to set.
// In a names row cell 0 is the symbol's key, cell 1 the list of region codes and the names start
// at cell 2. Regions and licences must be ready, because codes are resolved to Region pointers and
// credits to Licence pointers here.
void RegionsGenerator::GenerateOfficialSymbols(const CsvDictionary& names, const CsvDictionary& licences,
                                               const std::optional<TextAsset>& namesAsset, const std::optional<TextAsset>& licencesAsset,
                                               const std::map<std::string, std::shared_ptr<engine::Sprite>>& sprites,
                                               std::map<std::string, RegionAttribute*>& into, bool isBird) {
    if (!namesAsset) return;
    const std::string& file = namesAsset->file;
    const char* what = isBird ? "bird" : "flower";
    for (const CsvDictionary::Entry& entry : names.Entries()) {
        if (entry.key.empty() && entry.values.empty()) continue;
        if (entry.values.empty()) {
            Error(file, entry.row, 1, "too few cells: a row needs the region codes and the names");
            continue;
        }
        auto attribute = std::make_unique<RegionAttribute>();
        // The values of an entry exclude the key, so values[0] is cell 1 of the file. Skipping it
        // leaves only the names, which is why CheckLanguageRun is told that they start at cell 2.
        std::vector<std::string> nameCells(entry.values.begin() + 1, entry.values.end());
        if (CheckLanguageRun(nameCells.size(), file, entry.row, 2)) attribute->name = Translation(nameCells);
        if (auto sprite = sprites.find(entry.key); sprite != sprites.end()) attribute->image = sprite->second;
        else Error(std::string("sprites/") + what + "s_" + entry.key + "_*.png", -1, -1, std::string("the ") + what + " " + Quoted(entry.key) + " has no picture");
        // The credits dictionary is filled only from the credits file. A credit that is found
        // therefore implies that licencesAsset is set, while a missing one is reported only if the
        // file is there; its absence has been recorded before.
        const CsvDictionary::Entry* credit = licences.FindEntry(entry.key);
        if (!credit) {
            if (licencesAsset) Error(licencesAsset->file, -1, -1, std::string("no credit for the ") + what + " " + Quoted(entry.key));
        } else if (credit->values.size() < 2) {
            Error(licencesAsset->file, credit->row, static_cast<int>(credit->values.size()) + 1, "too few cells: a credit needs an author and a licence");
        } else {
            attribute->attribution.emplace(CsvText::TrimEnd(credit->values[0]), "", StringToLicence(CsvText::TrimEnd(credit->values[1])));
        }
        if (attribute->attribution && _attributionController)
            _attributionController->regionAttributesWithAttributions.push_back(attribute.get());
        attribute->Regions = RegionsOfCodes(entry.values[0], file, entry.row, 1);
        // All listed regions share a single attribute object. If two rows name the same region,
        // the later row replaces the earlier one as that region's symbol, though both attributes
        // still list the region.
        for (Region* region : attribute->Regions) (isBird ? region->officialBird : region->officialFlower) = attribute.get();
        into[entry.key] = attribute.get();
        // The plain pointers handed out above stay valid after this move, because only ownership
        // changes hands and the attribute keeps its address.
        _officialSymbols.push_back(std::move(attribute));
    }
}

// Besides returning the type it sets the edition flags that SetGameRegionType reads afterwards, so
// each call counts towards the edition's kind. "Cp" sets no flag, as parts of countries do not
// decide it. The comparison is exact: a code with a trailing blank ends as unknownRegionType.
const RegionType* RegionsGenerator::RegionTypeOfCode(std::string_view code) {
    if (code == "S") { containsStates = true; return &state; }
    if (code == "P") { containsProvinces = true; return &province; }
    if (code == "T") { containsTerritories = true; return &territory; }
    if (code == "de_S") { containsGermanStates = true; return &germanState; }
    if (code == "CH") { containsCantons = true; return &canton; }
    if (code == "ES") { containsAutonomousCommunities = true; return &autonomousCommunity; }
    if (code == "Cp") return &countryPart;
    if (code == "C" || code == "C_un" || code == "N_un") { containsCountries = specifyUNmembership = true; return &country; }
    if (code == "C_non_un" || code == "N_non_un") { containsCountries = specifyUNmembership = true; return &countryNonMember; }
    return &unknownRegionType;
}

void RegionsGenerator::ApplyRegionData() {
    // Fills the regions made by GenerateRegions from their data rows, so it has to run after it.
    // Rows and cells are views into the asset's text, which stays in its member throughout;
    // whatever a region keeps is copied.
    if (!_regionDataAsset) return;
    const std::string& file = _regionDataAsset->file;
    std::vector<std::string_view> rows = CsvText::SplitRowViews(_regionDataAsset->text);
    std::unordered_map<std::string, int> rowOfCode;
    rowOfCode.reserve(rows.size());
    std::vector<std::string_view> cells;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        int row = static_cast<int>(r);
        // A final line break produces one empty last row, which ends the loop. An empty row
        // anywhere else falls through to the check for too few cells.
        if (rows[r].empty() && r == rows.size() - 1) break;
        CsvText::SplitInto(rows[r], CsvText::Comma, cells);
        if (cells.size() < 8) {
            Error(file, row, static_cast<int>(cells.size()), "too few cells: a region row needs 8 (9 with the population)");
            continue;
        }
        std::string code(cells[0]);
        auto found = regionsDict.find(code);
        if (found == regionsDict.end()) {
            Error(file, row, 0, "no region has the code " + Quoted(code));
            continue;
        }
        // try_emplace moves the code into the map only when it is new, and the region was looked
        // up before that move. A repeated code is rejected, so the first row stays in force, and
        // the message names the row that already holds it.
        if (auto [it, added] = rowOfCode.try_emplace(std::move(code), row); !added) {
            Error(file, row, 0, "the region " + Quoted(cells[0]) + " already has row " + std::to_string(it->second));
            continue;
        }
        Region& region = *found->second;
        region.regionType = RegionTypeOfCode(cells[1]);
        // Comparing with the address of unknownRegionType is enough, because RegionTypeOfCode
        // returns pointers to single shared members. The region keeps the unknown type and the
        // rest of its row is still read, so further mistakes in it are found too.
        if (region.regionType == &unknownRegionType)
            Error(file, row, 1, "the region type " + Quoted(cells[1]) + " is none of S, P, T, de_S, CH, ES, Cp, C, C_un, N_un, C_non_un, N_non_un");
        if (cells.size() > 9) Error(file, row, 9, "too many cells: a region row has 8, or 9 with the population");
        region.hasAssociatedRegion = false;
        if (region.regionType->isCountryPart) {
            const std::string& code = region.Code();
            std::size_t open = code.find('(');
            if (open == std::string::npos || code.back() != ')') {
                Error(file, row, 0, "a country part needs a code ending in a translation key in brackets, as \"GP (France)\"");
            } else {
                // Cuts out the text between the brackets. For "GP (France)" the length is 11 and
                // open is 3, so 11 - 3 - 2 = 6 characters from position 4 give "France", which
                // must be a key of the translation table.
                std::string key = code.substr(open + 1, code.size() - open - 2);
                if (const std::vector<std::string>* strings = _gameStrings.Find(key)) {
                    region.associatedRegion = *strings;
                    region.hasAssociatedRegion = true;
                } else {
                    Error(file, row, 0, "the country part's key " + Quoted(key) + " is not in the translation table");
                }
            }
        }
        region.IsSmall = cells[2] == "T";
        auto scale = CsvText::ParseFloat(cells[3]);
        auto x = CsvText::ParseFloat(cells[4]);
        auto y = CsvText::ParseFloat(cells[5]);
        // Each bad number gets an error at its own cell, and 0 stands in for it below. The
        // recorded error keeps the edition from counting as loaded, so the zero only lets the
        // remaining cells be checked.
        if (!scale) Error(file, row, 3, "the zoom-in scale " + Quoted(cells[3]) + " is not a decimal");
        if (!x) Error(file, row, 4, "the zoom-in x position " + Quoted(cells[4]) + " is not a decimal");
        if (!y) Error(file, row, 5, "the zoom-in y position " + Quoted(cells[5]) + " is not a decimal");
        region.zoomInParameters = ZoomParameters({x.value_or(0), y.value_or(0), 0}, scale.value_or(0), true);
        region.RedHerringCode = cells[6];
        if (auto difficulty = CsvText::ParseInt(cells[7])) region.Difficulty = *difficulty;
        else Error(file, row, 7, "the difficulty " + Quoted(cells[7]) + " is not an integer");
        // The population cell is optional; a row of 8 cells leaves the region's Population as it
        // was.
        if (cells.size() > 8) {
            if (auto population = CsvText::ParseInt(cells[8])) region.Population = *population;
            else Error(file, row, 8, "the population " + Quoted(cells[8]) + " is not an integer");
        }
    }
    // The reverse check: each region must have a row. Rows with too few cells are not entered in
    // rowOfCode, so their region is reported here as well.
    for (const auto& region : _regions)
        if (!rowOfCode.contains(region->Code())) Error(file, -1, -1, "the region " + Quoted(region->Code()) + " has no row");
}

void RegionsGenerator::CheckMapCoordinates() {
    // The coordinates are parsed here only to find mistakes early, and the result is thrown away;
    // MapCoordinatesJSON parses the same text again when the coordinates are wanted. The file is
    // optional, so its absence is no error.
    if (!_mapCoordinatesAsset) return;
    ContentErrors errors;
    MapCoordinates coordinates = MapCoordinates::GetFromJSON(_mapCoordinatesAsset->text, _mapCoordinatesAsset->file, errors);
    _errors.Append(errors.All());
    // An area whose abbreviation names no region is drawn as inactive land (Antarctica, say); the
    // globe's numbers are list positions and index its 256-entry colour tables.
    const std::string& file = _mapCoordinatesAsset->file;
    std::set<std::string> covered;
    for (std::size_t i = 0; i < coordinates.values.size(); ++i) {
        const MapCoordinate& area = coordinates.values[i];
        // The area at list position 5 must carry the index 5, because the globe uses the number as
        // a position.
        if (area.index != static_cast<int>(i))
            Error(file, -1, -1, "values[" + std::to_string(i) + "]: the index " + std::to_string(area.index) + " must be the area's position " +
                                    std::to_string(i));
        covered.insert(area.abbr);
    }
    if (coordinates.values.size() > 256)
        Error(file, -1, -1, std::to_string(coordinates.values.size()) + " areas; the globe's colour tables hold 256");
    // Each region needs an area of its own, while the opposite case, an area without a region, is
    // allowed and not reported.
    for (const auto& region : _regions)
        if (!covered.contains(region->Code())) Error(file, -1, -1, "the region " + Quoted(region->Code()) + " has no area");
}

void RegionsGenerator::SetGameRegionType() {
    // The order settles which kind names the edition when several occur: provinces together with
    // territories come first, and states win over countries. It reads the flags raised while
    // ApplyRegionData ran, and if no branch matches gameRegionType keeps its earlier value.
    if (containsProvinces && containsTerritories) gameRegionType = &provinceTerritory;
    else if (containsStates) gameRegionType = &state;
    else if (containsGermanStates) gameRegionType = &germanState;
    else if (containsCantons) gameRegionType = &canton;
    else if (containsAutonomousCommunities) gameRegionType = &autonomousCommunity;
    else if (containsCountries) gameRegionType = &country;
}

// ---- Region groups --------------------------------------------------------------------------

std::unique_ptr<ZoomGroup> RegionsGenerator::ParseZoomGroup(const std::vector<std::string>& columns, const std::string& file, int row,
                                                            std::size_t nameCells) {
    return ParseZoomGroup(std::vector<std::string_view>(columns.begin(), columns.end()), file, row, nameCells);
}

std::unique_ptr<ZoomGroup> RegionsGenerator::ParseZoomGroup(const std::vector<std::string_view>& columns, const std::string& file, int row,
                                                            std::size_t nameCells) {
    // Reads one number from a row laid out as id, codes, three zoom-in values and perhaps three
    // zoom-out values. A cell beyond the end of the row is reported like one with wrong text, and
    // 0 is returned in both cases.
    auto cellFloat = [&](std::size_t cell, const char* what) {
        auto value = cell < columns.size() ? CsvText::ParseFloat(columns[cell]) : std::nullopt;
        if (!value) Error(file, row, static_cast<int>(cell), std::string("the ") + what + " is not a decimal");
        return value.value_or(0.f);
    };
    float inX = cellFloat(2, "zoom-in x position"), inY = cellFloat(3, "zoom-in y position"), inScale = cellFloat(4, "zoom-in scale");
    ZoomParameters zoomIn({inX, inY, 0}, inScale, false);
    ZoomParameters zoomOut;
    // Names fill the last cells of a region-groups row, so the zoom-out cells exist only in rows
    // long enough for both; an extra-zoom-groups row has no names.
    bool hasZoomOut = columns.size() >= 8 + nameCells && CsvText::ParseFloat(columns[5]).has_value();
    // With six name cells, a row of 11 has no zoom-out values and its cell 5 is the first name; a
    // row of 14 has them in cells 5 to 7. With nameCells 0, eight cells suffice. If cell 5 is not
    // a decimal, the fallback below is used without an error.
    if (hasZoomOut) {
        float outX = cellFloat(5, "zoom-out x position"), outY = cellFloat(6, "zoom-out y position"), outScale = cellFloat(7, "zoom-out scale");
        zoomOut = ZoomParameters({outX, outY, 0}, outScale, false);
    } else {
        // Without its own zoom-out values a group zooms out to the centre, slightly beyond the
        // smallest map scale: a minimum of 0.8 gives 0.7, and 0.9 results when no limits are
        // known. mapMinMaxScale must therefore be set before the groups are read.
        const std::vector<float>* limits = GameController::Instance ? &GameController::Instance->mapMinMaxScale : nullptr;
        float minimum = limits && !limits->empty() ? limits->front() : 1.f;
        zoomOut = ZoomParameters({0, 0, 0}, minimum - 0.1f, false);
    }
    return std::make_unique<ZoomGroup>(zoomIn, zoomOut);
}

void RegionsGenerator::GenerateMenu3() {
    // Creates one group and one menu page per row, then picks the group that stands for all
    // regions once every row has been seen. The regions must exist and the languages be known
    // beforehand.
    if (!_regionGroupsAsset) return;
    const std::string& file = _regionGroupsAsset->file;
    std::vector<std::string_view> rows = CsvText::SplitRowViews(_regionGroupsAsset->text);
    // The empty row after a final line break must go before the rows are counted. A header, one
    // group and a line break give 3 rows, and only after this removal does the count of 2 mark the
    // edition as having a single group.
    if (!rows.empty() && rows.back().empty() && rows.size() > 1) rows.pop_back();
    bool single = rows.size() == 2;
    if (rows.size() < 2) Error(file, -1, -1, "the file lists no region group");
    bool orvendale = IsProductName("Orvendale");
    std::vector<std::string_view> cells;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        int row = static_cast<int>(r);
        CsvText::SplitInto(rows[r], CsvText::Comma, cells);
        if (cells.size() < 11) {
            Error(file, row, static_cast<int>(cells.size()), "too few cells: a group row needs an id, codes, three zoom values and six names");
            continue;
        }
        const std::string id(cells[0]);
        if (RegionGroupDict.contains(id)) {
            Error(file, row, 0, "the group id " + Quoted(id) + " is used twice");
            continue;
        }
        std::vector<std::string_view> codes = CsvText::SplitListViews(cells[1]);
        std::vector<Region*> regions = RegionsOfCodes(codes, file, row, 1);
        for (Region* region : regions)
            if (auto outline = outlineSprites.find(region->Code()); outline != outlineSprites.end()) region->Sprite = outline->second;
        auto group = std::make_unique<RegionGroup>(id, regions);
        RegionGroup& created = *group;
        RegionGroupDict[id] = &created;
        // The first two characters of the id form a short key, stored only for this one product
        // name. ReadExtraZoomGroups finds its groups through this table, so under another name it
        // stays empty. Ids that start alike share a key, and the later group takes it.
        if (orvendale) RegionGroupAbbrDict[id.substr(0, 2)] = &created;
        std::unique_ptr<ZoomGroup> zoomGroup = ParseZoomGroup(cells, file, row);
        zoomGroup->SetRegions(regions);
        created.AddZoomGroup(std::move(zoomGroup));

        // Names are counted from the end of the row, because optional zoom-out cells may sit
        // before them. There are six name cells whatever the edition: with 3 languages only the
        // first three are kept. The last cell is trimmed as it ends the line.
        std::vector<std::string> names(cells.end() - 6, cells.end());
        names.back() = CsvText::TrimEnd(names.back());
        std::size_t languages = _languages.size();
        if (languages < names.size()) names.resize(languages);
        created.SetNameTranslation(Translation(names));
        regionGroupNames[id] = names;
        if (auto menuImage = menuImageTemplates.find(id); menuImage != menuImageTemplates.end()) created.SetMenuImageTemplate(menuImage->second);
        if (auto thumbnail = regionGroupThumbnailImages.find(id); thumbnail != regionGroupThumbnailImages.end())
            created.SetThumbnailSprite(thumbnail->second);
        created.SetIsAllRegions(false);

        RegionGroupPageLayout layout;
        layout.single = single;
        // Counts the codes listed in the cell, not the regions found, so a code that names no
        // region still takes part in the layout.
        layout.regionCount = static_cast<int>(codes.size());
        // Nine regions fit without scrolling and ten need it, unless the page is the only one,
        // where up to twelve fit. So 11 regions scroll in an edition with several groups but not
        // in one with a single group.
        layout.hasOwnScrolling = !(layout.regionCount < 10 || (layout.regionCount <= 12 && single));
        // One page that fits without scrolling is enough to clear this flag for the whole menu;
        // later pages do not set it again.
        if (!layout.hasOwnScrolling) isMenuThreeRegionScrollable = false;
        engine::Object* page = nullptr;
        // No page is built once the edition is no longer Healthy(). The null page is still stored,
        // so the id has an entry either way.
        if (hooks.GenerateRegionGroupPage && Healthy()) page = hooks.GenerateRegionGroupPage(created, layout);
        regionGroupPages[id] = page;
        regionGroups.push_back(&created);
        ++numOfPagesMenuThree;
        _groups.push_back(std::move(group));
    }

    if (GameController::Instance && GameController::Instance->m3_HighScore)
        GameController::Instance->m3_HighScore->SetActive(regionGroups.size() == 1);
    // The group with the most regions is taken as the one holding all regions. The strict
    // comparison means that the first of several equally large groups wins.
    RegionGroup* largest = nullptr;
    for (RegionGroup* group : regionGroups)
        if (!largest || group->Regions().size() > largest->Regions().size()) largest = group;
    if (largest) largest->SetIsAllRegions(true);
    if (GameController::Instance) GameController::Instance->allRegionsGroup = largest;
    // The all-regions group gets index 0 and the others count from 1 in file order: groups with 5,
    // 50 and 8 regions receive 1, 0 and 2. Initialize runs in a loop of its own, so by then every
    // group has its mark and index.
    int next = 1;
    for (RegionGroup* group : regionGroups) group->SetIndex(group->IsAllRegions() ? 0 : next++);
    for (RegionGroup* group : regionGroups) group->Initialize();
}

void RegionsGenerator::ReadExtraZoomGroups() {
    // Adds further zoom groups to region groups that already exist, so it must follow
    // GenerateMenu3, which fills RegionGroupAbbrDict. The file is optional.
    if (!_extraZoomGroupsAsset) return;
    const std::string& file = _extraZoomGroupsAsset->file;
    std::vector<std::string_view> rows = CsvText::SplitRowViews(_extraZoomGroupsAsset->text);
    std::vector<std::string_view> cells;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        int row = static_cast<int>(r);
        if (rows[r].empty() && r == rows.size() - 1) break;
        CsvText::SplitInto(rows[r], CsvText::Comma, cells);
        if (cells.size() < 5) {
            Error(file, row, static_cast<int>(cells.size()), "too few cells: a zoom-group row needs an id, codes and three zoom values");
            continue;
        }
        // Only the first two characters of the id count, so several rows whose ids start alike all
        // add to the same group.
        auto group = RegionGroupAbbrDict.find(std::string(cells[0].substr(0, 2)));
        if (group == RegionGroupAbbrDict.end()) {
            Error(file, row, 0, "no region group has the short key " + Quoted(cells[0].substr(0, 2)));
            continue;
        }
        // The 0 says that these rows carry no names, so a row of 8 cells already counts as having
        // zoom-out values.
        std::unique_ptr<ZoomGroup> zoomGroup = ParseZoomGroup(cells, file, row, 0);
        zoomGroup->SetRegions(RegionsOfCodes(cells[1], file, row, 1));
        group->second->AddZoomGroup(std::move(zoomGroup));
    }
}

void RegionsGenerator::CheckHandDefinedDifficulties() {
    // Players who started before automatic levels were switched on keep the hand-defined ones,
    // so the difficulty column must stay an unbroken run whenever it decides the levels.
    const std::vector<std::string>* automatic = _gameData.Find("useAutoDefinedLevels");
    if (automatic && !automatic->empty() && IsT(automatic->front())) return;
    GameController* controller = GameController::Instance;
    RegionGroup* all = controller ? controller->allRegionsGroup : nullptr;
    if (!all || !_regionDataAsset) return;
    // The set sorts the difficulties and merges equal ones, so several regions may share a level.
    // Negative values are left out and cannot open or close a gap.
    std::set<int> used;
    for (Region* region : all->Regions())
        if (region->Difficulty >= 0) used.insert(region->Difficulty);
    int expected = 0;
    for (int difficulty : used) {
        // Walks the sorted values beside a counter and stops at the first gap. With 0, 1 and 4 the
        // counter is at 2 when 4 comes up, so "2 to 3" is reported; with 0 and 2 the message says
        // just "1".
        if (difficulty != expected) {
            std::string missing = expected == difficulty - 1 ? std::to_string(expected) : std::to_string(expected) + " to " + std::to_string(difficulty - 1);
            Error(_regionDataAsset->file, -1, 7,
                  "the difficulties of the group " + Quoted(all->Id()) + " skip " + missing + ": hand-defined levels need every difficulty from 0 up");
            break;
        }
        ++expected;
    }
}

// ---- The rest of the load -------------------------------------------------------------------

void RegionsGenerator::SetExampleValues() {
    // Picks the pictures and words shown as examples in the menus, from regions named in the game
    // data. It runs after the groups, symbols and region data are in place, because it only copies
    // or points to what those steps have built.
    GameController* controller = GameController::Instance;
    const std::string& file = FileOf(_gameDataAsset, "GameData");
    auto regionOf = [&](const std::string& key, const std::string& code) -> Region* {
        auto it = regionsDict.find(code);
        if (it == regionsDict.end()) {
            const CsvDictionary::Entry* entry = _gameData.FindEntry(key);
            Error(file, entry ? entry->row : -1, 1, "the key " + Quoted(key) + " names " + Quoted(code) + ", which no region has");
            return nullptr;
        }
        return it->second;
    };
    // Returns both regions or fewer after recording why, so callers use the result only when its
    // size is 2. Codes beyond the second are ignored.
    auto twoRegions = [&](const std::string& key) {
        std::vector<Region*> regions;
        if (!_gameData.Contains(key)) {
            GetGameDataValue(key);
            return regions;
        }
        std::vector<std::string> codes = CsvText::SplitList(GetGameDataValue(key));
        if (codes.size() < 2) {
            Error(file, _gameData.FindEntry(key)->row, 1, "the key " + Quoted(key) + " needs two region codes");
            return regions;
        }
        for (std::size_t i = 0; i < 2; ++i)
            if (Region* region = regionOf(key, codes[i])) regions.push_back(region);
        return regions;
    };
    if (_gameData.Contains("menu_Example_Name")) exampleRegion = regionOf("menu_Example_Name", GetGameDataValue("menu_Example_Name"));
    else GetGameDataValue("menu_Example_Name");
    if (_gameData.Contains("menu_Example_Capital")) {
        // The example points into the region's own translation rather than copying it, so it stays
        // valid only as long as the region lives and its capital name is not replaced. If the name
        // is absent the example is left alone; GenerateRegion deals with that case.
        if (Region* region = regionOf("menu_Example_Capital", GetGameDataValue("menu_Example_Capital")); region && region->capital.name)
            exampleCapitalCity = &*region->capital.name;
    } else {
        GetGameDataValue("menu_Example_Capital");
    }
    if (_gameData.Contains("menu_Example_LargestCity")) {
        if (Region* region = regionOf("menu_Example_LargestCity", GetGameDataValue("menu_Example_LargestCity")); region && region->largestCity.name)
            exampleLargestCity = &*region->largestCity.name;
    } else {
        GetGameDataValue("menu_Example_LargestCity");
    }
    exampleAbbreviation = GetGameDataValue("menu_Example_Abbreviation");
    if (auto flags = twoRegions("menu_Example_Flags"); flags.size() == 2) {
        exampleFlag1 = flags[0]->flag.image;
        exampleFlag2 = flags[1]->flag.image;
    }
    // Shield, bird and flower examples are demanded only when the matching topic is among the
    // custom topics. Without this test, an edition lacking birds would have to supply
    // menu_Example_Birds or be reported as incomplete.
    auto customHas = [&](Topic* topic) {
        if (!controller || !topic) return false;
        const auto& topics = controller->CustomTopics();
        return std::find(topics.begin(), topics.end(), topic) != topics.end();
    };
    if (controller && customHas(controller->ShieldImg()))
        if (auto shields = twoRegions("menu_Example_Shields"); shields.size() == 2) {
            exampleShield1 = shields[0]->shield.image;
            exampleShield2 = shields[1]->shield.image;
        }
    // A region may have no official bird or flower; its example picture is then null instead of a
    // dereferenced null pointer.
    auto symbolImage = [](RegionAttribute* attribute) { return attribute ? attribute->image : nullptr; };
    if (controller && customHas(controller->BirdImg()))
        if (auto regions = twoRegions("menu_Example_Birds"); regions.size() == 2) {
            exampleBird1 = symbolImage(regions[0]->officialBird);
            exampleBird2 = symbolImage(regions[1]->officialBird);
        }
    if (controller && customHas(controller->FlowerImg()))
        if (auto regions = twoRegions("menu_Example_Flowers"); regions.size() == 2) {
            exampleFlower1 = symbolImage(regions[0]->officialFlower);
            exampleFlower2 = symbolImage(regions[1]->officialFlower);
        }
}

// The numbered steps depend on each other and must keep their order: languages before any table
// with names, regions before symbols, data rows and groups, scale limits before groups, and groups
// before examples. Nearly all steps run even after errors, and only those guarded by Healthy() are
// held back.
ContentErrors RegionsGenerator::InitializeRegionData() {
    _errors = ContentErrors();
    ResetEditionFlags();
    GameController* controller = GameController::Instance;

    // 1.
    AreSymbolsColorized = true;
    // An attribution controller already attached to the object is reused, so a second load does
    // not add another component. From here on the pointer is used without a null check.
    _attributionController = GetObject().GetComponent<AttributionController>();
    if (!_attributionController) _attributionController = GetObject().AddComponent<AttributionController>();
    // 2.
    _languageNames = {{"English", "English"},    {"French", "Français"},     {"German", "Deutsch"},
                      {"Spanish", "Español"},    {"Portuguese", "Português"}, {"Italian", "Italiano"}};
    // 3.
    GenerateDictionaries();
    // 4.
    AssignLanguages();
    CheckTranslationTable();
    // 5.
    ExtractCSVDataToDictionaries();
    // 6.
    isPostalAbbreviations = GetGameDataValue("isPostalAbbreviations") == "T";
    // 7.
    if (TopicController::Instance) _errors.Append(TopicController::Instance->Initialize());
    if (controller) {
        controller->GenerateStandardTopicsList();
        controller->GenerateCustomTopicsList();
    }
    // 8.
    _attributionController->InitializeLicences();
    // 9.
    GenerateRegions();
    // 10.
    NumberOfRandomLevels = containsBirds || containsFlowers ? 4 : 3;
    // Birds or flowers add a fourth random level, so the value 3 also means that the edition has
    // neither, and their entries can be taken out of the information page.
    if (NumberOfRandomLevels == 3) CallHook(hooks.RemoveBirdsAndFlowersFromMoreInfo);
    if (!containsAttributions && !containsBirds && !containsFlowers && m4_PhotoCredits_Image) m4_PhotoCredits_Image->SetActive(false);
    // 11.
    GenerateOfficialSymbols(birdNames, birdAttributions, _birdNamesAsset, _birdLicences, birdSprites, birds, true);
    // Both calls need the licences of step 8 and the regions of step 9, since each row resolves
    // its codes and its credit at once.
    GenerateOfficialSymbols(flowerNames, flowerAttributions, _flowerNamesAsset, _flowerLicences, flowerSprites, flowers, false);
    // 12.
    ApplyRegionData();
    CheckMapCoordinates();
    // 13.
    SetGameRegionType();
    // 14.
    GameTranslations& translations = GameTranslations::Get();
    // The list of missing keys may already hold some, so only those added by the next call are
    // reported: with 2 before and 5 after, entries 2, 3 and 4 become errors. The kind of region
    // must be settled first, as it decides which words are needed.
    std::size_t missingBefore = translations.MissingKeys().size();
    translations.AssignTranslationsToRegionTypes();
    for (std::size_t i = missingBefore; i < translations.MissingKeys().size(); ++i)
        Error(GenericStringsFile, -1, 0, "missing the key " + Quoted(translations.MissingKeys()[i]) + " (words of the edition's kind of region)");
    // 15.
    if (auto clamp = GameDataFloats("mapClampValues", 1); clamp && controller) controller->mapClampValues = *clamp;
    // Has to stay ahead of GenerateMenu3, where groups without zoom-out values derive them from
    // the first of these scales. Unlike menu7_MapScale below, this key is required.
    if (auto scale = GameDataFloats("mapMinMaxScale", 2); scale && controller) controller->mapMinMaxScale = *scale;
    if (_gameData.Contains("menu7_MapScale"))
        if (auto scale = GameDataFloats("menu7_MapScale", 1)) CallHook(hooks.SetDifficultyMenuMapScale, scale->front());
    // 16.
    GenerateMenu3();
    // Relies on the group of all regions that GenerateMenu3 has just chosen; without a group it
    // checks nothing.
    CheckHandDefinedDifficulties();
    // 17.
    ReadExtraZoomGroups();
    // 18.
    isMenuThreeScrollable = regionGroups.size() > 1;
    InitializeM3Scroller();
    // 19.
    UpdateBackgroundSprites();
    // 20.
    if (controller) {
        // The controller receives plain pointers in the order of the region-names file, while the
        // generator remains the owner.
        std::vector<Region*> all;
        for (const auto& region : _regions) all.push_back(region.get());
        controller->SetRegions(std::move(all));
    }
    // 21.
    CallHook(hooks.CreateMapInstances);
    // An edition without a map still loads: this is written to the log but not added to _errors.
    if (!map_Template && !globe_Template)
        engine::Log::Error("The edition has no map (a templates/Map_ or Globe_ folder): find-on-map quizzes and map pictures show nothing");
    // The map is built only if no earlier step has failed. It gets _errors itself, so its own
    // findings count for the Healthy() checks further down.
    if (hooks.InstantiateMap && Healthy()) hooks.InstantiateMap(_errors);
    // 22.
    SetExampleValues();
    // 23.
    if (Healthy()) _attributionController->InitializeAttributionObjects();
    // 24.
    CallHook(hooks.InitializeCustomTopicScrollerOptions);
    CallHook(hooks.InitializeStandardTopicScrollerOptions);
    CallHook(hooks.InitializeRegionGroupScrollerOptions);
    CallHook(hooks.InitializeRegionSelectionScrollerOptions);
    // 25.
    containsShieldOutlines = !shieldOverlaySprites.empty();
    containsFlagOutlines = !flagOverlaySprites.empty();
    // 26.
    if (auto position = GameDataInts("menu3_MapPos", 2); position && controller && controller->m3_RegionInfo_Map)
        controller->m3_RegionInfo_Map->Transform().SetLocalPosition({static_cast<float>((*position)[0]), static_cast<float>((*position)[1]), 0});
    if (auto position = GameDataInts("menu7_MapPos", 2); position && controller)
        controller->menu7_MapPos = {static_cast<float>((*position)[0]), static_cast<float>((*position)[1]), 0};
    // 27.
    if (auto id = GameDataInts("appStore_AppID", 1)) appStore_AppID = id->front();
    // 28.
    if (_gameData.Contains("regionFadeAlpha"))
        if (auto alpha = GameDataFloats("regionFadeAlpha", 1); alpha && controller) controller->fadedBlack2 = {0, 0, 0, alpha->front()};
    // 29.
    displayRegionSubtitleBelowMC = platform::DeviceInfo::Current().identifier == "com.Brisquel.Halvorin";
    // 30.
    CallHook(hooks.StartMenuInitializeTemplates);
    // 31.
    bool oceanQuestion = GetGameDataValue("showOceanMapQue") == "T";
    // Both flags are read before the controller is tested, so a missing key is reported even when
    // no controller exists.
    bool oceanAnswer = GetGameDataValue("showOceanMapAns") == "T";
    if (controller) {
        controller->showOceanMapQue = oceanQuestion;
        controller->showOceanMapAns = oceanAnswer;
    }
    // Read later without a fallback, so checked now: the example map and the application's
    // name in each language.
    GetGameDataValue("useMapThumbnailAsMCexample");
    // The application's name in each language is also the translation "appName": the start
    // menu's title, the window's title and the consent question show it.
    std::vector<std::string> appName;
    // The game data holds the application's name under the name of each language. Each goes to the
    // position of that language's index, with the list grown as needed, so English at index 0
    // fills appName[0]. A missing name is recorded and stays empty.
    for (const auto& language : _languages) {
        std::string name = GetGameDataValue(language->Name());
        std::size_t column = static_cast<std::size_t>(language->Index());
        if (appName.size() <= column) appName.resize(column + 1);
        appName[column] = std::move(name);
    }
    _gameStrings.Add("appName", std::move(appName));
    // 32.
    CallHook(hooks.RepositionPanel);
    CallHook(hooks.RepositionZoomButtonsForGlobe);
    CallHook(hooks.AdPersonalizationMenuInitializeTranslations);
    // A language is chosen only for an edition that loaded without errors, and after appName has
    // been added, so that the titles can find it. The hook, when set, takes the place of
    // SelectStartLanguage.
    if (Healthy()) {
        if (hooks.InitializeLanguage) hooks.InitializeLanguage();
        else SelectStartLanguage();
    }
    CallHook(hooks.AudioControllerInitialize);

    if (!Healthy()) engine::Log::Error("The edition cannot be loaded: " + _errors.Report());
    return _errors;
}

void RegionsGenerator::SelectStartLanguage() {
    GameController* controller = GameController::Instance;
    if (!controller) return;
    // The stored choice is passed on as an empty optional when the player has none, which keeps
    // that case apart from a stored empty text. StartLanguage weighs it against the system
    // language, and a null answer leaves the current language unchanged.
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    std::optional<std::string> stored;
    if (store.HasKey(PreferenceKey::CurrentLanguage)) stored = store.GetString(PreferenceKey::CurrentLanguage);
    Language* chosen = GameTranslations::StartLanguage(controller->Languages(), stored, platform::DeviceInfo::Current().systemLanguage);
    if (chosen) controller->SetLanguage(chosen);
}

void RegionsGenerator::InitializeM3Scroller() { CallHook(hooks.InitializeM3Scroller, isMenuThreeScrollable); }

void RegionsGenerator::UpdateBackgroundSprites() {
    if (!_gameData.Contains("silhouetteImages")) {
        GetGameDataValue("silhouetteImages");
        return;
    }
    std::vector<std::string> codes = CsvText::SplitList(GetGameDataValue("silhouetteImages"));
    // The hook receives the position within the list, so an unknown code is skipped without
    // shifting the pictures after it: if the second of three codes is wrong, positions 0 and 2 are
    // still updated. A region without an outline passes a null sprite.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        std::string code = CsvText::TrimEnd(codes[i]);
        auto outline = outlineSprites.find(code);
        if (!regionsDict.contains(code)) {
            Error(FileOf(_gameDataAsset, "GameData"), _gameData.FindEntry("silhouetteImages")->row, 1,
                  "the key \"silhouetteImages\" names " + Quoted(code) + ", which no region has");
            continue;
        }
        CallHook(hooks.UpdateBackgroundSprite, outline == outlineSprites.end() ? nullptr : outline->second, static_cast<int>(i));
    }
}

void RegionsGenerator::DestroyFlowerAndBirdOptions() {
    // The pointer is taken by reference and set to null after the object is destroyed, so a
    // repeated call finds nothing to destroy. The faded backgrounds are only hidden and remain
    // usable.
    auto destroy = [](engine::Object*& object) {
        if (object) engine::Object::Destroy(object);
        object = nullptr;
    };
    if (!containsBirds) {
        if (m3_FadedBack_Bird) m3_FadedBack_Bird->SetActive(false);
        destroy(AnswerOptionBirds);
        destroy(QuestionOptionBirds);
    }
    if (!containsFlowers) {
        if (m3_FadedBack_Flower) m3_FadedBack_Flower->SetActive(false);
        destroy(AnswerOptionFlowers);
        destroy(QuestionOptionFlowers);
    }
}

// The answer is worked out on the first call and kept, so it must not be asked for before the game
// data is read, or no would stick. The key is optional, and its absence means no without an error.
bool RegionsGenerator::AlwaysAutoZoomMultipleChoice() {
    if (!_alwaysAutoZoomMultipleChoice) {
        const std::vector<std::string>* value = _gameData.Find("alwaysAutoZoomMultipleChoice");
        _alwaysAutoZoomMultipleChoice = value && !value->empty() && IsT(value->front());
    }
    return *_alwaysAutoZoomMultipleChoice;
}

// The choice is made once and remembered, even if it is null, so the first call belongs after the
// load, when the thumbnail and the group of all regions are known. Without a "T" in the game data
// the thumbnail of that group is used.
const std::shared_ptr<engine::Sprite>& RegionsGenerator::ExampleMap() {
    if (!_exampleMap) {
        const std::vector<std::string>* value = _gameData.Find("useMapThumbnailAsMCexample");
        GameController* controller = GameController::Instance;
        if (value && !value->empty() && IsT(value->front())) _exampleMap = mapThumbnailSprite;
        else _exampleMap = controller && controller->allRegionsGroup ? controller->allRegionsGroup->ThumbnailSprite() : nullptr;
    }
    return *_exampleMap;
}

// Parses the text anew on each call, so callers should keep the result if they need it often.
// Mistakes are only logged here, because CheckMapCoordinates has already put them into the load's
// errors. Without the file the result is empty.
MapCoordinates RegionsGenerator::MapCoordinatesJSON() const {
    ContentErrors errors;
    if (!_mapCoordinatesAsset) return {};
    MapCoordinates coordinates = MapCoordinates::GetFromJSON(_mapCoordinatesAsset->text, _mapCoordinatesAsset->file, errors);
    if (!errors.Empty()) engine::Log::Error(errors.Report());
    return coordinates;
}
