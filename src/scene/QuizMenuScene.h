// The quiz menu's objects: the score line (right and wrong answers with their marks) centred in
// the top band between the corner buttons, and the run's timer on the right of it. The quizzes
// themselves sit on their own canvases in front of the menu.
#pragma once

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine
class QuizMenu;

struct QuizMenuScene {
    engine::ui::Text* scoreText = nullptr;
    engine::ui::Text* timerText = nullptr;

    static QuizMenuScene Build(QuizMenu& menu, engine::Object* contentArea);

    // The top band shared with the corner buttons.
    static constexpr float BandCentreFromTop = 115;
};
