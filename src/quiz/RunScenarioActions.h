// The scenario-script actions that play whole runs: "answer-all correct" answers every remaining
// question of the run rightly, "answer-all wrong-first" the first one wrongly and the rest rightly,
// each until the end menu is the current menu. They answer through the running quiz, the way a
// player's tap (and submit) would. Expectations go with them: "expect-hidden NAME" holds when no
// object of that name is visible, "expect-visible NAME" when one is, "expect-sounds N" when N
// sounds have played since the start.
// "seed N" makes the game's shuffles repeat: the same questions and options every time.
#pragma once

class RunScenarioActions {
public:
    static void Register();

    // Seconds a whole run may take before the action gives up.
    static constexpr float RunSeconds = 300;
    // Seconds an answer may take to be taken by the quiz.
    static constexpr float AnswerSeconds = 5;
};
