/*
 * Turns a value and a size into the anchors of a handle inside its track, and turns pointer
 * positions back into a value. Presses and drags go through DragTo to SetValue, which clamps,
 * redraws and notifies. UpdateVisuals and DragTo use the same layout and have to stay inverse to
 * each other.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/Object.h"

namespace engine::ui {
namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Scrollbar::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.RemapInPlace(_handle);
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
    value = math::Clamp01(value);
    // An unchanged value raises no event but still lays out the handle.
    if (value == _value) {
        UpdateVisuals();
        return;
    }
    _value = value;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Scrollbar::SetSize(float size) {
    _size = math::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!_handle) return;
    engine::Transform& handle = _handle->Transform();
    handle.SetIsRect(true);
    // The handle travels over what its size leaves free: value 0.5 and size 0.2 give anchors 0.4
    // to 0.6. Reversed, value 0 gives 0.8 to 1.
    float start = _value * (1 - _size);
    if (Reversed()) start = 1 - _size - start;
    Vector2 min = handle.AnchorMin(), max = handle.AnchorMax();
    if (IsVertical()) {
        min.y = start;
        max.y = start + _size;
    } else {
        min.x = start;
        max.x = start + _size;
    }
    handle.SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || !_handle) return;
    engine::Transform& handle = _handle->Transform();
    Vector2 local = handle.InverseTransformPoint(eventData.position).XY();
    if (handle.LocalRect().Contains(local)) {
        // Remembering where the handle was gripped keeps it from jumping its centre to the finger
        // on the first drag.
        _grabOffset = local - handle.LocalRect().Center();
    } else {
        // A press on the track jumps the handle there.
        _grabOffset = {};
        DragTo(eventData.position);
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData&) {}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable() || !_handle) return;
    DragTo(eventData.position);
}

void Scrollbar::DragTo(Vector2 worldPoint) {
    Object* track = _handle->Parent();
    if (!track) return;
    const engine::Transform& area = track->Transform();
    Vector2 local = area.InverseTransformPoint(worldPoint).XY() - _grabOffset;
    Rect rect = area.LocalRect();
    int axis = AxisIndex();
    float length = Axis(rect.Size(), axis) * (1 - _size);
    // A handle that fills the track has nowhere to go, and dividing by the length would fail.
    if (length <= 0) return;
    float handleHalf = Axis(rect.Size(), axis) * _size / 2;
    // On a track of 100 with size 0.2 the length is 80 and half the handle 10, so a point 50 along
    // gives (50 - 10) / 80 = 0.5.
    float along = (Axis(local, axis) - Axis(rect.Min(), axis) - handleHalf) / length;
    if (Reversed()) along = 1 - along;
    SetValue(along);
}

}  // namespace engine::ui
