// The scenario driver's actions for the two quizzes: "tap-option @correct" and "tap-option @wrong"
// tap an option of the running multiple-choice question that would be scored right or wrong, and
// "tap-region @question" taps the region the running find-on-map question asks for ("@wrong": one
// it does not ask for). Each waits
// (up to ten seconds of frames) for the question to be ready for an answer, then taps the screen
// the way a finger would.
#pragma once

class QuizScenarioActions {
public:
    // Register after the map's "tap-region", which the "@question" form hands the asked code to.
    static void Register();

    static constexpr float ReadySeconds = 10;
};
