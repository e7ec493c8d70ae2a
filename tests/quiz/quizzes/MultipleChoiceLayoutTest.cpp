/*
 * Pins the numbers that Layout::For derives from the question topic, the option topic, the number
 * of options and a flag for showing the answer's subtitle below. They cover positions, sizes, font
 * sizes and which subtitles show. No scene or frame stepping is needed, since a layout comes back
 * as a plain value. Some parts are optional: without option positions, for instance, the options
 * keep their resting places, so an empty value is a result in its own right.
 */
#include "quiz/MultipleChoiceLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using Layout = MultipleChoiceLayout;

// Compares each coordinate to within float rounding only. The EXPECT form goes on after a failure,
// so x and y are both reported under the same label.
void ExpectNear(Vector2 expected, Vector2 seen, const std::string& what) {
    EXPECT_FLOAT_EQ(expected.x, seen.x) << what;
    EXPECT_FLOAT_EQ(expected.y, seen.y) << what;
}

TEST(MultipleChoiceLayout, SixFlagOptionsStandInTwoColumnsOfThree) {
    Layout layout = Layout::For("name", "flagImg", 6, false);
    ASSERT_TRUE(layout.optionPositions);
    const auto& p = *layout.optionPositions;
    // Options fill the grid row by row, with even indices on the left and odd ones on the right:
    // row 2 holds p[4] and p[5].
    for (int row = 0; row < 3; ++row) {
        EXPECT_FLOAT_EQ(-285, p[row * 2].x);
        EXPECT_FLOAT_EQ(285, p[row * 2 + 1].x);
        EXPECT_FLOAT_EQ(p[row * 2].y, p[row * 2 + 1].y);
    }
    // y grows upwards, so the first options are in the highest row.
    EXPECT_GT(p[0].y, p[2].y);
    EXPECT_GT(p[2].y, p[4].y);
    ExpectNear({375, 375}, layout.optionSize, "option size");
    ExpectNear({500, 500}, layout.correctMarkSize, "mark size");
    EXPECT_FLOAT_EQ(-200, layout.optionsParentY);
    EXPECT_FLOAT_EQ(630, layout.questionBoxY);
    EXPECT_EQ(Layout::AnswerSubtitle::Hidden, layout.answerSubtitle);
}

TEST(MultipleChoiceLayout, SixShieldOptionsStandInTwoRowsWithTheLowerRowAtMinus225) {
    Layout layout = Layout::For("name", "shieldImg", 6, false);
    ASSERT_TRUE(layout.optionPositions);
    const auto& p = *layout.optionPositions;
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(205, p[i].y);
    for (int i = 3; i < 6; ++i) EXPECT_FLOAT_EQ(-225, p[i].y);
    // Index 4 belongs to the lower row, which is 20 units higher for capital names than for
    // shields.
    EXPECT_FLOAT_EQ(-205, (*Layout::For("name", "capitalName", 6, false).optionPositions)[4].y);
}

TEST(MultipleChoiceLayout, FourOptionPositionsDependOnBothTopics) {
    struct Case {
        const char* question;
        const char* option;
        std::optional<Vector2> first;  // empty: the resting positions are kept
    };
    const Case cases[] = {
        {"name", "mapImg", Vector2{-300, 371}},
        {"mapImg", "birdImg", Vector2{-275, 260}},
        {"name", "flowerImg", Vector2{-288, 355}},
        {"name", "capitalName", std::nullopt},
        {"flagImg", "twoLetterCode", std::nullopt},
    };
    for (const Case& c : cases) {
        Layout layout = Layout::For(c.question, c.option, 4, false);
        std::string what = std::string(c.question) + "/" + c.option;
        // Presence has to be asserted before the position is read, since dereferencing an empty
        // optional is undefined. Where positions exist, the first one stands for its pair of
        // topics.
        ASSERT_EQ(c.first.has_value(), layout.optionPositions.has_value()) << what;
        if (c.first) ExpectNear(*c.first, (*layout.optionPositions)[0], what);
        // The option and mark sizes are the same for all these pairs; with four options only the
        // positions vary here.
        ExpectNear({550, 520}, layout.optionSize, what);
        ExpectNear({575, 575}, layout.correctMarkSize, what);
    }
}

TEST(MultipleChoiceLayout, QuestionBoxHeightFollowsTopicsAndCount) {
    struct Case {
        const char* question;
        const char* option;
        int n;
        float y;
    };
    // Both topics and the count matter. A name question with six options has its box at 630 for
    // flags but 565 for shields, and name with capitalName goes from 675 with four options to 680
    // with five.
    const Case cases[] = {
        {"flagImg", "name", 4, 685}, {"mapImg", "name", 4, 610},     {"name", "capitalName", 4, 675},
        {"mapImg", "flagImg", 6, 595}, {"name", "flagImg", 6, 630},  {"name", "shieldImg", 6, 565},
        {"name", "capitalName", 5, 680},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.y, Layout::For(c.question, c.option, c.n, false).questionBoxY)
            << c.question << "/" << c.option << "/" << c.n;
    // A map question moves the six flags down as well: their parent is at -260, against -200 under
    // a name question.
    EXPECT_FLOAT_EQ(-260, Layout::For("mapImg", "flagImg", 6, false).optionsParentY);
}

TEST(MultipleChoiceLayout, QuestionBoxPicturesAndTextBoxes) {
    Layout map = Layout::For("mapImg", "name", 4, false);
    ASSERT_TRUE(map.questionBoxImage && map.questionMaskSize && map.questionBoxSize);
    ExpectNear({-55, -15}, map.questionBoxImage->position, "map picture");
    // The picture is larger than its mask in both directions, 781 against 738 and 926 against 660,
    // so its edges fall outside the mask.
    ExpectNear({781, 926}, map.questionBoxImage->size, "map picture");
    ExpectNear({738, 660}, *map.questionMaskSize, "mask");
    ExpectNear({770, 690}, *map.questionBoxSize, "box");

    // The same question picture has two sizes, the larger one when the options are names: a shield
    // shrinks from 825 by 660 to 625 by 575 for capitals, and a flag loses 50 in height for codes.
    ExpectNear({825, 660}, Layout::For("shieldImg", "name", 4, false).questionBoxImage->size, "shield for names");
    ExpectNear({625, 575}, Layout::For("shieldImg", "capitalName", 4, false).questionBoxImage->size, "shield");
    ExpectNear({900, 550}, Layout::For("flagImg", "name", 4, false).questionBoxImage->size, "flag for names");
    ExpectNear({900, 500}, Layout::For("flagImg", "twoLetterCode", 4, false).questionBoxImage->size, "flag");
    EXPECT_FALSE(Layout::For("flagImg", "name", 4, false).questionBoxSize);

    ExpectNear({600, 575}, *Layout::For("capitalName", "name", 6, false).questionBoxSize, "text box, six");
    ExpectNear({550, 500}, *Layout::For("capitalName", "name", 4, false).questionBoxSize, "text box, four");

    // The last two arguments scale the text box. Four options use the second, so the width is 445
    // * 0.925 = 411.625; six use the first, so it is 500 * 0.85 = 425. Only the size is scaled:
    // the position stays at 5, 35.
    Layout four = Layout::For("name", "capitalName", 4, false, 0.85f, 0.925f);
    ExpectNear({445 * 0.925f, 250 * 0.925f}, four.questionTextBox.size, "four options text");
    ExpectNear({5, 35}, four.questionTextBox.position, "four options text");
    Layout six = Layout::For("name", "flagImg", 6, false, 0.85f, 0.925f);
    ExpectNear({500 * 0.85f, 288 * 0.85f}, six.questionTextBox.size, "six options text");
    Layout bird = Layout::For("birdImg", "name", 4, false);
    ExpectNear({5, -195}, bird.questionTextBox.position, "bird name");
    ExpectNear({488, 100}, bird.questionTextBox.size, "bird name");
}

TEST(MultipleChoiceLayout, FontSizes) {
    EXPECT_FLOAT_EQ(80, Layout::For("name", "capitalName", 4, false).questionTextMaxFontSize);
    EXPECT_FLOAT_EQ(90, Layout::For("name", "flagImg", 6, false).questionSubtitleMaxFontSize);
    // Codes get larger question text than names, and more still with six options: 120 instead of
    // 110.
    EXPECT_FLOAT_EQ(110, Layout::For("twoLetterCode", "name", 4, false).questionTextMaxFontSize);
    EXPECT_FLOAT_EQ(120, Layout::For("twoLetterCode", "flagImg", 6, false).questionTextMaxFontSize);
    const std::pair<const char*, float> options[] = {{"twoLetterCode", 87.5f}, {"name", 62.5f},
                                                     {"largestCityName", 62.5f}, {"birdImg", 55},
                                                     {"flagImg", 0}, {"mapImg", 0}};
    for (auto [topic, size] : options)
        EXPECT_FLOAT_EQ(size, Layout::For("name", topic, 4, false).optionTextMaxFontSize) << topic;
}

TEST(MultipleChoiceLayout, AnswerTextsAndSubtitles) {
    Layout names = Layout::For("capitalName", "name", 4, false);
    ExpectNear({9, 35}, names.answerText.position, "name");
    EXPECT_TRUE(names.optionSubtitleShown);
    EXPECT_EQ(Layout::AnswerSubtitle::Untouched, names.answerSubtitle);

    // Only the flag differs from the layout above. The answer text drops from 35 to 9, the options
    // lose their own subtitles, and the answer subtitle goes from Untouched to Shown.
    Layout namesBelow = Layout::For("capitalName", "name", 4, true);
    ExpectNear({9, 9}, namesBelow.answerText.position, "name with the subtitle below");
    EXPECT_FALSE(namesBelow.optionSubtitleShown);
    EXPECT_EQ(Layout::AnswerSubtitle::Shown, namesBelow.answerSubtitle);
    EXPECT_FLOAT_EQ(-775, namesBelow.answerSubtitleY);

    Layout birds = Layout::For("capitalName", "birdImg", 4, false);
    EXPECT_TRUE(birds.answerText.outlined);
    EXPECT_EQ(engine::ui::TextAlignment::Bottom, birds.answerText.alignment);
    ExpectNear({9, -120}, birds.answerText.position, "bird");
    // The subtitle height depends on the question too: bird options put it at -785 under a capital
    // question but at -775 under a name question.
    EXPECT_FLOAT_EQ(-785, birds.answerSubtitleY);
    EXPECT_FLOAT_EQ(-775, Layout::For("name", "birdImg", 4, false).answerSubtitleY);

    Layout codes = Layout::For("name", "twoLetterCode", 4, false);
    ExpectNear({313, 200}, codes.answerText.size, "code");
    EXPECT_FALSE(codes.answerText.outlined);
    EXPECT_EQ(Layout::AnswerSubtitle::Shown, codes.answerSubtitle);
    // The flag does not switch off option subtitles for every topic: largest-city options keep
    // theirs, while name options lost them above.
    EXPECT_TRUE(Layout::For("name", "largestCityName", 4, true).optionSubtitleShown);
}

TEST(MultipleChoiceLayout, SubtitleMovesDownUnderTextsOfMoreThanTwentyCharacters) {
    ExpectNear({5, -145}, Layout::QuestionSubtitlePosition("12345678901234567890"), "twenty");
    ExpectNear({5, -150}, Layout::QuestionSubtitlePosition("123456789012345678901"), "twenty-one");
    // Characters, not bytes: twenty accented letters are still twenty.
    ExpectNear({5, -145}, Layout::QuestionSubtitlePosition("ééééééééééééééééééé"), "accents");
}

}  // namespace
