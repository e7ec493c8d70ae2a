// One page of the standard topic menu: the topic's title and symbol, a small example of what
// its questions show, built from the edition's example region, and the progress through the
// topic's levels over all regions.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine::ui {
class Image;
}
class LevelSeries;
class Menu;
class Topic;
class Translation;
class TranslatedText;

class QuestionTopicMenuOption : public engine::Cloneable<QuestionTopicMenuOption> {
public:
    // The level-progress row the page shows, reached through these calls; unset ones do nothing.
    struct ProgressBarCalls {
        std::function<void(engine::Object& bar, int numOfLevels, Menu& menu)> Initalize;
        std::function<void(engine::Object& bar, LevelSeries& levelSeries, const Topic& topic)> UpdateAppearance;
    };
    static inline ProgressBarCalls progressBarCalls;

    engine::Object* greyBackgroundRect = nullptr;
    TranslatedText* titleText = nullptr;
    engine::ui::Image* symbolImage = nullptr;
    TranslatedText* exampleText = nullptr;
    TranslatedText* exampleSubtitleText = nullptr;
    engine::Object* exampleRect = nullptr;
    engine::Object* cards = nullptr;
    engine::ui::Image* exampleMap = nullptr;
    engine::ui::Image* exampleImage1 = nullptr;
    engine::ui::Image* exampleImage2 = nullptr;
    engine::ui::Image* exampleQuestionMarkImage = nullptr;
    engine::Object* progressBar = nullptr;

    void Initialize(Topic* topic, Menu& menu);
    void UpdateProgressBar();
    void HideProgressBar();

    Topic* GetTopic() const { return _topic; }
    // The random levels of all regions for the Random topic, else their levels by difficulty.
    ::LevelSeries* LevelSeries() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void CustomizeAppearance(const Topic& topic);
    // The city-like examples: a name (or a plain text) on the cards and the topic's symbol and
    // word below it.
    void ShowTextExample(const Translation* text, const std::string& plainText, const Topic& subtitleTopic, const Translation* subtitle);

    Topic* _topic = nullptr;
};
