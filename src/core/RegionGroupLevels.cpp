// The levels side of a region group: difficulty buckets, the two level series built from them,
// and the order of regions by how well the player knows them.
#include <algorithm>

#include "core/ContentError.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "engine/Log.h"
#include "quiz/LevelSeries.h"
#include "quiz/QuizSettings.h"
#include "quiz/RegionScore.h"
#include "quiz/StandardLevel.h"
#include "quiz/AnswerHistory.h"

namespace {
constexpr std::size_t LaterBucketSize = 5;
constexpr int ReviewRegions = 5;
constexpr int RandomLevelQuestions = 25;

// Works on its own copy unless the caller moves the list in, so _regions can be passed and stay
// whole.
std::vector<Region*> WithoutNegativeDifficulty(std::vector<Region*> regions) {
    std::erase_if(regions, [](const Region* region) { return region->Difficulty < 0; });
    return regions;
}

void SortByDifficulty(std::vector<Region*>& regions) {
    std::stable_sort(regions.begin(), regions.end(), [](const Region* a, const Region* b) { return a->Difficulty < b->Difficulty; });
}

bool IsCountryPart(const Region& region) { return region.regionType && region.regionType->isCountryPart; }
}  // namespace

// Calling this again replaces both series, so a pointer taken earlier from LevelSeries() or
// RandomLevelSeries() does not carry over.
void RegionGroup::InitializeLevelSeries() {
    Buckets buckets;
    // The difficulty column is used just for the group of all regions: a smaller group may lack
    // some difficulties, and these would count as gaps.
    if (!IsAllRegions() || UseAutoDefinedLevels()) {
        buckets = GenerateRegionsByDifficulty();
    } else {
        std::vector<ContentError> errors;
        buckets = GenerateAllRegionsByDifficulty(&errors);
        for (const ContentError& error : errors) engine::Log::Error(error.ToString());
    }
    CreateLevelSeries(std::move(buckets));
    CreateRandomLevelSeries();
}

RegionGroup::Buckets RegionGroup::GenerateRegionsByDifficulty() {
    std::vector<Region*> ordered = _regions;
    SortByDifficulty(ordered);
    // This later stable sort sets the main order, larger population first; the difficulty sort
    // before it decides between equal populations.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Region* a, const Region* b) { return a->Population > b->Population; });
    ordered = WithoutNegativeDifficulty(std::move(ordered));

    const std::size_t firstBucketSize = AreLevelsAdditive() || UseAutoDefinedLevels() ? 5 : 10;
    // Starts with one empty bucket, so a group without usable regions still gives one bucket, not
    // none.
    Buckets buckets(1);
    // With a first bucket of 5, eleven regions give 5 and 6: the eleventh finds the second bucket
    // full but is the last. Twelve give 5, 5 and 2. Negative difficulties must be gone by now, or
    // the last index might not be the last region placed.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (buckets.size() == 1 && buckets.back().size() == firstBucketSize) {
            buckets.emplace_back();
        } else if (buckets.size() > 1 && buckets.back().size() == LaterBucketSize && i != ordered.size() - 1) {
            // The last region joins a full bucket rather than make a level of its own.
            buckets.emplace_back();
        }
        buckets.back().push_back(ordered[i]);
    }
    return buckets;
}

RegionGroup::Buckets RegionGroup::GenerateAllRegionsByDifficulty(std::vector<ContentError>* errors) const {
    std::vector<Region*> ordered = _regions;
    SortByDifficulty(ordered);
    ordered = WithoutNegativeDifficulty(std::move(ordered));

    Buckets buckets;
    // No region left has a negative difficulty, so -1 makes the first one open a bucket.
    int lastDifficulty = -1;
    for (Region* region : ordered) {
        if (region->Difficulty != lastDifficulty) {
            // The bucket count is the next difficulty expected. With difficulties 0, 1 and 3, the
            // first region of 3 meets two buckets, is reported because 2 is absent, and goes into
            // bucket 2.
            if (region->Difficulty != static_cast<int>(buckets.size()) && errors)
                errors->push_back({"RegionData", -1, -1,
                                   "region " + region->Code() + " of group " + _id + " has difficulty " +
                                       std::to_string(region->Difficulty) + " but no region has difficulty " +
                                       std::to_string(buckets.size())});
            // After a gap the regions still get the next level, so the group stays playable.
            buckets.emplace_back();
            lastDifficulty = region->Difficulty;
        }
        buckets.back().push_back(region);
    }
    return buckets;
}

RegionGroup::Buckets RegionGroup::GenerateFinalDifficulty(Buckets buckets) {
    std::vector<Region*> all;
    for (const auto& bucket : buckets) all.insert(all.end(), bucket.begin(), bucket.end());
    buckets.push_back(std::move(all));
    return buckets;
}

void RegionGroup::CreateLevelSeries(Buckets buckets) {
    const bool additive = AreLevelsAdditive();
    int review = 0;
    if (!additive) {
        buckets = GenerateFinalDifficulty(std::move(buckets));
        review = ReviewRegions;
    }
    _levelSeries = std::make_shared<::LevelSeries>(this);
    std::vector<Region*> previous;
    // Not additive, buckets of 10, 5 and 5 have become 10, 5, 5 and 20, and the levels ask 10,
    // 5+5, 5+5 and 20 questions. Additive, buckets of 5, 5 and 5 give fixed lists of 5, 10 and 15;
    // review stays 0, so the questions equal those sizes.
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        std::vector<Region*> variable = i + 1 == buckets.size() ? std::vector<Region*>{} : previous;
        std::vector<Region*> fixed = additive ? previous : std::vector<Region*>{};
        fixed.insert(fixed.end(), buckets[i].begin(), buckets[i].end());
        // Counted before fixed and variable are moved into the level, after which their sizes no
        // longer hold.
        int questions = static_cast<int>(fixed.size()) + std::min(static_cast<int>(variable.size()), review);
        auto level = std::make_unique<StandardLevel>(static_cast<int>(i) + 1, questions, this, std::move(fixed), std::move(variable),
                                                     std::nullopt);
        level->NumberOfNewRegions = static_cast<int>(buckets[i].size());
        _levelSeries->AddLevel(std::move(level));
        // Added after the level is built, so that its review list holds regions of earlier buckets
        // only.
        previous.insert(previous.end(), buckets[i].begin(), buckets[i].end());
    }
}

void RegionGroup::CreateRandomLevelSeries() {
    _randomLevelSeries = std::make_shared<::LevelSeries>(this);
    const int levels = RegionsGenerator::Instance ? RegionsGenerator::Instance->NumberOfRandomLevels : 3;
    std::vector<Region*> variable = WithoutNegativeDifficulty(_regions);
    // Declared outside the loop so that topics pile up: if all are found, level 1 has two, level 2
    // four, and level 3 five, or six with shields. A level above 4 adds none and repeats the
    // topics of level 4.
    std::vector<const Topic*> topics;
    auto add = [&topics](const char* name) {
        if (const Topic* topic = TopicController::Instance ? TopicController::Instance->Find(name) : nullptr) topics.push_back(topic);
    };
    for (int level = 1; level <= levels; ++level) {
        if (level == 1) add("mapImg"), add("capitalName");
        if (level == 2) add("flagImg"), add("largestCityName");
        if (level == 3) {
            add("twoLetterCode");
            if (RegionsGenerator::containsShields) add("shieldImg");
        }
        // An edition with birds but no flowers (or the reverse) gets no questions without pictures.
        if (level == 4) {
            if (RegionsGenerator::containsBirds) add("birdImg");
            if (RegionsGenerator::containsFlowers) add("flowerImg");
        }
        auto randomLevel =
            std::make_unique<StandardLevel>(level, RandomLevelQuestions, this, std::vector<Region*>{}, variable, topics);
        _randomLevelSeries->AddLevel(std::move(randomLevel));
    }
}

// Changes the group's own order, which also settles remaining ties the next time buckets are
// built.
void RegionGroup::SortRegionsByFractionCorrect() { _regions = RegionsByFractionCorrect(); }

std::vector<Region*> RegionGroup::RegionsByFractionCorrect() const {
    struct Keyed {
        Region* region;
        float fraction;
        bool countryPart;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(_regions.size());
    for (Region* region : _regions) {
        // Regions without a score sort below any fraction of zero or more, and country parts among
        // them lower still.
        float fraction = region->RegionScore ? region->RegionScore->FractionCorrect() : (IsCountryPart(*region) ? -2.f : -1.f);
        keyed.push_back({region, fraction, IsCountryPart(*region)});
    }
    // The code decides last, so the result does not depend on the group's present order as long as
    // codes differ.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.fraction != b.fraction) return a.fraction > b.fraction;
        if (a.countryPart != b.countryPart) return !a.countryPart;
        return a.region->Code() < b.region->Code();
    });
    std::vector<Region*> ordered;
    ordered.reserve(keyed.size());
    for (const Keyed& k : keyed) ordered.push_back(k.region);
    return ordered;
}
