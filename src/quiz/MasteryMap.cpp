/*
 * Turns the stored answers for a pair of topics into a fraction per region, that fraction into map
 * colours, and a group's scores into a short practice list. A negative fraction stands for "never
 * asked" throughout.
 */
#include "quiz/MasteryMap.h"

#include <algorithm>

#include "core/GamePalette.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "maps/RegionAppearance.h"
#include "quiz/AnswerHistory.h"
#include "quiz/RegionScore.h"

float MasteryMap::FractionOf(const Region& region, const Topic& questionTopic, const Topic& answerTopic) {
    bool isCountryPart = region.regionType && region.regionType->isCountryPart;
    float fraction = AnswerHistory::GetPreviousAnswersPercent(
        AnswerHistory::GetPreviousAnsKey(region, questionTopic.Id(), answerTopic.Id()), isCountryPart);
    // Anything outside 0 to 1 becomes -1, so callers need only test the sign.
    return fraction >= 0 && fraction <= 1 ? fraction : -1.f;
}

RegionAppearance MasteryMap::AppearanceOf(float fraction) {
    if (fraction < 0) return RegionAppearance::Default();
    engine::Color grade = GamePalette::Current().Grade(fraction);
    return {grade, grade, grade.WithAlpha(0.6f), true};
}

std::vector<Region*> MasteryMap::Weakest(RegionGroup& group, const Topic& questionTopic, const Topic& answerTopic, int count) {
    // Scores are replaced before sorting, because the order is read from them; the regions keep
    // this pair's scores afterwards.
    for (Region* region : group.Regions()) region->ReplaceRegionScore(&questionTopic, &answerTopic);
    std::vector<Region*> ordered = group.RegionsByFractionCorrect();
    std::vector<Region*> weakest;
    // The order runs from the best known down to the never asked: the weakest asked come last.
    for (auto it = ordered.rbegin(); it != ordered.rend() && static_cast<int>(weakest.size()) < count; ++it) {
        float fraction = (*it)->RegionScore ? (*it)->RegionScore->FractionCorrect() : -1.f;
        // With count 2 and fractions 1, 0.8, 0.3, 0 and never asked, this picks 0, then 0.3.
        if (fraction >= 0 && fraction < 1) weakest.push_back(*it);
    }
    return weakest;
}
