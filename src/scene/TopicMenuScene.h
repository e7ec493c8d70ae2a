// The two topic menus' objects: the standard menu's one scroller of topic pages and the custom
// menu's question and answer scrollers with the progress circle and the best result, plus the
// page templates the menus copy once per topic while loading. Also the paging scroller and the
// forward button every menu screen of the start of a game is made of.
#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
}  // namespace engine
class ProgressBar;
class ScrollSnapRect;
class SelectCustomTopicMenu;
class SelectStandardTopicMenu;

// A horizontal paging scroll view whose pages are the children of its content, each one page
// wide, with round previous and next arrows at its sides.
struct PagingScroller {
    engine::Object* root = nullptr;
    engine::Object* content = nullptr;
    ScrollSnapRect* snap = nullptr;

    // Anchored at the top centre of the parent, offset downwards by `top`.
    static PagingScroller Build(const std::string& name, engine::Object* parent, float top, engine::Vector2 size, bool withArrows);
};

struct SceneWidgets {
    // The big rounded forward button, labelled by a translation key, at the bottom of a screen:
    // green, for the step to the next menu (continue, confirm).
    static engine::ui::Button* ForwardButton(const std::string& name, engine::Object* parent, const std::string& key);
    // Its sibling for the buttons that start a run (select, start, play again, next level):
    // tangerine, with a mark before the label (the play triangle, or the round arrow of a replay),
    // so that a player tells starting a quiz from moving on to the next menu. Bottom-centred at y.
    enum class PlayMark { Play, Replay, None };
    static engine::ui::Button* PlayButton(const std::string& name, engine::Object* parent, const std::string& key, PlayMark mark,
                                          engine::Vector2 size = {760, 190}, float y = 150);
    // A rounded panel of a colour, drawn with a faint shadow below it.
    static engine::Object* Card(const std::string& name, engine::Object* parent, engine::Vector2 size, engine::Vector2 offset,
                                engine::Color color);
    // The row of level blocks under a topic or region group: one block template for a screen, and
    // the row made on a holder from it (a grid of the blocks, centred).
    static engine::Object* ProgressBlockTemplate(engine::Object* holder);
    static ProgressBar* MakeProgressBar(engine::Object& holder, engine::Object* blockTemplate);
    // A caption above a scroller, translated through its key.
    static engine::Object* Caption(const std::string& name, engine::Object* parent, const std::string& key, float top);

    static constexpr engine::Color Ink{0.16f, 0.2f, 0.22f, 1};
    static constexpr engine::Color CardColor{1, 1, 1, 1};  // opaque: the moving background never shows through
    static constexpr engine::Color ForwardColor{0.2f, 0.68f, 0.38f, 1};
    static constexpr engine::Color PlayColor{0.95f, 0.47f, 0.16f, 1};
};

struct TopicMenuScene {
    engine::Object* standardScroller = nullptr;  // m10_Scroller_QuestionType
    engine::Object* questionScroller = nullptr;  // m2_Scroller_Questions
    engine::Object* answerScroller = nullptr;    // m2_Scroller_Answers

    static TopicMenuScene Build(SelectStandardTopicMenu& standardMenu, engine::Object* standardContent,
                                SelectCustomTopicMenu& customMenu, engine::Object* customContent);
};
