// What the player chose in the menus for the next run: the mode, the quiz, the question and
// answer topics and the region group. One instance lives in the game controller; nothing of it
// is stored, the menus fill it again before every run.
#pragma once

class GameMode;
class IQuiz;
class LevelSeries;
class RegionGroup;
class Topic;

class QuizSettings {
public:
    const ::GameMode* GameMode = nullptr;
    const Topic* QuestionTopic = nullptr;
    const Topic* AnswerTopic = nullptr;
    ::RegionGroup* RegionGroup = nullptr;
    IQuiz* Quiz = nullptr;

    // The group's random levels when the question topic is "Random", else its levels by difficulty.
    ::LevelSeries* LevelSeries() const;
    // Whether Quiz is the game controller's find-on-map quiz; every other quiz counts as multiple choice.
    bool IsLocationQuiz() const;
};
