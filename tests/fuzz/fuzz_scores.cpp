// Stored score and answer-history texts come from the player's preference store, which may have
// been edited or damaged: whatever they hold must read as a score or history, or as none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quiz/AnswerHistory.h"
#include "quiz/Score.h"

namespace {
void Require(bool condition) {
    if (!condition) std::abort();
}

bool InUnitRange(float value) { return value >= 0.f && value <= 1.f; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    if (std::optional<Score> score = Score::Parse(text)) {
        // Saving what was read and reading it again gives the same score.
        std::optional<Score> again = Score::Parse(score->PreferenceValue());
        Require(again && again->Correct == score->Correct && again->Incorrect == score->Incorrect && again->Time == score->Time);
        Require(score->Correct >= 0 && score->Incorrect >= 0 && score->Time >= 0);
        Require(score->Total() >= score->Correct);
        Require(!score->IsHigherThan(*score));
    } else {
        Require(Score(text).PreferenceValue() == "0:0:0");
    }

    std::optional<std::vector<bool>> answers = AnswerHistory::ParseAnswers(text);
    for (bool isCorrect : {true, false}) {
        AnswerHistory::Update update = AnswerHistory::AddAnswer(text, isCorrect);
        std::optional<std::vector<bool>> written = AnswerHistory::ParseAnswers(update.answers);
        Require(written.has_value());
        Require(!written->empty() && written->size() <= AnswerHistory::MaximumAnswers);
        Require(written->front() == isCorrect);
        Require(update.answers.back() == ':');
        Require(InUnitRange(update.fraction) && InUnitRange(update.fractionOfLastFive));
        if (!answers) Require(written->size() == 1);
        // A well-formed history only grows, up to ten answers.
        if (answers && text.find("::") == std::string_view::npos && (text.empty() || (text.front() != ':' && text.back() == ':')))
            Require(written->size() == std::min<std::size_t>(answers->size() + 1, AnswerHistory::MaximumAnswers));
    }
    return 0;
}
