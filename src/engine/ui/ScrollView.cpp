/*
 * Moves a content object beneath a view rectangle, holding its place as an anchored position and
 * measuring edges in the view's local space. The drag handlers place the content straight from the
 * pointer; LateUpdate runs the spring or glide when no drag is on, estimates the velocity during
 * one, then refreshes the scrollbars and raises the change event. CalculateOffset only reads the
 * stored bounds, so UpdateBounds has to run before it. A scrollbar's event comes back through
 * Listen into SetNormalizedPosition, and a later LateUpdate notices that move.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a finger that pulls it past its edge: less and less the farther.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize but never reaches it: with a view of 100, a pull of 100 gives
    // (1 - 1 / 1.55) * 100, about 35.5. The sign follows the pull.
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards the target (the familiar game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the elasticity is set to zero.
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // The step went past the target, or began on it and did not rise above it: land exactly there
    // with no velocity. The division needs a deltaTime above zero, which LateUpdate checks before
    // calling.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace

// Copies the settings but not the drag, the velocity or the change listeners. The copy gets its
// own _alive token, and registers its own listeners on the same scrollbars as the source until
// RemapReferences moves them.
ScrollView::ScrollView(const ScrollView& other)
    : Cloneable<ScrollView>(other),
      _content(other._content),
      _viewport(other._viewport),
      _horizontal(other._horizontal),
      _vertical(other._vertical),
      _movementType(other._movementType),
      _elasticity(other._elasticity),
      _inertia(other._inertia),
      _decelerationRate(other._decelerationRate),
      _horizontalScrollbar(other._horizontalScrollbar),
      _verticalScrollbar(other._verticalScrollbar) {
    Listen(_horizontalScrollbar, 0, _horizontalListener);
    Listen(_verticalScrollbar, 1, _verticalListener);
}

void ScrollView::RemapReferences(const CloneMap& map) {
    map.RemapInPlace(_content);
    map.RemapInPlace(_viewport);
    Scrollbar* horizontal = map.Remap(_horizontalScrollbar);
    Scrollbar* vertical = map.Remap(_verticalScrollbar);
    // The copy constructor registered on the source's bar, so that listener has to go before the
    // pointer changes; the id belongs to the old bar only.
    if (horizontal != _horizontalScrollbar) {
        if (_horizontalScrollbar) _horizontalScrollbar->OnValueChanged().Remove(_horizontalListener);
        _horizontalScrollbar = horizontal;
        Listen(_horizontalScrollbar, 0, _horizontalListener);
    }
    if (vertical != _verticalScrollbar) {
        if (_verticalScrollbar) _verticalScrollbar->OnValueChanged().Remove(_verticalListener);
        _verticalScrollbar = vertical;
        Listen(_verticalScrollbar, 1, _verticalListener);
    }
}

void ScrollView::Listen(Scrollbar* scrollbar, int axis, Event<float>::Id& id) {
    if (!scrollbar) return;
    std::weak_ptr<bool> alive = _alive;
    id = scrollbar->OnValueChanged().Add([this, alive, axis](float value) {
        // The token is tested first because the captured this may already be destroyed; the
        // members are read only after it passes. The _updatingScrollbars test ignores values that
        // arrive while this view is itself writing to the bars.
        auto token = alive.lock();
        if (!token || !*token || _updatingScrollbars || !IsActiveAndEnabled()) return;
        SetNormalizedPosition(value, axis);
    });
}

void ScrollView::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Remove the listener while the old pointer is still held; Listen then overwrites the id, or
    // leaves it alone when the new bar is null.
    if (_horizontalScrollbar) _horizontalScrollbar->OnValueChanged().Remove(_horizontalListener);
    _horizontalScrollbar = scrollbar;
    Listen(scrollbar, 0, _horizontalListener);
}

void ScrollView::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (_verticalScrollbar) _verticalScrollbar->OnValueChanged().Remove(_verticalListener);
    _verticalScrollbar = scrollbar;
    Listen(scrollbar, 1, _verticalListener);
}

Object& ScrollView::ViewObject() const { return _viewport ? *_viewport : GetObject(); }

Vector2 ScrollView::ViewLocalPoint(Vector2 worldPoint) const {
    return ViewObject().Transform().InverseTransformPoint(worldPoint).XY();
}

// Makes the next LateUpdate refresh the scrollbars without raising the change event, as there is
// no earlier state to compare with.
void ScrollView::OnEnable() { _hasPrevious = false; }

// Ends the drag as well, so later OnDrag calls are ignored until a new OnBeginDrag.
void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

// Recomputes both rectangles in the view's local space. Without content the content bounds are
// empty.
void ScrollView::UpdateBounds() {
    Rect view = ViewObject().Transform().LocalRect();
    _viewBounds = {view.Min(), view.Max()};
    if (!_content) {
        _contentBounds = {};
        return;
    }
    const engine::Transform& viewTransform = ViewObject().Transform();
    auto corners = _content->Transform().WorldCorners();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // The lowest float is -max(); numeric_limits::min() is the smallest positive value and would
    // break content lying at negative coordinates.
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : corners) {
        // Taking the extremes of all corners gives an upright box even if the content is rotated
        // or scaled relative to the view.
        Vector2 p = viewTransform.InverseTransformPoint(corner).XY();
        min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y)};
        max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y)};
    }
    // Content smaller than the view behaves as if it were as large, kept at its pivot side.
    Vector2 pivot = _content->Transform().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view 100 wide and content 60 wide the excess is 40: pivot 0 adds it all on the
        // right, pivot 0.5 adds 20 on each side.
        float excess = At(_viewBounds.Size(), axis) - (At(max, axis) - At(min, axis));
        if (excess > 0) {
            At(min, axis) -= excess * At(pivot, axis);
            At(max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    _contentBounds = {min, max};
}

// Returns the shift that would bring the content back to the view's edges after moving by delta,
// or zero on an axis that is locked or has no gap. With a view of 0..100 and content that would
// lie at 10..210, minOffset is -10, so the content has to move 10 left.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.min + delta, max = _contentBounds.max + delta;
    if (_horizontal) {
        float maxOffset = _viewBounds.max.x - max.x;
        float minOffset = _viewBounds.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (_vertical) {
        float maxOffset = _viewBounds.max.y - max.y;
        float minOffset = _viewBounds.min.y - min.y;
        // Vertically the top edge is tested first, horizontally the left one, so these edges win
        // if both sides show a gap. The 0.001 margin ignores rounding noise.
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Moves the content along the unlocked axes only, and refreshes the bounds so that they match the
// new position.
void ScrollView::SetContentPosition(Vector2 position) {
    if (!_content) return;
    Vector2 current = _content->Transform().AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    _content->Transform().SetAnchoredPosition(position);
    UpdateBounds();
}

// Clears the glide before a drag starts, so inertia does not carry the content away from the
// finger.
void ScrollView::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    _pointerStartLocal = ViewLocalPoint(eventData.pressPosition);
    _contentStartPosition = _content->Transform().AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    // The position is worked out from the drag's start each time, so rounding and edge corrections
    // do not pile up. The delta is in view units, so the content's parent is taken to share the
    // view's scale and rotation.
    Vector2 pointerDelta = ViewLocalPoint(eventData.position) - _pointerStartLocal;
    Vector2 position = _contentStartPosition + pointerDelta;
    // CalculateOffset wants a move relative to the current bounds, hence the subtraction of the
    // current position.
    Vector2 offset = CalculateOffset(position - _content->Transform().AnchoredPosition());
    position += offset;
    // Adding the offset has put the content at its edge; elastic movement gives part of the pull
    // back. In a view of 100, an offset of -100 first cancels the pull, then leaves about 35.5 of
    // it visible.
    if (_movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollView::LateUpdate() {
    if (!_content) return;
    UpdateBounds();
    float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A non-zero offset is enough to enter, so content that was resized or moved out of bounds is
    // corrected even with no velocity. Zero deltaTime is kept out because SmoothDamp divides by
    // it.
    if (deltaTime > 0 && !_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = _content->Transform().AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(_velocity, axis);
                float current = At(position, axis);
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), speed, _elasticity, deltaTime);
                // Speeds below one unit per second are dropped so that the movement comes to an
                // end.
                if (std::fabs(speed) < 1) speed = 0;
                At(_velocity, axis) = speed;
            } else if (_inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, a velocity of
                // 1000 falls to 135 after one second, however many frames that took.
                At(_velocity, axis) *= std::pow(_decelerationRate, deltaTime);
                if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
                At(position, axis) += At(_velocity, axis) * deltaTime;
            } else {
                At(_velocity, axis) = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Clamping the new position before it is written keeps the content from passing the
            // edge even for one frame.
            Vector2 clampOffset = CalculateOffset(position - _content->Transform().AnchoredPosition());
            position += clampOffset;
        }
        SetContentPosition(position);
    }
    Vector2 now = _content->Transform().AnchoredPosition();
    if (_dragging && _inertia && deltaTime > 0) {
        Vector2 newVelocity = (now - _previousPosition) / deltaTime;
        // Blends in the measured speed over several frames: a 0.02 second frame contributes 20
        // percent. A finger that rests before lifting therefore lowers the velocity and leaves
        // little glide.
        _velocity = Vector2::Lerp(_velocity, newVelocity, math::Clamp01(deltaTime * 10));
    }
    // Bounds are compared as well as the position, so resizing the view or the content also
    // updates the bars and raises the event.
    bool changed = !_hasPrevious || _viewBounds.min != _previousViewBounds.min || _viewBounds.max != _previousViewBounds.max ||
                   _contentBounds.min != _previousContentBounds.min || _contentBounds.max != _previousContentBounds.max ||
                   now != _previousPosition;
    if (changed) {
        UpdateScrollbars(offset);
        if (_hasPrevious) _onValueChanged.Invoke(NormalizedPosition());
    }
    // The position was read before the event was raised, so if a listener moves the content, the
    // next frame still sees a change.
    _previousPosition = now;
    _previousViewBounds = _viewBounds;
    _previousContentBounds = _contentBounds;
    _hasPrevious = true;
}

void ScrollView::UpdateScrollbars(Vector2 offset) {
    _updatingScrollbars = true;
    Vector2 normalized = NormalizedPosition();
    if (_horizontalScrollbar) {
        // Overstretching shrinks the handle: a view of 100 over content of 400 gives 0.25, and
        // with 20 pulled past the edge (100 - 20) / 400 = 0.2.
        float size = _contentBounds.Size().x > 0 ? (_viewBounds.Size().x - std::fabs(offset.x)) / _contentBounds.Size().x : 1;
        _horizontalScrollbar->SetSize(math::Clamp01(size));
        _horizontalScrollbar->SetValueWithoutNotify(normalized.x);
    }
    if (_verticalScrollbar) {
        float size = _contentBounds.Size().y > 0 ? (_viewBounds.Size().y - std::fabs(offset.y)) / _contentBounds.Size().y : 1;
        _verticalScrollbar->SetSize(math::Clamp01(size));
        _verticalScrollbar->SetValueWithoutNotify(normalized.y);
    }
    _updatingScrollbars = false;
}

float ScrollView::HorizontalNormalizedPosition() {
    UpdateBounds();
    float hidden = _contentBounds.Size().x - _viewBounds.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return _viewBounds.min.x > _contentBounds.min.x ? 1.f : 0.f;
    // With a view of 0..100 and content at -50..350, 300 is hidden and the result is 50 / 300,
    // about 0.17. The result can leave 0..1 while the content is overstretched; the scrollbar
    // clamps what it is given.
    return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollView::VerticalNormalizedPosition() {
    UpdateBounds();
    float hidden = _contentBounds.Size().y - _viewBounds.Size().y;
    if (hidden <= 0.001f) return _viewBounds.min.y > _contentBounds.min.y ? 1.f : 0.f;
    return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

Vector2 ScrollView::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Shifts the content so that its lower edge on the axis lies value * hidden before the view's.
// With a view of 0..100 and content at -50..350, value 0.5 wants that edge at -150, a move of
// -100. The value is not clamped, and the position is written directly, so the axis locks of
// SetContentPosition do not apply.
void ScrollView::SetNormalizedPosition(float value, int axis) {
    if (!_content) return;
    UpdateBounds();
    float hidden = At(_contentBounds.Size(), axis) - At(_viewBounds.Size(), axis);
    float contentMin = At(_viewBounds.min, axis) - value * hidden;
    Vector2 position = _content->Transform().AnchoredPosition();
    float target = At(position, axis) + contentMin - At(_contentBounds.min, axis);
    // Tiny differences are skipped, which also keeps the velocity; a real move clears it on both
    // axes.
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        _content->Transform().SetAnchoredPosition(position);
        _velocity = {};
        UpdateBounds();
    }
}

}  // namespace engine::ui
