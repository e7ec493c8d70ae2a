// The game's palette, and the colour that grades a fraction of correct answers from red to green.
#pragma once

#include "engine/Math.h"

// Components run red, green, blue, alpha, each from 0 to 1. The constants are constexpr and
// therefore implicitly inline, so they need no definition in a source file.
struct GameColor {
    using Color = engine::Color;
    static constexpr Color AlternativeMenuColor{0.9207f, 0.9717f, 0.8754f, 1};
    static constexpr Color AlternativeMenuColor2{0.9534f, 1, 0.91f, 1};
    // ScoreColor also returns this for NaN, the result of dividing zero correct answers by zero
    // questions.
    static constexpr Color Active{0.934f, 1, 0.735f, 1};
    static constexpr Color Inactive{0.9529f, 0.99215f, 0.9255f, 1};
    static constexpr Color Background{0.9922f, 0.9922f, 0.95294f, 1};
    static constexpr Color BackgroundFaded{0.9843f, 0.9882f, 0.949f, 0.9804f};
    // Keeps the background's tint at zero alpha, so a fade to it changes opacity and hardly the
    // hue.
    static constexpr Color BackgroundZeroAlpha{0.9922f, 0.9922f, 0.9529f, 0};
    static constexpr Color PaleYellow{1, 0.9726f, 0.7686f, 1};
    static constexpr Color OverlayYellow{1, 1, 0.588f, 0.6f};
    static constexpr Color Yellow{1, 1, 0, 1};
    static constexpr Color LightYellow{1, 1, 0.588f, 1};
    static constexpr Color LightBlue{0, 0.728f, 1, 1};
    static constexpr Color LightBlueFaded{0, 0.728f, 1, 0.1f};
    static constexpr Color InactiveLand{0, 0, 0, 0.1f};
    static constexpr Color InactiveWater{0.875f, 0.959f, 0.958f, 1};
    static constexpr Color HalfFadedBlack{0, 0, 0, 0.5f};
    static constexpr Color ZeroWhite{1, 1, 1, 0};
    static constexpr Color ZeroBlack{0, 0, 0, 0};
    // The same red, green and blue as LightRed at alpha 0.6; a change to one shade needs the same
    // change in the other.
    static constexpr Color LightRedAlpha{1, 0.6f, 0.5f, 0.6f};
    static constexpr Color LightGreenAlpha{0.6f, 1, 0.5f, 0.6f};
    // Returned for exactly 0. A fraction just above 0 gets green near 0.75 instead of 0.6, so a
    // score of nothing stands apart.
    static constexpr Color LightRed{1, 0.6f, 0.5f, 1};
    static constexpr Color LightGreen{0.6f, 1, 0.5f, 1};
    static constexpr Color Red{1, 0.285f, 0.285f, 1};
    static constexpr Color Green{0.313f, 0.859f, 0.43f, 1};
    static constexpr Color BrightGreen{0, 1, 0, 1};
    static constexpr Color BrightRed{1, 0, 0, 1};
    static constexpr Color Grey{0.9f, 0.9f, 0.9f, 1};
    static constexpr Color DarkGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color SubtitleColor{0.4117f, 0.4f, 0.3176f, 1};
    static constexpr Color GreySubtitleColor{0, 0, 0, 0.59f};
    static constexpr Color ExampleCardColor{0.961f, 0.961f, 0.875f, 1};
    static constexpr Color ZoomedBorderColor{0.589f, 0.766f, 0.759f, 1};

    // Light red at 0, light green at 1, through yellow; Active for a value that is not a number.
    static Color ScoreColor(float fractionCorrect);
};
