/*
 * Keeps each score's values until they are marked stale, and does so for all scores at once
 * through a shared counter. ResetAll only raises the counter; each score compares its own copy on
 * the next read and then drops its values, so no list of live scores is needed.
 */
#include "quiz/RegionScore.h"

#include "core/GamePalette.h"
#include "core/GameColor.h"
#include "core/Region.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "quiz/AnswerHistory.h"

namespace {
std::uint64_t resetGeneration = 0;
}

RegionScore::RegionScore(const ::Region& region, const Topic* questionTopic, const Topic* answerTopic)
    : _region(region), _questionTopic(questionTopic), _answerTopic(answerTopic), _generation(resetGeneration) {}

void RegionScore::ResetAll() { ++resetGeneration; }

void RegionScore::CatchUp() {
    if (_generation == resetGeneration) return;
    _generation = resetGeneration;
    ResetProperties();
}

// Built on first use and kept through resets, which only drop the values read under it. A missing
// topic counts as an empty id.
const std::string& RegionScore::AnswerKey() {
    if (!_hasAnswerKey) {
        _answerKey = AnswerHistory::GetPreviousAnsKey(_region, _questionTopic ? _questionTopic->Id() : std::string(),
                                                      _answerTopic ? _answerTopic->Id() : std::string());
        _hasAnswerKey = true;
    }
    return _answerKey;
}

float RegionScore::FractionCorrect() {
    CatchUp();
    if (_mustUpdateFractionCorrect) {
        bool isCountryPart = _region.regionType && _region.regionType->isCountryPart;
        _fractionCorrect = AnswerHistory::GetPreviousAnswersPercent(AnswerKey(), isCountryPart);
        _mustUpdateFractionCorrect = false;
    }
    return _fractionCorrect;
}

engine::Color RegionScore::Color() {
    CatchUp();
    if (_mustUpdateColor) {
        // Graded from FractionCorrect(), so a reset has to mark both values stale.
        _color = GamePalette::Current().Grade(FractionCorrect());
        _mustUpdateColor = false;
    }
    return _color;
}

void RegionScore::ResetProperties() {
    _mustUpdateFractionCorrect = true;
    _mustUpdateColor = true;
}

void Region::ReplaceRegionScore(const Topic* questionTopic, const Topic* answerTopic) {
    // The new score refers to this region and must not be used after the region is gone.
    RegionScore = std::make_shared<::RegionScore>(*this, questionTopic, answerTopic);
}
