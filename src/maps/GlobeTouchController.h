// Turns and zooms the location globe under the fingers: a drag tilts and spins it (more slowly the
// further it is zoomed in, faster for quick movements), a pinch or a zoom button scales it, and a
// quick one-finger swipe lets it coast for a second after the finger lifts.
#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "maps/MapTouchController.h"

namespace engine {
class Transform;
struct Touch;
}

class GlobeTouchController : public MapTouchController {
public:
    float ZoomRate() const override { return 0.5f; }
    float MaxScale() override;
    engine::Transform* MapRect();

    float RotationFactor();
    // A movement (pixels, or layout units) as the tilt (y) and spin (x) it turns, in degrees.
    engine::Vector2 TouchDistanceToGlobeVelocity(engine::Vector2 distance);
    float EulerRotationX();
    void SetEulerRotationX(float degrees);
    float EulerRotationY();
    void SetEulerRotationY(float degrees);
    bool IsCoasting() const { return _swipeRoutine.IsRunning(); }

    void Drag(engine::Vector2 distance) override;
    void EndOfFrameStep() override;

    // Below this many rotation factors of turn per frame a lifted finger leaves the globe still.
    static constexpr float CoastThreshold = 2;
    static constexpr float CoastSeconds = 1;

private:
    engine::Routine SwipeVelocity(engine::Vector2 lastMovement);
    engine::Transform* XAxisPart();
    engine::Transform* YAxisPart();

    float _rotationSpeedFactor = 0.375f;
    engine::Transform* _xAxisPart = nullptr;
    engine::Transform* _yAxisPart = nullptr;
    float _maxScale = 0;
    engine::Transform* _mapRect = nullptr;
    engine::RoutineHandle _swipeRoutine;
    int _maxNumberOfTouches = 0;
    engine::Vector2 _previousMovement;  // of the single finger in the frame before
};
