// How well the player knows one region in one direction of a topic pair: the fraction of its
// recent answers that were right and the colour that grades it. Both are read from the store once
// and kept until the next run may have changed them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

class Region;
class Topic;

class RegionScore {
public:
    RegionScore(const ::Region& region, const Topic* questionTopic, const Topic* answerTopic);

    const ::Region& Region() const { return _region; }
    const Topic* QuestionTopic() const { return _questionTopic; }
    const Topic* AnswerTopic() const { return _answerTopic; }
    const std::string& AnswerKey();

    float FractionCorrect();
    engine::Color Color();
    void ResetProperties();

    // Every live score reads its values afresh after this; called whenever the quiz menu shows.
    static void ResetAll();

private:
    void CatchUp();

    const ::Region& _region;
    const Topic* _questionTopic;
    const Topic* _answerTopic;
    std::string _answerKey;
    bool _hasAnswerKey = false;
    float _fractionCorrect = 0;
    engine::Color _color;
    bool _mustUpdateFractionCorrect = true;
    bool _mustUpdateColor = true;
    std::uint64_t _generation;
};
