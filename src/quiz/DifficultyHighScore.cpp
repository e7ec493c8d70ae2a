/*
 * Decides how one result place looks and what it says. SetIndex picks the medal colours and also
 * the rank whose stored score UpdateData reads, so it has to come first. UpdateSize needs the
 * number of visible places, which is known only after every sibling has run UpdateData.
 */
#include "quiz/DifficultyHighScore.h"

#include "core/Utilities.h"
#include "quiz/Score.h"
#include "quiz/StandardLevel.h"

void DifficultyHighScore::SetIndex(int index) {
    _index = index;
    switch (index) {
        case 0:
            _trophyColor = goldColor, _boxColor = goldBackgroundColor, _outlineColor = goldBorderColor;
            break;
        case 1:
            _trophyColor = silverColor, _boxColor = silverBackgroundColor, _outlineColor = silverBorderColor;
            break;
        case 2:
            _trophyColor = bronzeColor, _boxColor = bronzeBackgroundColor, _outlineColor = bronzeBorderColor;
            break;
        // Any other index is stored, but the colours stay those of the previous rank.
        default:
            break;
    }
}

std::string DifficultyHighScore::GetDisplayedHighScoreString(const std::optional<Score>& score, bool includeNewLine,
                                                             bool includeDenominator) {
    if (!score) return {};
    std::string separator = includeNewLine ? "\n" : "#";
    std::string text = std::to_string(score->Correct);
    if (includeDenominator) {
        text += '/';
        text += std::to_string(score->Total());
    }
    return text + separator + Utilities::ConvertSecToMinSec(score->Time);
}

// Ranks are stored from 1, so index 0 reads rank 1. A score of 12 in 2:05 gives "12#2:05", which
// is split at "#" into the two texts. Without a score the string is empty, no "#" is found and the
// element hides.
DifficultyHighScore::Outcome DifficultyHighScore::UpdateData(const StandardLevel& level, const QuizSettings& quizSettings) {
    std::optional<Score> score = Score::Load(level.GetHighScoreKey(quizSettings, _index + 1));
    std::string text = GetDisplayedHighScoreString(score, false, false);
    std::size_t separator = text.find('#');
    if (separator != std::string::npos) {
        Show();
        _scoreText = checkString + text.substr(0, separator);
        _timeText = clockString + text.substr(separator + 1);
        return Outcome::HasPreviousScores;
    }
    Hide();
    // Only the first place reports that the level has no scores; an empty second or third place is
    // merely hidden.
    return _index == 0 ? Outcome::NoPreviousScores : Outcome::Hidden;
}

// Three large boxes would be 1462.5 wide, three small ones are 1410. A count outside 1 to 3 keeps
// the current sizes.
void DifficultyHighScore::UpdateSize(int numberOfHighScores) {
    if (numberOfHighScores == 1 || numberOfHighScores == 2) {
        _trophySize = largeTrophySize, _boxSize = largeBoxSize;
        _scoreMaximumFontSize = 95, _timeMaximumFontSize = 90;
    } else if (numberOfHighScores == 3) {
        _trophySize = smallTrophySize, _boxSize = smallBoxSize;
        _scoreMaximumFontSize = 90, _timeMaximumFontSize = 85;
    }
}
