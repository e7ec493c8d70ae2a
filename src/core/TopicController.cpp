/*
 * Creates the quiz topics and indexes them by name. AddStandardTopics attaches them as components,
 * and Initialize then gathers the Topic components of the object into a map for Find and a list in
 * component order. Initialize reads the edition's seal and coat-of-arms flags once, so those must
 * be set before it runs.
 */
#include "core/TopicController.h"

#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "engine/Object.h"
#include "platform/DeviceInfo.h"

TopicController::~TopicController() {
    // A newer controller may have taken Instance in its Awake; destroying the older one must not
    // clear that.
    if (Instance == this) Instance = nullptr;
}

void TopicController::AddStandardTopics() {
    struct Configuration {
        const char* name;
        int options;
        bool showCorrectIncorrectImage;
        const char* title;
        const char* subtitle;
    };
    // Text answers fit six to a screen, pictures four.
    static constexpr Configuration standard[] = {
        {"name", 6, false, "names", "name"},
        {"mapImg", 4, true, "maps", "map"},
        {"flagImg", 4, true, "flags", "flag"},
        {"capitalName", 6, false, "capitalCities", "capital"},
        {"largestCityName", 6, false, "largestCities", "largestCity"},
        {"shieldImg", 4, true, "shields", "shield"},
        {"birdImg", 4, true, "birds", "bird"},
        {"flowerImg", 4, true, "flowers", "flower"},
        {"twoLetterCode", 6, false, "abbreviations", "abbreviation"},
        {"Random", 4, false, "random", "random"},
        {"mapLocation", 4, false, "mapLocations", "mapLocation"},
    };
    // The row's position becomes the sprite index: "name" gets 0, "flagImg" 2, "mapLocation" 10.
    // Moving a row therefore changes the sprite its subtitle shows.
    int index = 0;
    for (const Configuration& c : standard)
        GetObject().AddComponent<Topic>(c.name, c.options, index++, c.showCorrectIncorrectImage, c.title, c.subtitle);
}

std::vector<ContentError> TopicController::Initialize() {
    std::vector<ContentError> errors;
    // Emptied first, so a second call doesn't report its own earlier entries as duplicates.
    _topics.clear();
    _ordered.clear();
    for (Topic* topic : GetObject().GetComponents<Topic>()) {
        // emplace keeps the first topic of a name; a later one is reported and enters neither the
        // map nor the list.
        if (!_topics.emplace(topic->Id(), topic).second) {
            errors.push_back({"scene", -1, -1, "the topic name \"" + topic->Id() + "\" is used by two topics"});
            continue;
        }
        _ordered.push_back(topic);
    }
    // Seals win when both flags are set, and the last branch restores the shield words if an
    // earlier call had chosen others.
    if (Topic* shield = ShieldImg()) {
        if (RegionsGenerator::isSeals) shield->SetTranslationKeys("seals", "seal");
        else if (RegionsGenerator::isCoatOfArms) shield->SetTranslationKeys("coatsOfArms", "coatOfArms");
        else shield->SetTranslationKeys("shields", "shield");
    }
    // Elsewhere the bird and flower topics keep the keys they already have.
    if (platform::DeviceInfo::Current().productName == "Tarnovelle") {
        if (Topic* bird = BirdImg()) bird->SetTranslationKeys("stateBirds", "stateBird");
        if (Topic* flower = FlowerImg()) flower->SetTranslationKeys("stateFlowers", "stateFlower");
    }
    return errors;
}

// An unknown name gives null, so callers of the named getters must allow for a missing topic.
Topic* TopicController::Find(const std::string& id) const {
    auto it = _topics.find(id);
    return it == _topics.end() ? nullptr : it->second;
}
