/*
 * Gives a topic's words and pictures at the moment they are asked for. The topic stores
 * translation keys and both picture variants, so a changed key or colour flag shows at the next
 * read.
 */
#include "core/Topic.h"

#include "core/GameTranslations.h"
#include "core/RegionsGenerator.h"

Topic::Topic(std::string topicName, int numOfMultipleChoiceOptions, int spriteAssetIndex, bool showCorrectIncorrectImage,
             std::string titleTranslationKey, std::string subtitleTranslationKey)
    : _topicName(std::move(topicName)),
      _numOfMultipleChoiceOptions(numOfMultipleChoiceOptions),
      _spriteAssetIndex(spriteAssetIndex),
      _showCorrectIncorrectImage(showCorrectIncorrectImage),
      _titleTranslationKey(std::move(titleTranslationKey)),
      _subtitleTranslationKey(std::move(subtitleTranslationKey)) {}

// Only the keys change; a TranslatedText that was already given the old record keeps it until
// SetTranslation is called on it.
void Topic::SetTranslationKeys(std::string titleKey, std::string subtitleKey) {
    _titleTranslationKey = std::move(titleKey);
    _subtitleTranslationKey = std::move(subtitleKey);
}

const Translation& Topic::TitleTranslation() const { return GameTranslations::Get().GetTranslation(_titleTranslationKey); }
const Translation& Topic::SubtitleTranslation() const { return GameTranslations::Get().GetTranslation(_subtitleTranslationKey); }

std::string Topic::SubtitleString() const {
    // With index 2 and the subtitle "flag" this gives "<sprite=2>  flag"; the tag names no sprite
    // set.
    return "<sprite=" + std::to_string(_spriteAssetIndex) + ">  " + SubtitleTranslation().GetString();
}

// The reference is to the topic's own member, and the pointer in it is null while no picture has
// been assigned.
const std::shared_ptr<engine::Sprite>& Topic::Sprite() const {
    return RegionsGenerator::AreSymbolsColorized ? _colorizedSprite : _greySprite;
}

const std::string& Topic::SpriteAsset() const {
    return RegionsGenerator::AreSymbolsColorized ? _colorizedSpriteAsset : _greySpriteAsset;
}
