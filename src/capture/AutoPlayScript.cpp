/*
 * Works out the results and region lists of the scripted quizzes without keeping state; only
 * FakeResult varies between calls, as it draws from the caller's random generator. ScriptedResults
 * passes fixed results out of 25 through NormalizedScore to fit smaller editions. Regions are
 * borrowed pointers compared by address, so two objects with equal names count as different
 * regions.
 */
#include "capture/AutoPlayScript.h"

#include <algorithm>
#include <cmath>

#include "core/CsvText.h"
#include "core/Region.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "quiz/StandardLevel.h"

namespace {

// Characters, not bytes: "Zürich" is six long.
std::size_t CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts each
    // character once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool Contains(const std::vector<Region*>& regions, const Region* region) {
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

}  // namespace

Score AutoPlayScript::NormalizedScore(int correct, int incorrect, int questions, int regionCount) {
    if (questions <= 0) return Score(0, 0, 0);
    int n = std::clamp(regionCount, 0, questions);
    // Multiplying before dividing keeps the precision: 17 right and 7 wrong with 10 regions give
    // 170 / 25 = 6 and 70 / 25 = 2, so 48 seconds.
    int right = n * correct / questions;
    int wrong = n * incorrect / questions;
    return Score(right, wrong, 6 * (right + wrong));
}

std::vector<Score> AutoPlayScript::ScriptedResults(int regionCount) {
    const int results[][2] = {{5, 2}, {12, 4}, {7, 0}, {17, 7}, {24, 0}};
    std::vector<Score> scores;
    for (const auto& result : results) scores.push_back(NormalizedScore(result[0], result[1], 25, regionCount));
    return scores;
}

// Other pieces count neither way: "1:0:1:1" gives 0.75. The −1 keeps a history without answers
// apart from one with only wrong answers, which gives 0.
float AutoPlayScript::HistoryFraction(std::string_view history) {
    int ones = 0, entries = 0;
    for (const std::string& piece : CsvText::Split(history, ':')) {
        if (piece == "1") ++ones;
        if (piece == "1" || piece == "0") ++entries;
    }
    return entries > 0 ? static_cast<float>(ones) / static_cast<float>(entries) : -1.f;
}

std::vector<Region*> AutoPlayScript::MultipleChoicePool(const std::vector<Region*>& keyRegions,
                                                        const std::vector<Region*>& editionRegions, const Topic& optionTopic) {
    std::vector<Region*> pool = keyRegions;
    struct Candidate {
        Region* region;
        std::size_t length;
    };
    std::vector<Candidate> candidates;
    for (Region* region : editionRegions)
        if (region && !(region->regionType && region->regionType->isCountryPart))
            candidates.push_back({region, CharacterCount(region->TopicToValue(optionTopic))});
    // Stable, so regions of equal length keep the edition's order and the pool is the same on
    // every run.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
    // Pictures have no text to measure: the key's own regions are the options, and only an option
    // count they leave open is filled.
    bool pictures = std::all_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.length == 0; });
    std::size_t pictureCount = static_cast<std::size_t>(std::max(1, optionTopic.NumOfMultipleChoiceOptions()));
    for (const Candidate& candidate : candidates) {
        // The sorting makes stopping here right, since later names are no shorter. A pool of 4
        // takes names of any length until it holds 9; after that only names under 9 characters
        // still join.
        if (pictures ? pool.size() >= pictureCount : pool.size() >= 9 && candidate.length >= 9) break;
        if (!Contains(pool, candidate.region)) pool.push_back(candidate.region);
    }
    return pool;
}

std::vector<Region*> AutoPlayScript::LocationVariableRegions(const StandardLevel& base, const std::vector<Region*>& questionRegions,
                                                             const std::vector<Region*>& answerRegions) {
    std::vector<Region*> variable;
    for (const std::vector<Region*>* list : {&base.VariableRegions(), &base.FixedRegions(), &answerRegions})
        for (Region* region : *list)
            if (!Contains(questionRegions, region)) variable.push_back(region);
    return variable;
}

// The fraction must lie between 0 and 1, as nothing is clamped here; HistoryFraction's −1 would
// give negative counts.
Score AutoPlayScript::FakeResult(int questions, float fraction, std::mt19937& random) {
    // 10 questions at 0.7 are 7 right, although 0.7 has no exact binary form.
    int correct = static_cast<int>(std::floor(static_cast<double>(questions) * fraction + 1e-4));
    bool perfect = fraction >= 1.f;
    // Both bounds are included: ten questions take 30 to 40 seconds when perfect, otherwise 40 to
    // 50.
    std::uniform_int_distribution<int> seconds(perfect ? 3 : 4, perfect ? 4 : 5);
    int time = 0;
    for (int i = 0; i < questions; ++i) time += seconds(random);
    return Score(correct, questions - correct, time);
}
