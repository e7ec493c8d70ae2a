/*
 * Reduces the interactable, pressed and selected flags to one state, and that state to a tint that
 * fades in unscaled time. Handlers change only flags and the fade's target, and Update moves the
 * tint along. OnSelect and OnDeselect set nothing but their flag, so their fade begins at the next
 * Update.
 */
#include "engine/ui/Selectable.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {
Color Clamped(Color c) {
    return {math::Clamp01(c.r), math::Clamp01(c.g), math::Clamp01(c.b), math::Clamp01(c.a)};
}
}  // namespace

// Press, selection and fade are not copied. The target is copied as it stands, and RemapReferences
// then passes it through the clone map.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      _interactable(other._interactable),
      _transition(other._transition),
      _colors(other._colors),
      _targetGraphic(other._targetGraphic) {}

void Selectable::RemapReferences(const CloneMap& map) { map.RemapInPlace(_targetGraphic); }

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (graphic == _targetGraphic) return;
    // Without this the graphic being let go would keep its last tint.
    if (_targetGraphic) _targetGraphic->SetTint(Color::White());
    _targetGraphic = graphic;
    ApplyTint(true);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    if (!_interactable) _pressed = false;
    ApplyTint(!IsActiveAndEnabled());
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order is the priority: disabled hides a press, and a press hides the selection.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::TargetTint() const {
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: return _colors.normalColor;
        case SelectionState::Pressed: return _colors.pressedColor;
        case SelectionState::Selected: return _colors.selectedColor;
        case SelectionState::Disabled: return _colors.disabledColor;
    }
    return Color::White();
}

void Selectable::ApplyTint(bool instant) {
    Color target = _transition == SelectableTransition::ColorTint ? Clamped(TargetTint() * Color(_colors.colorMultiplier, _colors.colorMultiplier, _colors.colorMultiplier, _colors.colorMultiplier)) : Color::White();
    // A new target fades from the tint shown now, so a press released halfway through its fade
    // does not jump.
    if (!(target == _tintTo)) {
        _tintFrom = _tint;
        _tintTo = target;
        _fadeElapsed = 0;
    }
    if (instant || _colors.fadeDuration <= 0) {
        _tint = _tintTo;
        _fadeElapsed = _colors.fadeDuration;
    }
    if (_targetGraphic) _targetGraphic->SetTint(_tint);
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
    _pressed = false;
    _selected = false;
    _tint = _tintFrom = _tintTo = Color::White();
    if (_targetGraphic) _targetGraphic->SetTint(_tint);
}

void Selectable::Update() {
    // Picks up changes that arrived without a call to ApplyTint, such as a selection or a canvas
    // group above.
    ApplyTint(false);
    if (_fadeElapsed < _colors.fadeDuration) {
        _fadeElapsed += Time::UnscaledDeltaTime();
        // The last step may overshoot: 0.12 s of a 0.1 s fade gives 1.2, clamped to 1.
        _tint = Color::Lerp(_tintFrom, _tintTo, math::Clamp01(_fadeElapsed / _colors.fadeDuration));
        ApplyTint(false);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedObject(&GetObject());
    ApplyTint(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint(false);
}

}  // namespace engine::ui
