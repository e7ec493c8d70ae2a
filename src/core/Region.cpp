/*
 * Gives the text by which a region's answer to a topic is compared, and makes the trap answers for
 * a question's options. Both choose by topic id, and a trap fills just the field that TopicToValue
 * reads for that topic, so traps and real regions compare alike. A missing name yields empty text.
 */
#include "core/Region.h"

#include "core/Topic.h"
#include "platform/DeviceInfo.h"

namespace {
std::string NameOf(const RegionAttribute* attribute) {
    if (!attribute || !attribute->name) return {};
    return attribute->name->GetString();
}
}  // namespace

Region::Region(std::string code)
    : zoomInParameters(), zoomOutParameters({0, 0, 0}, 1, false), _code(std::move(code)) {}

std::string Region::TopicToValue(const Topic& topic) const {
    const std::string& id = topic.Id();
    // A red herring is a bare region with one value: it has no name to compare.
    if (id == "name") return regionName.Strings().empty() ? std::string() : regionName.GetString();
    if (id == "capitalName") return NameOf(&capital);
    if (id == "largestCityName") return NameOf(&largestCity);
    if (id == "birdImg") return NameOf(officialBird);
    if (id == "flowerImg") return NameOf(officialFlower);
    if (id == "twoLetterCode") return _code;
    if (id == "flagImg") return TestForRomaniaChadFlagCollision();
    return {};
}

std::string Region::TestForRomaniaChadFlagCollision() const {
    // Both regions return the same text, so their flags compare as equal.
    if (platform::DeviceInfo::Current().productName == "Orvendale" && (_code == "RO" || _code == "TD")) return "RO-TD";
    return {};
}

std::unique_ptr<Region> Region::GetRedHerring(const Topic& topic) const {
    const std::string& id = topic.Id();
    if (id == "capitalName") {
        auto trap = std::make_unique<Region>("");
        // Without a trap name in the content this copies an empty optional: the result is not
        // null, yet TopicToValue gives empty text for it.
        trap->capital.name = capital.redHerring;
        return trap;
    }
    if (id == "largestCityName") {
        auto trap = std::make_unique<Region>("");
        trap->largestCity.name = largestCity.redHerring;
        return trap;
    }
    if (id == "twoLetterCode") return std::make_unique<Region>(RedHerringCode);
    return nullptr;
}
