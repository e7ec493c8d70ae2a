// The pictures of the quiz and end screens that no edition ships: the right and wrong marks of
// the score lines, the level-up arrow, the high-score star, the next-level chevron, the play and
// replay marks, the soft gradients behind a result and the spark of the fireworks. Drawn with
// smooth edges; the marks take the current palette's colours, so they are drawn again when it changes.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
struct GamePalette;

class ResultSprites {
public:
    static std::shared_ptr<engine::Sprite> Tick(int size);
    static std::shared_ptr<engine::Sprite> Cross(int size);
    // A disc of the right (or wrong) colour with a white tick (or cross): an answer's badge.
    static std::shared_ptr<engine::Sprite> Badge(int size, bool isCorrect);
    static std::shared_ptr<engine::Sprite> Badge(int size, bool isCorrect, const GamePalette& palette);
    static std::shared_ptr<engine::Sprite> LevelUp(int size);
    static std::shared_ptr<engine::Sprite> Star(int size);
    static std::shared_ptr<engine::Sprite> Chevron(int size);
    // The marks of the buttons that start a run: a play triangle, and a round arrow for a replay.
    static std::shared_ptr<engine::Sprite> Play(int size);
    static std::shared_ptr<engine::Sprite> Replay(int size);
    // White, opaque at the top and clear at the bottom.
    static std::shared_ptr<engine::Sprite> Gradient(int width, int height);
    static std::shared_ptr<engine::Sprite> Spark(int size);
    // A white rounded panel that is itself only partly opaque, so a full-alpha image stays see-through.
    static std::shared_ptr<engine::Sprite> Panel(int width, int height, int radius, float opacity);
    // The rim of such a panel, a line of the given width.
    static std::shared_ptr<engine::Sprite> Frame(int width, int height, int radius, int line, float opacity);

    // The score line of a running quiz: right, wrong.
    static std::vector<std::shared_ptr<engine::Sprite>> QuizScoreSet();
    // The result line: wrong, right, level-up, new high score.
    static std::vector<std::shared_ptr<engine::Sprite>> EndScoreSet();
    // Buttons: index 4 is the chevron after "next level".
    static std::vector<std::shared_ptr<engine::Sprite>> ButtonSet();
};
