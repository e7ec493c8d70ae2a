/*
 * Turns finger movement into tilt about one axis and spin about another, held by two nested child
 * objects. Drag and the coasting routine both pass through TouchDistanceToGlobeVelocity and then
 * the two Euler setters, so the zoom slowdown and the tilt limit apply to both. EndOfFrameStep
 * watches the touches of MapAreaTouchController, stops a running coast as soon as a finger is down
 * and starts one when a lone finger lifts.
 */
#include "maps/GlobeTouchController.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/ZoomParameters.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/input/Touch.h"
#include "maps/IMapController.h"
#include "maps/MapAreaTouchController.h"

engine::Transform* GlobeTouchController::XAxisPart() {
    if (!_xAxisPart && GetObject().ChildCount() > 0) _xAxisPart = &GetObject().Child(0)->Transform();
    return _xAxisPart;
}

engine::Transform* GlobeTouchController::YAxisPart() {
    if (!_yAxisPart && XAxisPart() && XAxisPart()->Owner().ChildCount() > 0) _yAxisPart = &XAxisPart()->Owner().Child(0)->Transform();
    return _yAxisPart;
}

engine::Transform* GlobeTouchController::MapRect() {
    if (!_mapRect) _mapRect = YAxisPart();
    return _mapRect;
}

float GlobeTouchController::MaxScale() {
    // Zero marks the limit as not yet worked out; the base class's limit is normalised for the
    // globe once and then kept.
    if (_maxScale == 0) _maxScale = ZoomParameters::NormalizeGlobeFindOnMapScale(MapTouchController::MaxScale()).x;
    return _maxScale;
}

// At clamped scale 0 this is 0.375 * 30 = 11.25, at scale 1 about 4.14.
float GlobeTouchController::RotationFactor() { return _rotationSpeedFactor * 30 / std::exp(ClampedScale()); }

engine::Vector2 GlobeTouchController::TouchDistanceToGlobeVelocity(engine::Vector2 distance) {
    engine::Vector2 w = distance * engine::Time::DeltaTime();
    // Quick movements gain up to half again: a length of 4 or less gives k = 1, 6 gives 1.25, 8 or
    // more gives 1.5.
    float k = 1 + 0.5f * engine::math::Clamp01(w.Length() * 0.25f - 1);
    return w * (k * RotationFactor());
}

float GlobeTouchController::EulerRotationX() { return XAxisPart() ? XAxisPart()->LocalEulerAngles().x : 0.f; }

void GlobeTouchController::SetEulerRotationX(float degrees) {
    if (!XAxisPart()) return;
    // Angles may read back as 0 to 360, so a tilt of -10 arrives as 350; without this step the
    // clamp would throw it to the upper limit.
    if (degrees > 180) degrees -= 360;
    float limit = 42.5f + 12.5f * ClampedScale();
    XAxisPart()->SetLocalRotation(engine::Quaternion::AngleAxis(std::clamp(degrees, -limit, limit), {1, 0, 0}));
}

float GlobeTouchController::EulerRotationY() { return YAxisPart() ? YAxisPart()->LocalEulerAngles().y : 0.f; }

void GlobeTouchController::SetEulerRotationY(float degrees) {
    if (YAxisPart()) YAxisPart()->SetLocalRotation(engine::Quaternion::AngleAxis(degrees, {0, 1, 0}));
}

void GlobeTouchController::Drag(engine::Vector2 distance) {
    engine::Vector2 w = TouchDistanceToGlobeVelocity(distance * DragFactor());
    SetEulerRotationX(EulerRotationX() + w.y);
    SetEulerRotationY(EulerRotationY() - w.x);
}

void GlobeTouchController::EndOfFrameStep() {
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    int count = area ? area->TouchCount() : 0;
    // Holds the highest finger count until all have lifted, so the last finger of a pinch does not
    // set off a swipe.
    _maxNumberOfTouches = count > 0 ? std::max(_maxNumberOfTouches, count) : 0;
    if (count == 0) {
        _previousMovement = {};
        return;
    }
    if (_swipeRoutine.IsRunning()) StopRoutine(_swipeRoutine);
    if (count != 1) return;
    const engine::Touch& touch = area->TouchOne();
    if (touch.phase == engine::TouchPhase::Ended && _maxNumberOfTouches == 1 && !_isLoupeGesture) {
        // A mouse, and most touch screens, lift where the finger last moved: the swipe's speed is
        // then that of the frame before.
        engine::Vector2 movement = touch.deltaPosition == engine::Vector2{} ? _previousMovement : touch.deltaPosition;
        _swipeRoutine = StartRoutine(SwipeVelocity(movement));
    }
    _previousMovement = touch.deltaPosition;
}

engine::Routine GlobeTouchController::SwipeVelocity(engine::Vector2 lastMovement) {
    engine::Vector2 u = TouchDistanceToGlobeVelocity(lastMovement);
    // Dividing by the rotation factor makes the threshold independent of the zoom.
    if (u.Length() / RotationFactor() < CoastThreshold) co_return;
    u = u * 0.5f;
    float time = 0;
    while (time < CoastSeconds) {
        time += engine::Time::DeltaTime();
        // The turn fades to nothing over the second: at 0.25 s the root is 0.5, e is 0.5 and half
        // the speed is left.
        float e = engine::math::SmoothStep01(std::sqrt(time));
        SetEulerRotationX(EulerRotationX() + u.y * (1 - e));
        SetEulerRotationY(EulerRotationY() - u.x * (1 - e));
        co_await engine::NextFrame{};
    }
}
