// The arithmetic of the store-capture scripts, apart from any screen: the results the scripted
// multiple-choice run displays, the answer fractions of the stored histories, the pools of
// answer options, the regions of the scripted find-on-map level and the made-up best results of
// the level menu.
#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "quiz/Score.h"

class Region;
class StandardLevel;
class Topic;

class AutoPlayScript {
public:
    // (correct, incorrect) out of `questions`, scaled to an edition of fewer regions than
    // questions: n = regionCount clamped to [0, questions], each count ⌊n / questions × count⌋,
    // and 6 seconds per answer.
    static Score NormalizedScore(int correct, int incorrect, int questions, int regionCount);
    // The five results the scripted multiple-choice questions show, in order.
    static std::vector<Score> ScriptedResults(int regionCount);

    // The share of "1" among the "1" and "0" entries of a ":"-separated history; −1 without any.
    static float HistoryFraction(std::string_view history);

    // The options pool of a scripted question: the key's regions, then the edition's regions that
    // are no country part, shortest value in the option topic first, until a region of 9 or more
    // characters comes once the pool holds 9. Picture topics (no values) fill only up to the
    // topic's option count, so the key's regions are the options shown.
    static std::vector<Region*> MultipleChoicePool(const std::vector<Region*>& keyRegions,
                                                   const std::vector<Region*>& editionRegions, const Topic& optionTopic);

    // The variable regions of the scripted find-on-map level: the base level's variable and fixed
    // regions and the tapped regions, in that order and with repeats, but none that is asked.
    static std::vector<Region*> LocationVariableRegions(const StandardLevel& base, const std::vector<Region*>& questionRegions,
                                                        const std::vector<Region*>& answerRegions);

    // A made-up result of a level of `questions` questions at that fraction: ⌊questions × fraction⌋
    // right, the rest wrong, and per question a whole 3 or 4 seconds for a perfect run, else 4 or 5.
    static Score FakeResult(int questions, float fraction, std::mt19937& random);
};
