// The registry of quiz topics: every Topic component on its object, by name, and one property per
// topic. Initialize picks the shield and official-symbol words that fit the edition.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/ContentError.h"
#include "engine/Component.h"

class Topic;

class TopicController : public engine::Component {
public:
    static inline TopicController* Instance = nullptr;
    ~TopicController() override;

    // Adds the eleven topics with the game's usual configuration to this object.
    void AddStandardTopics();

    // Collects the topics of this object; a repeated topic name is a content error.
    std::vector<ContentError> Initialize();

    Topic* Find(const std::string& id) const;
    const std::vector<Topic*>& All() const { return _ordered; }

    Topic* RegionName() const { return Find("name"); }
    Topic* MapImg() const { return Find("mapImg"); }
    Topic* FlagImg() const { return Find("flagImg"); }
    Topic* CapitalName() const { return Find("capitalName"); }
    Topic* LargestCityName() const { return Find("largestCityName"); }
    Topic* ShieldImg() const { return Find("shieldImg"); }
    Topic* BirdImg() const { return Find("birdImg"); }
    Topic* FlowerImg() const { return Find("flowerImg"); }
    Topic* TwoLetterCode() const { return Find("twoLetterCode"); }
    Topic* Random() const { return Find("Random"); }
    Topic* MapLocation() const { return Find("mapLocation"); }

protected:
    void Awake() override { Instance = this; }

private:
    std::unordered_map<std::string, Topic*> _topics;
    std::vector<Topic*> _ordered;
};
