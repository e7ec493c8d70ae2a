/*
 * Holds the current language, builds the topic lists and finds regions by code or name. Topics are
 * fetched from TopicController on each call, so while that registry does not exist the getters
 * give null and a generated list comes out empty. The lists are snapshots: generate them after the
 * registry is there and the RegionsGenerator flags are set, and again if either changes.
 */
#include "core/GameController.h"

#include "core/CsvText.h"
#include "core/GamePalette.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/PreferenceKey.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "core/TopicController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "platform/PreferenceStore.h"
#include "platform/UrlOpener.h"
#include "ui/Transitions.h"

// A controller created later may have taken over Instance in its Awake; destroying the older one
// must not clear that.
GameController::~GameController() {
    if (Instance == this) Instance = nullptr;
}

// The new language is set before the change is raised, because GameTranslations reads it back from
// the controller. Null raises the change too but is neither logged nor stored, so the name stored
// earlier stays.
void GameController::SetLanguage(::Language* language) {
    _language = language;
    GameTranslations::Get().ChangeLanguage();
    if (!language) return;
    engine::Log::Info("Current Language: " + language->Name());
    platform::PreferenceStore::Current().SetString(PreferenceKey::CurrentLanguage, language->Name());
}

std::vector<::Language*> GameController::Languages() const {
    std::vector<::Language*> languages;
    for (const auto& [index, language] : IndexedLanguages) languages.push_back(language);
    return languages;
}

namespace {
// Takes the getter as a member pointer, so that the test for a missing registry stands in one
// place.
Topic* FromRegistry(Topic* (TopicController::*property)() const) {
    return TopicController::Instance ? (TopicController::Instance->*property)() : nullptr;
}
}  // namespace

Topic* GameController::RegionName() const { return FromRegistry(&TopicController::RegionName); }
Topic* GameController::MapImg() const { return FromRegistry(&TopicController::MapImg); }
Topic* GameController::FlagImg() const { return FromRegistry(&TopicController::FlagImg); }
Topic* GameController::CapitalName() const { return FromRegistry(&TopicController::CapitalName); }
Topic* GameController::LargestCityName() const { return FromRegistry(&TopicController::LargestCityName); }
Topic* GameController::ShieldImg() const { return FromRegistry(&TopicController::ShieldImg); }
Topic* GameController::BirdImg() const { return FromRegistry(&TopicController::BirdImg); }
Topic* GameController::FlowerImg() const { return FromRegistry(&TopicController::FlowerImg); }
Topic* GameController::TwoLetterCode() const { return FromRegistry(&TopicController::TwoLetterCode); }
Topic* GameController::Random() const { return FromRegistry(&TopicController::Random); }
Topic* GameController::MapLocation() const { return FromRegistry(&TopicController::MapLocation); }

// The order of the calls is the order of the list, and topics that are null are skipped. Birds and
// flowers come in only as a pair. MapLocation is in neither list.
std::vector<Topic*> GameController::GenerateTopicList(bool includeRegionName, bool includeRandom) const {
    std::vector<Topic*> list;
    auto append = [&list](Topic* topic) {
        if (topic) list.push_back(topic);
    };
    if (includeRegionName) append(RegionName());
    append(MapImg());
    append(FlagImg());
    append(CapitalName());
    append(LargestCityName());
    if (RegionsGenerator::containsShields) append(ShieldImg());
    if (RegionsGenerator::containsBirds && RegionsGenerator::containsFlowers) {
        append(BirdImg());
        append(FlowerImg());
    }
    append(TwoLetterCode());
    if (includeRandom) append(Random());
    return list;
}

void GameController::GenerateStandardTopicsList() { _standardTopics = GenerateTopicList(false, true); }
void GameController::GenerateCustomTopicsList() { _customTopics = GenerateTopicList(true, false); }

bool GameController::EnableSelectRegionGroupMenu() {
    // The first answer is kept for the controller's life, so the device info must already carry
    // the edition's product name when this is first called.
    if (!_enableSelectRegionGroupMenu) _enableSelectRegionGroupMenu = platform::DeviceInfo::Current().productName == "Orvendale";
    return *_enableSelectRegionGroupMenu;
}

void GameController::Initialize() {
    // The colours the player chose, also when set just before the first frame.
    GamePalette::SetCurrent(GamePalette::Load());
    int width = engine::Screen::Width();
    // The width test prevents a division by zero. A screen of 1080 by 2160 gives 2 and gets the
    // larger background, one of 1080 by 1920 stays below 2 and does not.
    if (background && width > 0 && engine::Screen::Height() / width >= 2) background->Transform().SetLocalScale({1.2f, 1.2f, 0});
    if (q_Locations_Zoom)
        q_Locations_Zoom->SetActive(ShowLocationZoomButtons(platform::DeviceInfo::Current().applicationDataPath,
                                                            platform::DeviceInfo::Current().platform));
}

bool GameController::ShowLocationZoomButtons(std::string_view dataPath, platform::Platform platform) {
    // For "/Users/me/data" the empty text before the first slash is part 0 and "Users" is part 1.
    // A relative "Users/me" has "me" there and does not count.
    std::vector<std::string> parts = CsvText::Split(dataPath, '/');
    bool underUsers = parts.size() >= 2 && parts[1] == "Users";
    return underUsers && (platform == platform::Platform::IOS || platform == platform::Platform::EditorMacOS);
}

Region* GameController::CodeToRegion(std::string_view code) const {
    for (Region* region : _regions)
        if (region->Code() == code) return region;
    return nullptr;
}

// The first language is the one with the lowest index. HasString is asked before GetString, so a
// region without a name in that language is passed over. Null when nothing matches or no language
// is loaded.
Region* GameController::NameToRegion(std::string_view name) const {
    std::vector<::Language*> languages = Languages();
    if (languages.empty()) return nullptr;
    for (Region* region : _regions)
        if (region->regionName.HasString(*languages.front()) && region->regionName.GetString(*languages.front()) == name) return region;
    return nullptr;
}

std::string GameController::ReturnBracketedText(std::string_view text) {
    std::string trimmed = CsvText::TrimEnd(text);
    if (trimmed.empty() || trimmed.back() != ')') return {};
    std::vector<std::string> parts = CsvText::Split(trimmed, '(');
    // "Guadeloupe (France)" splits into two parts, the second being "France)". "A (B) (C)" gives
    // three parts and "A)" one, and both return an empty string.
    if (parts.size() != 2) return {};
    // Never empty here: the text ends in ")", which the split leaves at the end of the last part.
    parts[1].pop_back();
    return parts[1];
}

engine::Routine GameController::ClickSmallButtonLerp(engine::Object* obj, float pressScale, float speed) {
    // Only the way down is awaited, so a caller awaiting this routine goes on while the button is
    // still growing back.
    co_await Transitions::ScaleLerp(obj, 1, pressScale, speed);
    StartRoutine(Transitions::ScaleLerp(obj, pressScale, 1, speed));
}

void GameController::ClickPrivacyPolicy() {
    if (!privacyPolicyPage.empty()) platform::OpenUrl(privacyPolicyPage);
}
