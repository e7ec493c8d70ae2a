/*
 * Gathers log text while enabled: OnEnable subscribes, HandleLog appends to one growing string and
 * passes it whole to the text element, and OnDisable or the destructor unsubscribes.
 */
#include "ui/ErrorDisplay.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The collected text and the subscription id start empty in a clone; a copied id would make
// OnEnable skip subscribing and let the clone remove the original's listener.
ErrorDisplay::ErrorDisplay(const ErrorDisplay& other)
    : Cloneable(other), _parentObject(other._parentObject), _text(other._text) {}

ErrorDisplay::~ErrorDisplay() {
    if (_subscription) engine::Log::MessageReceived().Remove(_subscription);
}

void ErrorDisplay::Awake() {
    if (_parentObject) _parentObject->SetActive(false);
}

void ErrorDisplay::OnEnable() {
    if (!_subscription)
        _subscription = engine::Log::MessageReceived().Add([this](const engine::LogEntry& entry) { HandleLog(entry); });
}

void ErrorDisplay::OnDisable() {
    if (_subscription) engine::Log::MessageReceived().Remove(_subscription);
    // Zero marks no subscription, so OnEnable can add one again and the destructor does not remove
    // this id twice.
    _subscription = 0;
}

void ErrorDisplay::HandleLog(const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Error) {
        if (!_exceptions.empty()) _exceptions += "\n";
        _exceptions += entry.message;
    } else if (entry.type == engine::LogType::Exception) {
        // The tags end the dimming and indent that an earlier stack trace leaves open.
        if (!_exceptions.empty()) _exceptions += "\n<alpha=#FF><margin-left=0em>";
        _exceptions += entry.message;
        _exceptions += "\n<alpha=#AA><margin-left=1em>";
        _exceptions += entry.stackTrace;
        if (_parentObject) _parentObject->SetActive(true);
    }
    if (_text) _text->SetText(_exceptions);
}

void ErrorDisplay::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_parentObject);
    map.RemapInPlace(_text);
}
