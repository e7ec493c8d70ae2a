#include "ui/SymbolButton.h"

#include "engine/Object.h"
#include "ui/Transitions.h"

void SymbolButton::Start() {
    Button::Start();
    Transform().SetLocalScale({0, 0, 0});
}

void SymbolButton::SetIsVisible(bool visible) {
    SetEnabled(visible);
    if (_scaleRoutine) StopRoutine(_scaleRoutine);
    _scaleRoutine = {};
    float target = visible ? 1.f : 0.f;
    // A hidden screen runs no routines: the button is simply there (or not) when it shows again.
    if (!GetObject().ActiveInHierarchy()) {
        Transform().SetLocalScale({target, target, target});
        return;
    }
    _scaleRoutine = StartRoutine(
        Transitions::ScaleLerp(&GetObject(), Transform().LocalScale().x, target, ScaleSpeed));
}
