// The per-region memory of answers: for each region and direction of a topic pair, the last ten
// answers (most recent first) and the fractions answered correctly over them and over the last
// five. The region selection and topic menus grade regions and topics by these fractions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Question;
class Region;

class AnswerHistory {
public:
    static constexpr int MaximumAnswers = 10;

    // qType and aType are topic names: "capitalName:name:CA:Ans".
    static std::string GetPreviousAnsKey(const Region& region, std::string_view qType, std::string_view aType);
    // The fraction over the stored answers; -1 when never asked, -2 for a country part.
    static float GetPreviousAnswersPercent(std::string_view previousAnswersKey, bool isCountryPart);
    static void UpdatePreviousAnswersScores(const Question& question, const Region& region, bool isCorrect);
    static void UpdatePreviousAnswersPercent(std::string_view previousAnswersKey, float newPercent, bool isLastFive);

    // The stored answers as true (right) and false (wrong), newest first; none when the text is
    // not a stored history (a damaged one is treated as no history).
    static std::optional<std::vector<bool>> ParseAnswers(std::string_view stored);
    // The stored text after one more answer, and its two fractions.
    struct Update {
        std::string answers;
        float fraction = 0;
        float fractionOfLastFive = 0;
    };
    static Update AddAnswer(std::string_view stored, bool isCorrect);
};
