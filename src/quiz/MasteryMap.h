// What the mastery map shows of a pair of topics: each region's fraction of right answers over
// its stored answers (or none, never asked), the colour of that on a map, and the regions a
// "Practise the weakest" quiz asks: up to ten of those answered before and not always rightly,
// the weakest first, in the order the region selection menu sorts its blocks by.
#pragma once

#include <vector>

class Region;
class RegionAppearance;
class RegionGroup;
class Topic;

class MasteryMap {
public:
    static constexpr int PracticeSize = 10;

    // The fraction right for the pair, or a negative value for a region never asked (and for a
    // part of a country, which has no answers of its own).
    static float FractionOf(const Region& region, const Topic& questionTopic, const Topic& answerTopic);
    // A region's colours on the map: the current palette's grade of its fraction, or the map's
    // ordinary colours when it was never asked.
    static RegionAppearance AppearanceOf(float fraction);
    // Joins every region of the group to the pair's scores (as the region selection menu does)
    // and picks the weakest.
    static std::vector<Region*> Weakest(RegionGroup& group, const Topic& questionTopic, const Topic& answerTopic,
                                        int count = PracticeSize);
};
