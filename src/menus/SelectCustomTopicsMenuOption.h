// One page of the custom topic menu's question or answer scroller: the topic's title under the
// edition's regional word and a small example of the topic made from the edition's example
// region (a name on cards, a pair of flags, a map picture ...).
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Image;
}
class Topic;
class TranslatedText;

class SelectCustomTopicsMenuOption : public engine::Cloneable<SelectCustomTopicsMenuOption> {
public:
    TranslatedText* _titleText = nullptr;
    TranslatedText* _overlayExampleText = nullptr;
    TranslatedText* _overlaySubtitleText = nullptr;
    engine::Object* _cardsGraphic = nullptr;
    engine::ui::Image* _exampleImage1 = nullptr;
    engine::ui::Image* _exampleImage2 = nullptr;
    engine::ui::Image* _overlayExampleImage = nullptr;

    void Initialize(Topic* topic, int pageIndex);
    Topic* GetTopic() const { return _topic; }
    int PageIndex() const { return _pageIndex; }

    // Two lines: the edition's regional word, faint, above the topic's own word in white; the
    // other way round in languages whose word order is reversed.
    static std::string ProcessTitleText(const std::string& topicString);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void CustomizeAppearance(const Topic& topic);

    Topic* _topic = nullptr;
    int _pageIndex = 0;
};
