/*
 * Keeps a short answer history as text such as "1:0:1:" in the current preference store, with two
 * fractions beside it under suffixed keys. UpdatePreviousAnswersScores reads the old text, lets
 * AddAnswer put the new answer in front, then writes the text and both fractions.
 * GetPreviousAnswersPercent can then read a fraction without parsing. SplitAnswers is the check
 * behind both ParseAnswers and AddAnswer: one bad piece voids the whole history.
 */
#include "quiz/AnswerHistory.h"

#include <algorithm>
#include <cmath>

#include "core/Region.h"
#include "core/Topic.h"
#include "platform/PreferenceStore.h"
#include "quiz/Question.h"

namespace {
constexpr const char* FractionSuffix = "~float";
constexpr const char* LastFiveSuffix = "~float~5";
}  // namespace

std::string AnswerHistory::GetPreviousAnsKey(const Region& region, std::string_view qType, std::string_view aType) {
    std::string key;
    // The 6 counts the two separating colons and the four characters of ":Ans".
    key.reserve(qType.size() + aType.size() + region.Code().size() + 6);
    key += qType;
    key += ":";
    key += aType;
    key += ":";
    key += region.Code();
    key += ":Ans";
    return key;
}

float AnswerHistory::GetPreviousAnswersPercent(std::string_view previousAnswersKey, bool isCountryPart) {
    float absent = isCountryPart ? -2.f : -1.f;
    std::string key(previousAnswersKey);
    float value = platform::PreferenceStore::Current().GetFloat(key + FractionSuffix, absent);
    // Sorting and colouring by a damaged value must still work.
    return std::isfinite(value) ? value : absent;
}

namespace {
// The pieces between colons; none when a piece is neither empty nor a single 0 or 1.
std::optional<std::vector<std::string_view>> SplitAnswers(std::string_view stored) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = stored.find(':', start);
        std::string_view piece = stored.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty() && piece != "0" && piece != "1") return std::nullopt;
        // Empty pieces are kept, and both callers skip them: "1:0:" splits into "1", "0" and "",
        // and empty text into a single "".
        pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}
}  // namespace

std::optional<std::vector<bool>> AnswerHistory::ParseAnswers(std::string_view stored) {
    std::optional<std::vector<std::string_view>> pieces = SplitAnswers(stored);
    if (!pieces) return std::nullopt;
    std::vector<bool> answers;
    for (std::string_view piece : *pieces)
        if (!piece.empty()) answers.push_back(piece == "1");
    return answers;
}

AnswerHistory::Update AnswerHistory::AddAnswer(std::string_view stored, bool isCorrect) {
    // Damaged text counts as no history, so the result then holds just the new answer, with both
    // fractions 0 or 1.
    std::vector<std::string_view> pieces = SplitAnswers(stored).value_or(std::vector<std::string_view>{});
    Update update;
    update.answers = isCorrect ? "1:" : "0:";
    int correct = isCorrect ? 1 : 0;
    int count = 1;
    int correctOfFive = correct;
    // Nine older answers at most survive, so ten are stored with the new one.
    for (std::size_t i = 0; i < pieces.size() && i < MaximumAnswers - 1; ++i) {
        if (pieces[i].empty()) continue;
        update.answers += pieces[i];
        update.answers += ":";
        ++count;
        if (pieces[i] == "1") {
            ++correct;
            // Indexes 0 to 3 are the four newest older answers, which with the new one make five.
            // Adding a right answer to "0:1:1:0:1:" gives 4 of 6 overall and 3 of 5 here.
            if (i <= 3) ++correctOfFive;
        }
    }
    update.fraction = static_cast<float>(correct) / static_cast<float>(count);
    // With fewer than five answers the divisor is their count: one right and one wrong give 1 / 2,
    // not 1 / 5.
    update.fractionOfLastFive = static_cast<float>(correctOfFive) / static_cast<float>(std::min(count, 5));
    return update;
}

void AnswerHistory::UpdatePreviousAnswersScores(const Question& question, const Region& region, bool isCorrect) {
    // Without both topics no key can be built, so the answer goes unrecorded.
    if (!question.Topic() || !question.OptionTopic()) return;
    std::string key = GetPreviousAnsKey(region, question.Topic()->Id(), question.OptionTopic()->Id());
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    Update update = AddAnswer(store.GetString(key), isCorrect);
    store.SetString(key, update.answers);
    UpdatePreviousAnswersPercent(key, update.fraction, false);
    UpdatePreviousAnswersPercent(key, update.fractionOfLastFive, true);
}

void AnswerHistory::UpdatePreviousAnswersPercent(std::string_view previousAnswersKey, float newPercent, bool isLastFive) {
    platform::PreferenceStore::Current().SetFloat(std::string(previousAnswersKey) + (isLastFive ? LastFiveSuffix : FractionSuffix),
                                                  newPercent);
}
