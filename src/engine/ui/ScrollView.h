// A viewport onto a larger content that the player drags horizontally, vertically or both. After
// a drag the content glides on with its velocity, slowing down by the deceleration rate, and
// springs back when it was pulled past its edges (elastic), or stops at them (clamped). Scrollbars
// follow the position and move it. Its drag handlers are public so that other components can
// forward a drag to it, for example from an inner list to an outer paging view.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollView : public Cloneable<ScrollView>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollView() = default;
    ScrollView(const ScrollView& other);
    ~ScrollView() override { *_alive = false; }

    Object* Content() const { return _content; }
    void SetContent(Object* content) { _content = content; }
    // The visible area; the scroll view's own object when none is set.
    Object* Viewport() const { return _viewport; }
    void SetViewport(Object* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType Movement() const { return _movementType; }
    void SetMovement(MovementType type) { _movementType = type; }
    // Seconds the content takes to spring back (elastic movement).
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // Share of the velocity left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }

    Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar; }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return _verticalScrollbar; }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // 0 shows the left (bottom) end of the content, 1 the right (top) end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Raised with the normalized position whenever the content moved.
    Event<Vector2>& OnValueChanged() { return _onValueChanged; }

    // Stops the glide where it is.
    void StopMovement() { _velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void RemapReferences(const CloneMap& map) override;

    // Runs the glide and spring of one frame; the scene calls it after every frame's updates.
    void LateUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Object& ViewObject() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    Vector2 ViewLocalPoint(Vector2 worldPoint) const;

    Object* _content = nullptr;
    Object* _viewport = nullptr;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Scrollbar* _horizontalScrollbar = nullptr;
    Scrollbar* _verticalScrollbar = nullptr;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _previousPosition;
    Bounds _viewBounds, _contentBounds, _previousViewBounds, _previousContentBounds;
    bool _hasPrevious = false;
    bool _updatingScrollbars = false;
    void Listen(Scrollbar* scrollbar, int axis, Event<float>::Id& id);
    // Scrollbars may outlive the view: their listeners check this before calling back.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Event<float>::Id _horizontalListener = 0, _verticalListener = 0;
    Event<Vector2> _onValueChanged;
};

}  // namespace engine::ui
