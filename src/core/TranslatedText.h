// A rich-text element that shows a Translation in the current language and shows it anew
// whenever the language changes. A scene text written as "^" and a table key translates itself.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/ui/Text.h"

class GameTranslations;
class Translation;

class TranslatedText : public engine::Cloneable<TranslatedText, engine::ui::Text> {
public:
    TranslatedText();
    TranslatedText(const TranslatedText& other);
    ~TranslatedText() override;

    const Translation* GetTranslation() const { return _translation; }
    // Stores the record and shows it at once.
    void SetTranslation(const Translation* translation);
    // Applied to the translated string before it is shown; shown at once when a record is present.
    void SetProcessTranslationCallback(std::function<std::string(const std::string&)> callback);
    // The record's string in the current language, through the callback when there is one.
    std::string CurrentTranslatedString() const;

    void UpdateText();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    const Translation* _translation = nullptr;
    std::function<std::string(const std::string&)> _processTranslationCallback;
    GameTranslations* _subscribedTo = nullptr;
    engine::Event<>::Id _subscription = 0;
};
