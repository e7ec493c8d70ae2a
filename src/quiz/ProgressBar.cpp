/*
 * Clones one block per level from a template and passes every later refresh on to the clones,
 * together with the limit the series gives for the selected quiz and topic. Initalize fills the
 * block list that UpdateAppearance and StopEmphasis loop over, so before it has run neither
 * changes a block.
 */
#include "quiz/ProgressBar.h"

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "menus/Menu.h"
#include "quiz/LevelSeries.h"
#include "quiz/ProgressBlock.h"

void ProgressBar::EnableCanvas(bool enabled) {
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->SetEnabled(enabled);
}

void ProgressBar::Initalize(int numOfLevels, Menu* menu) {
    if (menu) {
        menu->OnHide.Add([this] { StopEmphasis(); });
        menu->OnShow.Add([this] { EnableCanvas(true); });
        menu->OnHide.Add([this] { EnableCanvas(false); });
    }
    EnableCanvas(false);
    if (blockTemplate) {
        for (int level = 1; level <= numOfLevels; ++level) {
            engine::Object* copy = engine::Object::Instantiate(*blockTemplate, &GetObject());
            copy->SetActive(true);
            // Last place among the siblings keeps the copies in level order: 1, then 2, and so on.
            copy->SetAsLastSibling();
            if (auto* block = copy->GetComponent<ProgressBlock>()) {
                block->Initialize(level, numOfLevels);
                _blocks.push_back(block);
            }
        }
    }
    // Set even when there is no template and the list stays empty.
    _hasInitialized = true;
}

void ProgressBar::UpdateAppearance(const LevelSeries& levelSeries, const Topic* topic) {
    const IQuiz* quiz = GameController::Instance ? GameController::Instance->QuizSettings().Quiz : nullptr;
    int limit = levelSeries.GetLevelLimit(quiz, topic);
    for (ProgressBlock* block : _blocks) block->UpdateAppearance(limit, levelSeries.NumberOfLevels());
}

void ProgressBar::StopEmphasis() {
    for (ProgressBlock* block : _blocks) block->StopEmphasis();
}

void ProgressBar::Hide() { GetObject().SetActive(false); }
