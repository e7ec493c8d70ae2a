// The names under which the game keeps settings and progress in the preference store. They are
// a file format: a stored game of an earlier version must still read them.
#pragma once

struct PreferenceKey {
    static constexpr const char* HasClickedRateAppButton = "hasClickedRateApp";
    static constexpr const char* ShowPersonalizedAds = "showPersonalAds";
    static constexpr const char* NumberOfGamesPlayed = "NumOfGamesPlayed";
    static constexpr const char* NumberOfGamesStarted = "NumOfGamesStarted";
    static constexpr const char* PreviouslyRequiredAdConsent = "previouslyRequiredConsent";
    static constexpr const char* StandardTopicPage = "StdMCqPage";
    // Stored as this name, ":" and the question topic's name.
    static constexpr const char* StandardRegionGroupPage = "StdRegionGroupPage";
    static constexpr const char* GameModePage = "GameModePage";
    static constexpr const char* GameTypePage = "GameTypePage";
    static constexpr const char* AnswerTopicPage = "currentAnswerType";
    static constexpr const char* QuestionTopicPage = "currentQuestionType";
    // Written under their own literal by the language setter and the automatic levels.
    static constexpr const char* CurrentLanguage = "currentLanguage";
    static constexpr const char* UseAutoDefinedLevels = "useAutoDefinedLevels";
    // The "Colours" setting: 0 standard, 1 red-green safe, 2 high contrast.
    static constexpr const char* ColorPalette = "colorPalette";
};
