/*
 * Moves and scales the map object as soon as input arrives and only notes that something changed;
 * EndOfFrameStep enforces the limits later. Finger and button zooms both end in SetScale, which
 * takes the fixed point in screen pixels. Between calls the pivot has to be the standard centre,
 * since SetScale computes from it and restores it.
 */
#include "maps/FlatMapTouchController.h"

#include "engine/Object.h"
#include "engine/input/Input.h"
#include "maps/IMapController.h"
#include "maps/MapReferences.h"

engine::Transform* FlatMapTouchController::MapRect() {
    if (!_mapRect) _mapRect = &Transform();
    return _mapRect;
}

// Searches until the child is found and then keeps it; while it is null, ClampPosition does
// nothing.
engine::Transform* FlatMapTouchController::BoundsRect() {
    if (!_boundsRect)
        if (engine::Object* bounds = GetObject().FindChild("Bounds")) {
            _boundsRect = &bounds->Transform();
            _boundsLocalPosition = _boundsRect->LocalPosition();
        }
    return _boundsRect;
}

engine::Transform* FlatMapTouchController::MapFrame() const {
    engine::Object* mask = MapReferences::Instance().mapMask;
    return mask ? &mask->Transform() : nullptr;
}

void FlatMapTouchController::Drag(engine::Vector2 distance) {
    engine::Vector2 move = distance * DragFactor();
    if (move.x == 0 && move.y == 0) return;
    engine::Vector3 position = MapRect()->LocalPosition();
    MapRect()->SetLocalPosition({position.x + move.x, position.y + move.y, position.z});
    _hasPositionChanged = true;
}

void FlatMapTouchController::SetScale(float scale, engine::Vector2 screenPosition) {
    if (engine::math::Approximately(scale, ClampedScale())) return;
    engine::Transform& rect = *MapRect();
    engine::Vector3 local = rect.InverseTransformPoint(screenPosition * engine::Input::UnitsPerPixel());
    engine::Vector2 size = rect.Size();
    // The local point counts from the centre pivot, so half the size is added to count from the
    // corner: with width 400, x = 100 gives (100 + 200) / 400 = 0.75. Scaling then leaves that
    // point in place. An empty rectangle keeps its pivot, as the division needs a size.
    if (size.x > 0 && size.y > 0)
        rect.SetPivotKeepingPosition({(local.x + size.x / 2) / size.x, (local.y + size.y / 2) / size.y});
    SetClampedScale(scale);
    rect.SetPivotKeepingPosition(_standardPivot);
    _hasScaleChanged = true;
}

void FlatMapTouchController::SetScaleFromZoomButton(float scale) {
    if (_mapViewPortMidpoint == engine::Vector2{})
        if (engine::Transform* frame = MapFrame()) {
            auto corners = frame->WorldCorners();
            engine::Vector2 centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
            // SetScale multiplies by the units per pixel, so the world centre is divided by them
            // here. Zero stands for not yet computed.
            _mapViewPortMidpoint = centre / engine::Input::UnitsPerPixel();
        }
    SetScale(scale, _mapViewPortMidpoint);
}

void FlatMapTouchController::EndOfFrameStep() {
    IMapController* map = MapController();
    // Returning here leaves the flags set, so the clamp is made up for on the first frame that
    // allows it.
    if ((map && map->IsZoomLerpInProgress()) || !MapReferences::Instance().MayClick()) return;
    if (_hasScaleChanged || _hasPositionChanged) ClampPosition();
    _hasScaleChanged = false;
    _hasPositionChanged = false;
}

void FlatMapTouchController::ClampPosition() {
    engine::Transform* bounds = BoundsRect();
    engine::Transform* frame = MapFrame();
    if (!bounds || !frame) return;
    auto b = bounds->WorldCorners();
    auto k = frame->WorldCorners();
    engine::Vector2 bMin = b[0].XY(), bMax = b[2].XY(), kMin = k[0].XY(), kMax = k[2].XY();
    // Gives the shift that closes a gap: bounds from 20 to 140 against a frame from 0 to 100 shift
    // by -20 and then span 0 to 120. Bounds that reach both frame edges give 0.
    auto correction = [](float boundsMin, float boundsMax, float frameMin, float frameMax) {
        float c = 0;
        if (boundsMin > frameMin) c = frameMin - boundsMin;
        if (boundsMax < frameMax) c = frameMax - boundsMax;
        return c;
    };
    engine::Vector3 move{correction(bMin.x, bMax.x, kMin.x, kMax.x), correction(bMin.y, bMax.y, kMin.y, kMax.y), 0};
    if (move.x == 0 && move.y == 0) return;
    engine::Transform& rect = *MapRect();
    rect.SetPosition(rect.Position() + move);
}
