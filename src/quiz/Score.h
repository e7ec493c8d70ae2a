// The result of one run: right and wrong answers and the time taken in whole seconds. Scores are
// stored as "correct:wrong:seconds"; a stored text that is not in that form reads as no score.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Score {
public:
    Score() = default;
    Score(int correct, int incorrect, int time) : Correct(correct), Incorrect(incorrect), Time(time) {}
    // All three stay 0 when the text is empty or not a stored score.
    explicit Score(std::string_view preferenceValue);

    int Correct = 0;
    int Incorrect = 0;
    int Time = 0;

    int Total() const { return Correct + Incorrect; }
    // Not a number when nothing was answered.
    float Fraction() const;
    std::string PreferenceValue() const;

    // The stored text parsed, or nothing when it is empty or damaged.
    static std::optional<Score> Parse(std::string_view preferenceValue);
    static std::optional<Score> Load(std::string_view key);
    void Save(std::string_view key) const;

    void IncrementCorrect() { ++Correct; }
    void IncrementIncorrect() { ++Incorrect; }
    void SetTime(int time) { Time = time; }

    // More right answers win; as many right answers win with strictly fewer seconds.
    bool IsHigherThan(const std::optional<Score>& other) const;
    bool IsHigherThan(const Score& other) const { return IsHigherThan(std::optional<Score>(other)); }
};
