// The loader: turns an edition's assets into regions, languages, region groups and credits, works
// out which features the edition has (shields, birds, flowers, credits, kinds of region) and then
// lets every other part initialise in a fixed order. Every content fault it meets is collected;
// with any fault the load stops before the screens are touched and the result lists them all.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/CityNames.h"
#include "core/ContentError.h"
#include "core/CsvDictionary.h"
#include "core/Edition.h"
#include "core/LoaderHooks.h"
#include "core/MapCoordinate.h"
#include "core/RegionAttribute.h"
#include "core/RegionType.h"
#include "core/TextAsset.h"
#include "engine/Component.h"

namespace engine {
class Object;
class Sprite;
}
class AttributionController;
class Language;
class Region;
class RegionGroup;
class ZoomGroup;

class RegionsGenerator : public engine::Component {
public:
    static inline RegionsGenerator* Instance = nullptr;
    static RegionsGenerator* GetInstance() { return Instance; }
    RegionsGenerator();
    ~RegionsGenerator() override;

    // Edition flags: written while loading, read everywhere afterwards.
    static inline bool isPostalAbbreviations = false;
    static inline bool isSeals = false;
    static inline bool isCoatOfArms = false;
    static inline bool containsShields = true;
    static inline bool containsBirds = false;
    static inline bool containsFlowers = false;
    static inline bool containsAttributions = false;
    static inline bool containsFlagOutlines = false;
    static inline bool containsShieldOutlines = false;
    static inline bool containsStates = false;
    static inline bool containsGermanStates = false;
    static inline bool containsCantons = false;
    static inline bool containsProvinces = false;
    static inline bool containsTerritories = false;
    static inline bool containsAutonomousCommunities = false;
    static inline bool containsCountries = false;
    static inline bool specifyUNmembership = false;
    static inline bool AreSymbolsColorized = false;
    static void ResetEditionFlags();

    // Set by the scene before loading.
    std::vector<EditionAsset> objs;
    std::optional<TextAsset> genericStringsCSV;
    std::map<std::string, std::shared_ptr<engine::Sprite>> LanguageFlagSprites;  // the six configured flags
    LoaderHooks hooks;
    engine::Object* m4_PhotoCredits_Image = nullptr;
    engine::Object* m3_FadedBack_Bird = nullptr;
    engine::Object* m3_FadedBack_Flower = nullptr;
    engine::Object* AnswerOptionBirds = nullptr;
    engine::Object* AnswerOptionFlowers = nullptr;
    engine::Object* QuestionOptionBirds = nullptr;
    engine::Object* QuestionOptionFlowers = nullptr;

    // Takes objs and the translation table from a read edition folder (its assets move here).
    void UseEdition(Edition& edition);

    // The whole load; the result is empty when the edition loaded.
    ContentErrors InitializeRegionData();

    // The region of that code; null (and logged) when no region has it.
    Region* GetRegionByCode(const std::string& code) const;

    const CsvDictionary& GameData() const { return _gameData; }
    const CsvDictionary& GameStrings() const { return _gameStrings; }
    CsvDictionary& GameStrings() { return _gameStrings; }
    const CsvDictionary& RegionNames() const { return _regionNames; }
    // The first value cell of the key, trimmed at its end; an absent key is a content error.
    std::string GetGameDataValue(const std::string& key);
    bool HasGameDataKey(const std::string& key) const { return _gameData.Contains(key); }
    // Parsed anew on every call; faults are logged.
    MapCoordinates MapCoordinatesJSON() const;

    std::map<std::string, RegionGroup*> RegionGroupDict;
    std::map<std::string, RegionGroup*> RegionGroupAbbrDict;
    std::vector<RegionGroup*> regionGroups;
    std::map<std::string, engine::Object*> regionGroupPages;
    std::map<std::string, std::vector<std::string>> regionGroupNames;
    int numOfPagesMenuThree = 0;
    bool isMenuThreeScrollable = false;
    bool isMenuThreeRegionScrollable = true;

    int NumberOfRandomLevels = 3;
    bool AlwaysAutoZoomMultipleChoice();
    const std::shared_ptr<engine::Sprite>& ExampleMap();
    const std::map<std::string, std::string>& languageNames() const { return _languageNames; }
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& LanguageFlags();

    // Assets by kind, filled by classification.
    std::optional<std::filesystem::path> map_Template, mapThumbnail;
    // A globe edition's "Globe_" template folder (its globe.bin); such an edition has no map_Template.
    std::optional<std::filesystem::path> globe_Template;
    std::map<std::string, std::filesystem::path> menuImageTemplates;
    std::map<std::string, std::shared_ptr<engine::Sprite>> flagSprites, shieldSprites, flagOverlaySprites, shieldOverlaySprites,
        outlineSprites, birdSprites, flowerSprites, regionGroupThumbnailImages;
    std::shared_ptr<engine::Sprite> mapThumbnailSprite;

    CityNames cityNames;
    CsvDictionary birdNames, flowerNames, birdAttributions, flowerAttributions, attributions, autoPlayData;
    std::map<std::string, RegionAttribute*> birds, flowers;
    std::unordered_map<std::string, Region*> regionsDict;

    // Example values of the topic menus' previews.
    Region* exampleRegion = nullptr;
    const Translation* exampleCapitalCity = nullptr;
    const Translation* exampleLargestCity = nullptr;
    std::string exampleAbbreviation;
    std::shared_ptr<engine::Sprite> exampleFlag1, exampleFlag2, exampleShield1, exampleShield2, exampleBird1, exampleBird2,
        exampleFlower1, exampleFlower2;

    int appStore_AppID = 0;
    bool displayRegionSubtitleBelowMC = false;

    // The ten kinds of region, and the kind without words of an unknown type code.
    RegionType state, germanState, provinceTerritory, territory, province, canton, autonomousCommunity, country,
        countryPart{true}, countryNonMember, unknownRegionType;
    const RegionType* gameRegionType = nullptr;

    const std::vector<std::unique_ptr<Language>>& OwnedLanguages() const { return _languages; }
    const std::vector<std::unique_ptr<RegionGroup>>& OwnedRegionGroups() const { return _groups; }

    // Called by the menu controller one frame after loading.
    void DestroyFlowerAndBirdOptions();
    void UpdateBackgroundSprites();
    void InitializeM3Scroller();
    // The stored language, else the system's, else the first column; sets GameController.Language.
    void SelectStartLanguage();

    // A zoom group from a region-groups row (names in its last six cells) or, with nameCells 0,
    // an extra-zoom-groups row.
    std::unique_ptr<ZoomGroup> ParseZoomGroup(const std::vector<std::string>& columns, const std::string& file, int row,
                                              std::size_t nameCells = 6);
    const Licence* StringToLicence(const std::string& name) const;
    void GenerateAttribution(RegionAttribute& attribute, const std::string& key);

protected:
    void Awake() override { Instance = this; }

private:
    void Error(const std::string& file, int row, int cell, std::string message) { _errors.Add(file, row, cell, std::move(message)); }
    bool Healthy() const { return _errors.Empty(); }
    template <typename... Args, typename F>
    void CallHook(const F& hook, Args&&... args) {
        if (hook && Healthy()) hook(std::forward<Args>(args)...);
    }
    const std::string& FileOf(const std::optional<TextAsset>& asset, const char* fallback) const;
    std::vector<Region*> RegionsOfCodes(std::string_view cell, const std::string& file, int row, int column);
    std::vector<Region*> RegionsOfCodes(const std::vector<std::string_view>& codes, const std::string& file, int row, int column);
    std::unique_ptr<ZoomGroup> ParseZoomGroup(const std::vector<std::string_view>& columns, const std::string& file, int row,
                                              std::size_t nameCells = 6);
    bool CheckLanguageRun(std::size_t count, const std::string& file, int row, int firstCell);

    void GenerateDictionaries();
    void AssignLanguages();
    void ExtractCSVDataToDictionaries();
    void GenerateRegions();
    void GenerateRegion(const CsvDictionary::Entry& entry);
    void GenerateOfficialSymbols(const CsvDictionary& names, const CsvDictionary& licences, const std::optional<TextAsset>& namesAsset,
                                 const std::optional<TextAsset>& licencesAsset, const std::map<std::string, std::shared_ptr<engine::Sprite>>& sprites,
                                 std::map<std::string, RegionAttribute*>& into, bool isBird);
    void ApplyRegionData();
    void CheckMapCoordinates();
    const RegionType* RegionTypeOfCode(std::string_view code);
    void SetGameRegionType();
    void GenerateMenu3();
    void ReadExtraZoomGroups();
    void SetExampleValues();
    void CheckHandDefinedDifficulties();
    void CheckTranslationTable();
    std::optional<std::vector<float>> GameDataFloats(const std::string& key, std::size_t minimumCount);
    std::optional<std::vector<int>> GameDataInts(const std::string& key, std::size_t count);

    ContentErrors _errors;
    AttributionController* _attributionController = nullptr;
    std::optional<TextAsset> _birdLicences, _birdNamesAsset, _cityNamesAsset, _flowerLicences, _flowerNamesAsset, _gameDataAsset,
        _regionDataAsset, _regionGroupsAsset, _extraZoomGroupsAsset, _regionNamesAsset, _attributionsAsset, _mapCoordinatesAsset,
        _autoPlayDataAsset;
    CsvDictionary _gameData, _gameStrings, _regionNames;
    std::map<std::string, std::string> _languageNames;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _languageFlags;
    bool _languageFlagsBuilt = false;
    std::optional<bool> _alwaysAutoZoomMultipleChoice;
    std::optional<std::shared_ptr<engine::Sprite>> _exampleMap;

    std::vector<std::unique_ptr<Language>> _languages;
    std::vector<std::unique_ptr<Region>> _regions;
    std::vector<std::unique_ptr<RegionAttribute>> _officialSymbols;
    std::vector<std::unique_ptr<RegionGroup>> _groups;
};
