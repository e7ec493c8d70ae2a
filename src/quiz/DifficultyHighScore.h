// One of the three result places shown on a level of the difficulty menu: which medal it wears,
// the texts of its score and time, and how large it is drawn beside its siblings. The menu's
// scene element shows what this decides; the rank is the medal, whatever the score.
#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

class QuizSettings;
class Score;
class StandardLevel;

class DifficultyHighScore {
public:
    engine::Color goldColor{1, 0.93f, 0, 1}, goldBorderColor{1, 0.93f, 0, 1};
    engine::Color silverColor{0.853f, 0.853f, 0.853f, 1}, silverBorderColor{0.855f, 0.855f, 0.855f, 1};
    engine::Color bronzeColor{0.89f, 0.694f, 0.556f, 1}, bronzeBorderColor{0.95f, 0.74f, 0.594f, 1};
    engine::Color goldBackgroundColor{0.957f, 0.98f, 0.74f, 1}, silverBackgroundColor{0.914f, 0.933f, 0.9f, 1},
        bronzeBackgroundColor{0.94f, 0.933f, 0.851f, 1};
    engine::Vector2 largeTrophySize{165, 165}, smallTrophySize{150, 150};
    engine::Vector2 largeBoxSize{487.5f, 285}, smallBoxSize{470, 285};
    std::string checkString = "<sprite=0>";
    std::string clockString;

    // 0, 1 or 2: gold, silver or bronze.
    int Index() const { return _index; }
    void SetIndex(int index);

    // What the three coloured parts of the element wear for the current rank.
    engine::Color TrophyColor() const { return _trophyColor; }
    engine::Color BoxColor() const { return _boxColor; }
    engine::Color OutlineColor() const { return _outlineColor; }

    // What UpdateData tells the level option that owns this element.
    enum class Outcome { HasPreviousScores, Hidden, NoPreviousScores };
    // Reads the stored score of this rank for the level and fills the texts, or hides the element.
    Outcome UpdateData(const StandardLevel& level, const QuizSettings& quizSettings);
    // numberOfHighScores is how many of the level's three elements show.
    void UpdateSize(int numberOfHighScores);

    void Show() { _isShowing = true; }
    void Hide() { _isShowing = false; }
    bool IsShowing() const { return _isShowing; }

    const std::string& ScoreText() const { return _scoreText; }
    const std::string& TimeText() const { return _timeText; }
    engine::Vector2 TrophySize() const { return _trophySize; }
    engine::Vector2 BoxSize() const { return _boxSize; }
    float ScoreMaximumFontSize() const { return _scoreMaximumFontSize; }
    float TimeMaximumFontSize() const { return _timeMaximumFontSize; }

    // "12/15#2:05" with the denominator, "12#2:05" without; a line break in place of "#" if asked.
    static std::string GetDisplayedHighScoreString(const std::optional<Score>& score, bool includeNewLine, bool includeDenominator);

private:
    int _index = 0;
    bool _isShowing = false;
    engine::Color _trophyColor{1, 0.93f, 0, 1}, _boxColor{0.957f, 0.98f, 0.74f, 1}, _outlineColor{1, 0.93f, 0, 1};
    std::string _scoreText, _timeText;
    engine::Vector2 _trophySize{165, 165}, _boxSize{487.5f, 285};
    float _scoreMaximumFontSize = 95, _timeMaximumFontSize = 90;
};
