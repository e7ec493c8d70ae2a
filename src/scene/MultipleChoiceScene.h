// The multiple-choice screen: its own canvas above the quiz menu with the question box (text,
// picture or the question map), six answer slots (the first four with map holders and zoom
// buttons) under one options parent, and the answer subtitle below them. It also draws the marks
// both quizzes share (tick, cross, question mark) and the zoom-button pictures.
#pragma once

#include <array>
#include <memory>

namespace engine {
class Object;
class Sprite;
}  // namespace engine
class MultipleChoiceOption;
class MultipleChoiceQuiz;

struct MultipleChoiceScene {
    engine::Object* root = nullptr;
    MultipleChoiceQuiz* quiz = nullptr;
    std::array<MultipleChoiceOption*, 6> options{};

    static MultipleChoiceScene Build();

    // Drawn once; white so that colours tint them.
    static std::shared_ptr<engine::Sprite> CorrectMark(int size);
    static std::shared_ptr<engine::Sprite> IncorrectMark(int size);
    static std::shared_ptr<engine::Sprite> QuestionMark(int size);
    static std::shared_ptr<engine::Sprite> Magnifier(int size, bool zoomIn);

    static constexpr int QuizCanvasOrder = 20;
};
