// The scene element of one of the three best results on a level page: a medal disc and a box
// with the score and the time. The rules of which result it shows and how large it is drawn live
// in DifficultyHighScore; this element applies them to its images and texts.
#pragma once

#include "engine/Component.h"
#include "quiz/DifficultyHighScore.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui
class SelectDifficultyMenuOption;

class DifficultyHighScoreView : public engine::Cloneable<DifficultyHighScoreView> {
public:
    engine::ui::Image* trophyImage = nullptr;
    engine::ui::Image* boxImage = nullptr;
    engine::ui::Outline* boxOutline = nullptr;
    engine::ui::Text* scoreText = nullptr;
    engine::ui::Text* timeText = nullptr;

    SelectDifficultyMenuOption* LevelMenuOption = nullptr;

    int Index() const { return _highScore.Index(); }
    // Also colours the medal, the box and its border for the rank.
    void SetIndex(int index);

    // Shows the stored result of this rank for the page's level, or hides the element.
    void UpdateData();
    void UpdateSize(int numberOfHighScores);
    bool IsShowing() const { return _highScore.IsShowing(); }
    const DifficultyHighScore& HighScore() const { return _highScore; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    DifficultyHighScore _highScore;
};
