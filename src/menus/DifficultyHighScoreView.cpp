/*
 * Carries the colours, texts and sizes worked out by its DifficultyHighScore over to the images
 * and texts of the scene. SetIndex chooses the rank, UpdateData loads that rank's result for the
 * level of the owning page, and UpdateSize fits the element to the number of results shown. Image
 * and text references may be null and are then skipped.
 */
#include "menus/DifficultyHighScoreView.h"

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "menus/SelectDifficultyMenuOption.h"

void DifficultyHighScoreView::SetIndex(int index) {
    _highScore.SetIndex(index);
    if (trophyImage) trophyImage->SetColor(_highScore.TrophyColor());
    if (boxImage) boxImage->SetColor(_highScore.BoxColor());
    if (boxOutline) boxOutline->SetEffectColor(_highScore.OutlineColor());
}

void DifficultyHighScoreView::UpdateData() {
    const StandardLevel* level = LevelMenuOption ? LevelMenuOption->Level() : nullptr;
    if (!level || !GameController::Instance) return;
    DifficultyHighScore::Outcome outcome = _highScore.UpdateData(*level, GameController::Instance->QuizSettings());
    if (scoreText) scoreText->SetText(_highScore.ScoreText());
    if (timeText) timeText->SetText(_highScore.TimeText());
    // Hides the whole element when this rank has no result to show.
    GetObject().SetActive(_highScore.IsShowing());
    // Any other outcome leaves the page's notice as it is.
    if (outcome == DifficultyHighScore::Outcome::NoPreviousScores) LevelMenuOption->SetIsShowingNoPreviousScores(true);
    if (outcome == DifficultyHighScore::Outcome::HasPreviousScores) LevelMenuOption->SetIsShowingNoPreviousScores(false);
}

void DifficultyHighScoreView::UpdateSize(int numberOfHighScores) {
    // Has to come first, as the sizes read below depend on this number.
    _highScore.UpdateSize(numberOfHighScores);
    // The box is laid out in a row of three on a 925-wide page, so it keeps the proportions of
    // the logical box at a narrower width.
    engine::Vector2 box = _highScore.BoxSize();
    // A logical box of 500 by 200 is drawn 300 by 200.
    Transform().SetSizeDelta({box.x * 0.6f, box.y});
    if (trophyImage) trophyImage->Transform().SetSizeDelta(_highScore.TrophySize() * 0.75f);
    if (scoreText) scoreText->SetFontSizeRange(30, _highScore.ScoreMaximumFontSize() * 0.7f);
    if (timeText) timeText->SetFontSizeRange(26, _highScore.TimeMaximumFontSize() * 0.55f);
}

void DifficultyHighScoreView::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(trophyImage);
    map.RemapInPlace(boxImage);
    map.RemapInPlace(boxOutline);
    map.RemapInPlace(scoreText);
    map.RemapInPlace(timeText);
    map.RemapInPlace(LevelMenuOption);
}
