// A bar with a handle that shows which part of a longer content is in view: its value (0..1)
// is the position, its size (0..1) the share in view. Dragging the handle or pressing the track
// moves the value; a scroll view listens to the value and moves its content.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Transform;
}

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Cloneable<Scrollbar, Selectable>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    // Sets the value without raising the value-changed event (for the scroll view that drives it).
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    ScrollbarDirection Direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction) { _direction = direction; UpdateVisuals(); }
    bool IsVertical() const { return _direction == ScrollbarDirection::BottomToTop || _direction == ScrollbarDirection::TopToBottom; }

    // The handle's rectangle; its parent is the track (the sliding area).
    Object* Handle() const { return _handle; }
    void SetHandle(Object* handle) { _handle = handle; UpdateVisuals(); }

    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void RemapReferences(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The value that puts the handle's centre at the world point, less the grab offset.
    void DragTo(Vector2 worldPoint);
    int AxisIndex() const { return IsVertical() ? 1 : 0; }
    bool Reversed() const { return _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom; }

    float _value = 0;
    float _size = 0.2f;
    ScrollbarDirection _direction = ScrollbarDirection::BottomToTop;
    Object* _handle = nullptr;
    Vector2 _grabOffset;  // handle-local offset between the finger and the handle's centre
    Event<float> _onValueChanged;
};

}  // namespace engine::ui
