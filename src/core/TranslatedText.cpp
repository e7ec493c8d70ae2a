/*
 * Keeps a text in step with the current language. Awake subscribes to language changes, and each
 * change or newly set translation runs UpdateText, which writes the record's string after the
 * optional callback has processed it.
 */
#include "core/TranslatedText.h"

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Translation.h"
#include "engine/text/TextLayout.h"

TranslatedText::TranslatedText() = default;

// The subscription is not copied: it belongs to the original, and the copy gets its own in Awake.
TranslatedText::TranslatedText(const TranslatedText& other)
    : Cloneable(other), _translation(other._translation), _processTranslationCallback(other._processTranslationCallback) {}

TranslatedText::~TranslatedText() { Unsubscribe(); }

void TranslatedText::Awake() {
    GameTranslations& translations = GameTranslations::Get();
    _subscribedTo = &translations;
    _subscription = translations.OnChangeLanguage.Add([this] { UpdateText(); });
}

void TranslatedText::OnDestroy() { Unsubscribe(); }

void TranslatedText::Unsubscribe() {
    // The translations may be gone already when the scene is torn down.
    if (_subscribedTo && (_subscribedTo == GameTranslations::Instance || _subscribedTo == &GameTranslations::Detached()))
        _subscribedTo->OnChangeLanguage.Remove(_subscription);
    // OnDestroy and the destructor both come here; the null makes the second call do nothing.
    _subscribedTo = nullptr;
}

void TranslatedText::SetTranslation(const Translation* translation) {
    // Only the pointer is kept, so the record must outlive its use here.
    _translation = translation;
    UpdateText();
}

void TranslatedText::SetProcessTranslationCallback(std::function<std::string(const std::string&)> callback) {
    _processTranslationCallback = std::move(callback);
    if (_translation) UpdateText();
}

std::string TranslatedText::CurrentTranslatedString() const {
    if (!_translation) return {};
    std::string text = _translation->GetString();
    return _processTranslationCallback ? _processTranslationCallback(text) : text;
}

void TranslatedText::UpdateText() {
    // A text such as "^flags" names its own key: the caret is cut off and "flags" looked up. This
    // happens only while no translation is set.
    if (!_translation && !_text.empty() && _text.front() == '^') _translation = &GameTranslations::Get().GetTranslation(_text.substr(1));
    GameController* controller = GameController::Instance;
    // Without a controller or a language the text stays as it is until a later call.
    if (controller && controller->Language() && _translation) SetText(CurrentTranslatedString());
}
