// One quiz topic (a region's name, flag, capital, ...): what a question asks or what its options
// show. Topics are components of the topic registry's object and are compared by address.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Sprite;
}
class Translation;

class Topic : public engine::Component {
public:
    Topic() = default;
    Topic(std::string topicName, int numOfMultipleChoiceOptions, int spriteAssetIndex, bool showCorrectIncorrectImage,
          std::string titleTranslationKey, std::string subtitleTranslationKey);

    const std::string& Id() const { return _topicName; }
    int NumOfMultipleChoiceOptions() const { return _numOfMultipleChoiceOptions; }
    int SpriteAssetIndex() const { return _spriteAssetIndex; }
    bool ShowCorrectIncorrectImage() const { return _showCorrectIncorrectImage; }

    const std::string& TitleTranslationKey() const { return _titleTranslationKey; }
    const std::string& SubtitleTranslationKey() const { return _subtitleTranslationKey; }
    void SetTranslationKeys(std::string titleKey, std::string subtitleKey);

    // Looked up on every read, so they follow the table and the language.
    const Translation& TitleTranslation() const;
    const Translation& SubtitleTranslation() const;
    // "<sprite=N>  subtitle" in the current language.
    std::string SubtitleString() const;

    // The coloured variant while symbols are colourised, else the grey one.
    const std::shared_ptr<engine::Sprite>& Sprite() const;
    const std::string& SpriteAsset() const;

    std::string _greySpriteAsset, _colorizedSpriteAsset;          // rich-text sprite sets, by name
    std::shared_ptr<engine::Sprite> _greySprite, _colorizedSprite;  // the topic's menu pictures

private:
    std::string _topicName;
    int _numOfMultipleChoiceOptions = 4;
    int _spriteAssetIndex = 0;
    bool _showCorrectIncorrectImage = false;
    std::string _titleTranslationKey;
    std::string _subtitleTranslationKey;
};
