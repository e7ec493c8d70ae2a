/*
 * Builds the score and timer texts in the content area, gives them to the quiz menu and has the
 * menu write the first score.
 */
#include "scene/QuizMenuScene.h"

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "menus/QuizMenu.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "ui/PaletteListener.h"

QuizMenuScene QuizMenuScene::Build(QuizMenu& menu, engine::Object* contentArea) {
    QuizMenuScene scene;
    engine::Object* score = SceneLayout::Anchored("QuizMenu_Score", contentArea, {0.5f, 1}, {560, 120}, {0, -BandCentreFromTop});
    scene.scoreText = SceneLayout::AddText(score, "", 80, engine::Color::White());
    scene.scoreText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    // The listener looks the text up on the object it is handed, so the callback captures no
    // pointer that could outlive the scene.
    score->AddComponent<PaletteListener>(
        [](engine::Object& self) { self.GetComponent<engine::ui::Text>()->SetSpriteSet(ResultSprites::QuizScoreSet()); });
    scene.scoreText->SetRaycastTarget(false);

    // The holder keeps the timer's place; the text moves inside it once the minutes need three digits.
    engine::Object* holder = SceneLayout::Anchored("QuizMenu_Timer", contentArea, {1, 1}, {260, 120}, {-190, -BandCentreFromTop});
    engine::Object* timer = SceneLayout::Stretched("QuizMenu_Timer_Text", holder);
    scene.timerText = SceneLayout::AddText(timer, "0:00", 72, engine::Color::White());
    scene.timerText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    scene.timerText->SetAlignment(engine::ui::TextAlignment::Center);
    scene.timerText->SetRaycastTarget(false);

    // The menu gets its texts before it is asked to write the score, since the score text is one
    // of them.
    menu.SetSceneReferences(scene.scoreText, scene.timerText);
    menu.UpdateScoreText();
    return scene;
}
