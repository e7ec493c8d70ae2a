// Calls its action on its own object whenever the player picks other colours (and once when it
// wakes), so that what the scene drew in the palette's colours (marks in rich text, fixed tints)
// follows the choice. The action reaches what it changes through the object it is given, so a
// copy of a template updates its own parts. It stops listening when its object is destroyed.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"

class PaletteListener : public engine::Cloneable<PaletteListener> {
public:
    using Action = std::function<void(engine::Object& self)>;
    explicit PaletteListener(Action action) : _action(std::move(action)) {}
    PaletteListener(const PaletteListener& other) : Cloneable(other), _action(other._action) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Run();

    Action _action;
    engine::Event<>::Id _listener = 0;
    bool _listening = false;
};
