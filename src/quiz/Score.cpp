/*
 * Turns a run's result into its stored text and back, and ranks two results. Reading is strict: a
 * text that fails at any step gives no score at all rather than a partly filled one. Load and Save
 * are thin steps over Parse and PreferenceValue, so the stored form is defined by those two.
 */
#include "quiz/Score.h"

#include <charconv>
#include <limits>

#include "platform/PreferenceStore.h"

namespace {
// The whole text must be one number from 0 up to the largest int. from_chars stops at the first
// character that does not fit, so "12x" is caught by comparing end with the end of the text; a
// number too large sets error.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}
}  // namespace

// A stored "0:0:0" and an unreadable text give the same object here; use Parse where the
// difference matters.
Score::Score(std::string_view preferenceValue) {
    if (std::optional<Score> parsed = Parse(preferenceValue)) *this = *parsed;
}

// Every comparison with the not-a-number result is false, so check Total() before grading by it.
float Score::Fraction() const {
    if (Total() == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(Correct) / static_cast<float>(Total());
}

std::string Score::PreferenceValue() const {
    return std::to_string(Correct) + ":" + std::to_string(Incorrect) + ":" + std::to_string(Time);
}

// Exactly two colons are required. For "7:3:42" first is 1 and second is 3, which cuts out "7",
// "3" and "42"; "7:3" and "7:3:42:1" are both refused.
std::optional<Score> Score::Parse(std::string_view text) {
    std::size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) return std::nullopt;
    std::optional<int> correct = ParseCount(text.substr(0, first));
    std::optional<int> incorrect = ParseCount(text.substr(first + 1, second - first - 1));
    std::optional<int> time = ParseCount(text.substr(second + 1));
    if (!correct || !incorrect || !time) return std::nullopt;
    // A total beyond int would overflow every fraction and comparison made with it.
    if (*correct > std::numeric_limits<int>::max() - *incorrect) return std::nullopt;
    return Score(*correct, *incorrect, *time);
}

std::optional<Score> Score::Load(std::string_view key) { return Parse(platform::PreferenceStore::Current().GetString(key)); }

void Score::Save(std::string_view key) const { platform::PreferenceStore::Current().SetString(key, PreferenceValue()); }

// Wrong answers do not count: 7 right in 40 seconds beats 7 right in 41, whatever the misses.
// Equal results are not higher, so an earlier score keeps its place against a tie.
bool Score::IsHigherThan(const std::optional<Score>& other) const {
    if (!other) return true;
    if (Correct != other->Correct) return Correct > other->Correct;
    return Time < other->Time;
}
