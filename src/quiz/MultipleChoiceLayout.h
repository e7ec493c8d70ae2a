// Where the multiple-choice screen puts things for one question: the option slots, the question
// box and its picture, the text boxes and the subtitles, decided by the question topic, the option
// topic and the number of options. A plain table so the screen and its tests read the same rules.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

struct MultipleChoiceLayout {
    // How an option's primary text sits in the option.
    struct AnswerText {
        engine::Vector2 position;
        engine::Vector2 size;
        bool outlined = false;  // white with the outline material, else black with the primary one
        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center;
    };
    struct Box {
        engine::Vector2 position;
        engine::Vector2 size;
    };

    // Empty: the slots stay at their resting positions.
    std::optional<std::array<engine::Vector2, 6>> optionPositions;
    engine::Vector2 optionSize;
    engine::Vector2 correctMarkSize;
    float optionTextMaxFontSize = 0;
    float optionsParentY = 0;
    float questionBoxY = 0;
    // Empty where the question topic leaves the question box as it is.
    std::optional<engine::Vector2> questionBoxSize;
    std::optional<Box> questionBoxImage;
    std::optional<engine::Vector2> questionMaskSize;
    Box questionTextBox;
    float questionTextMaxFontSize = 80;
    float questionSubtitleMaxFontSize = 80;
    AnswerText answerText;
    // The line under the options: shown and where, hidden, or left as the question left it.
    enum class AnswerSubtitle { Untouched, Shown, Hidden };
    AnswerSubtitle answerSubtitle = AnswerSubtitle::Untouched;
    float answerSubtitleY = -775;
    bool optionSubtitleShown = false;

    static MultipleChoiceLayout For(const std::string& questionTopic, const std::string& optionTopic,
                                    int numberOfOptions, bool regionSubtitleBelowOptions,
                                    float fourOptionsTextScale = 0.85f, float sixOptionsTextScale = 0.925f);

    // The question subtitle sits a little lower under long box texts.
    static engine::Vector2 QuestionSubtitlePosition(const std::string& boxText);
    static constexpr engine::Vector2 QuestionSubtitleSize{940, 110};

    static bool IsPictureTopic(const std::string& topic);  // flag or shield
    static bool IsCreatureTopic(const std::string& topic);  // bird or flower
    static bool IsCityTopic(const std::string& topic);      // capital or largest city
};
