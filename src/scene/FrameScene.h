// What sits in front of every menu: the back and settings corner buttons in the top corners of
// the safe area, and, in test builds, the panel that shows logged errors and exceptions.
#pragma once

namespace engine {
class Object;
}
class ErrorDisplay;
class SymbolButton;

struct FrameScene {
    engine::Object* frameCanvas = nullptr;
    SymbolButton* backButton = nullptr;
    SymbolButton* settingsButton = nullptr;
    engine::Object* errorCanvas = nullptr;
    ErrorDisplay* errorDisplay = nullptr;

    static FrameScene Build(bool withErrorPanel);

    static constexpr float CornerButtonSize = 150;
    static constexpr float CornerButtonMargin = 40;
};
