// Pans and zooms a flat location map: a drag moves the map object, a pinch or a zoom button
// scales it around the point under the fingers (or the frame's centre), and once a frame the map
// is pushed back so that its pan limit, the "Bounds" rectangle, still covers the frame.
#pragma once

#include "maps/MapTouchController.h"

namespace engine {
class Transform;
}

class FlatMapTouchController : public MapTouchController {
public:
    engine::Transform* MapRect();
    float ZoomButtonRate() const override { return 0.5f; }
    float ZoomRate() const override { return _zoomRate; }

    void Drag(engine::Vector2 distance) override;
    void SetScale(float scale, engine::Vector2 screenPosition);
    void ClampPosition();
    void EndOfFrameStep() override;

protected:
    void SetScaleFromMultiTouch(float scale, engine::Vector2 midpoint) override { SetScale(scale, midpoint); }
    void SetScaleFromZoomButton(float scale) override;

private:
    engine::Transform* BoundsRect();
    engine::Transform* MapFrame() const;

    engine::Transform* _mapRect = nullptr;
    float _zoomRate = 0.2f;
    engine::Vector2 _standardPivot{0.5f, 0.5f};
    engine::Transform* _boundsRect = nullptr;
    engine::Vector3 _boundsLocalPosition;
    engine::Vector2 _mapViewPortMidpoint;
    bool _hasScaleChanged = false;
    bool _hasPositionChanged = false;
};
