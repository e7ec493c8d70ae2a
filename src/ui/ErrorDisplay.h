// An on-screen panel for test builds that collects every error and exception of the engine's
// log as rich text: messages at full opacity, each exception's stack trace dimmed and indented
// below it. The panel stays hidden until the first exception; the display itself sits outside the
// panel, so that it keeps listening while the panel is hidden.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Object;
struct LogEntry;
namespace ui {
class Text;
}
}  // namespace engine

class ErrorDisplay : public engine::Cloneable<ErrorDisplay> {
public:
    ErrorDisplay(engine::Object* parentObject, engine::ui::Text* text) : _parentObject(parentObject), _text(text) {}
    ErrorDisplay(const ErrorDisplay& other);
    ~ErrorDisplay() override;

    const std::string& Exceptions() const { return _exceptions; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLog(const engine::LogEntry& entry);

    std::string _exceptions;
    engine::Object* _parentObject = nullptr;
    engine::ui::Text* _text = nullptr;
    engine::Event<const engine::LogEntry&>::Id _subscription = 0;
};
