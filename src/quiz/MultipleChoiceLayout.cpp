/*
 * Turns a question topic, an option topic and an option count into one filled layout.
 * MultipleChoiceLayout::For is the entry point: it takes the slots, font limit, box height and
 * answer text from small helpers, then sets the remaining fields by topic. No state is kept
 * between calls, so equal arguments give equal layouts. Optional fields stay empty where no rule
 * applies, and the caller can tell that apart from a real zero.
 */
#include "quiz/MultipleChoiceLayout.h"

namespace {

using engine::Vector2;
using Positions = std::array<Vector2, 6>;

// Slots run left to right, then top to bottom. With four options the last two entries are filler
// zeros, so only the first n may be used.
std::optional<Positions> OptionPositions(const std::string& question, const std::string& option, int n) {
    if (n == 4) {
        if (option == "mapImg") return Positions{{{-300, 371}, {300, 371}, {-300, -185}, {300, -185}, {0, 0}, {0, 0}}};
        if (MultipleChoiceLayout::IsCreatureTopic(option)) {
            if (question == "mapImg")
                return Positions{{{-275, 260}, {275, 260}, {-275, -230}, {275, -230}, {0, 0}, {0, 0}}};
            return Positions{{{-288, 355}, {288, 355}, {-288, -205}, {288, -205}, {0, 0}, {0, 0}}};
        }
        // Names, cities, codes, flags and shields have no four-option slots here, so the result is
        // empty.
        return std::nullopt;
    }
    // Six flags go in two columns of three rows, since flags are wide: rows 332.5 apart clear a
    // picture 290 high. Other topics get three columns of two rows.
    if (option == "flagImg")
        return Positions{{{-285, 320}, {285, 320}, {-285, -12.5f}, {285, -12.5f}, {-285, -345}, {285, -345}}};
    float y = option == "shieldImg" ? -225.f : -205.f;
    return Positions{{{-411, 205}, {0, 205}, {406, 205}, {-406, y}, {0, y}, {407, y}}};
}

// Zero is returned for maps, flags and shields, whose options write no primary text.
float OptionTextMaxFontSize(const std::string& option) {
    if (option == "twoLetterCode") return 87.5f;
    if (option == "name" || MultipleChoiceLayout::IsCityTopic(option)) return 62.5f;
    if (MultipleChoiceLayout::IsCreatureTopic(option)) return 55;
    return 0;
}

// Counts other than 4 and 6 fall through to 680, whatever the topics.
float QuestionBoxY(const std::string& question, const std::string& option, int n) {
    if (n == 4) {
        if (question == "flagImg") return 685;
        if (question == "mapImg") return 610;
        return 675;
    }
    if (n == 6) {
        if (option == "flagImg") return question == "mapImg" ? 595.f : 630.f;
        return 565;
    }
    return 680;
}

bool IsTextTopic(const std::string& topic) {
    return topic == "name" || MultipleChoiceLayout::IsCityTopic(topic) || topic == "twoLetterCode";
}

// A name or city sits at 35 when the option carries its own subtitle, leaving room beneath; a name
// whose subtitle goes below the options drops to 9.
MultipleChoiceLayout::AnswerText AnswerTextFor(const std::string& option, bool regionSubtitleBelowOptions) {
    if (MultipleChoiceLayout::IsCreatureTopic(option))
        return {{9, -120}, {413, 163}, true, engine::ui::TextAlignment::Bottom};
    if (option == "name" || MultipleChoiceLayout::IsCityTopic(option)) {
        Vector2 position = option == "name" && regionSubtitleBelowOptions ? Vector2{9, 9} : Vector2{9, 35};
        return {position, {270, 150}, false, engine::ui::TextAlignment::Center};
    }
    return {{9, 0}, {313, 200}, false, engine::ui::TextAlignment::Center};
}

}  // namespace

bool MultipleChoiceLayout::IsPictureTopic(const std::string& topic) { return topic == "flagImg" || topic == "shieldImg"; }
bool MultipleChoiceLayout::IsCreatureTopic(const std::string& topic) { return topic == "birdImg" || topic == "flowerImg"; }
bool MultipleChoiceLayout::IsCityTopic(const std::string& topic) {
    return topic == "capitalName" || topic == "largestCityName";
}

MultipleChoiceLayout MultipleChoiceLayout::For(const std::string& question, const std::string& option, int n,
                                               bool regionSubtitleBelowOptions, float fourOptionsTextScale,
                                               float sixOptionsTextScale) {
    MultipleChoiceLayout layout;
    layout.optionPositions = OptionPositions(question, option, n);
    layout.optionSize = n == 4 ? Vector2{550, 520} : Vector2{375, 375};
    layout.correctMarkSize = n == 4 ? Vector2{575, 575} : Vector2{500, 500};
    layout.optionTextMaxFontSize = OptionTextMaxFontSize(option);
    if (option == "flagImg")
        layout.optionsParentY = question == "mapImg" ? -260.f : -200.f;
    else
        layout.optionsParentY = -257;
    layout.questionBoxY = QuestionBoxY(question, option, n);

    // Text and map questions set the box size; bird, flower, flag and shield questions leave it
    // empty and size the picture instead.
    if (IsTextTopic(question)) layout.questionBoxSize = n == 6 ? Vector2{600, 575} : Vector2{550, 500};
    if (question == "mapImg") {
        layout.questionBoxImage = Box{{-55, -15}, {781, 926}};
        layout.questionMaskSize = Vector2{738, 660};
        layout.questionBoxSize = Vector2{770, 690};
    } else if (IsCreatureTopic(question)) {
        layout.questionBoxImage = Box{{0, 0}, {625, 575}};
    } else if (question == "shieldImg") {
        layout.questionBoxImage = Box{{0, 0}, option == "name" ? Vector2{825, 660} : Vector2{625, 575}};
    } else if (question == "flagImg") {
        layout.questionBoxImage = Box{{0, 0}, option == "name" ? Vector2{900, 550} : Vector2{900, 500}};
    }

    // A bird or flower question fills the box with its picture, so its text gets a low, shallow
    // strip at -195.
    if (IsCreatureTopic(question))
        layout.questionTextBox = Box{{5, -195}, {488, 100}};
    else if (n == 4)
        layout.questionTextBox = Box{{5, 35}, Vector2{445, 250} * sixOptionsTextScale};
    else
        layout.questionTextBox = Box{{5, 40}, Vector2{500, 288} * fourOptionsTextScale};

    // Both limits are set together first, so the code topic then enlarges the question text alone:
    // with six options, 120 against a subtitle of 90.
    layout.questionTextMaxFontSize = layout.questionSubtitleMaxFontSize = n == 4 ? 80.f : 90.f;
    if (question == "twoLetterCode") layout.questionTextMaxFontSize = n == 6 ? 120.f : 110.f;

    layout.answerText = AnswerTextFor(option, regionSubtitleBelowOptions);
    // For names this and the line below the options exclude each other, both depending on
    // regionSubtitleBelowOptions. Cities keep their subtitle inside the option either way.
    layout.optionSubtitleShown = IsCityTopic(option) || (option == "name" && !regionSubtitleBelowOptions);

    if (option == "twoLetterCode" || IsCreatureTopic(option) || (option == "name" && regionSubtitleBelowOptions)) {
        layout.answerSubtitle = AnswerSubtitle::Shown;
        layout.answerSubtitleY = IsCreatureTopic(option) && question != "name" ? -785.f : -775.f;
    } else if (IsPictureTopic(option)) {
        layout.answerSubtitle = AnswerSubtitle::Hidden;
    }
    return layout;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (binary 10xxxxxx), so an
// accented letter stored in two bytes counts once. Exactly 20 characters still gives -145; 21
// gives -150.
engine::Vector2 MultipleChoiceLayout::QuestionSubtitlePosition(const std::string& boxText) {
    std::size_t characters = 0;
    for (unsigned char byte : boxText)
        if ((byte & 0xC0) != 0x80) ++characters;
    return characters > 20 ? Vector2{5, -150} : Vector2{5, -145};
}
