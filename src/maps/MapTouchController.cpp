/*
 * Reads the touches held by MapAreaTouchController and turns them into calls on the map controller
 * found on the same object. LateUpdate evaluates the touches and then runs the subclass's
 * EndOfFrameStep, which also happens in frames without a touch. Between frames the class remembers
 * the last finger position and midpoint, where zero means none yet, and the finger distance and
 * scale a pinch began with. Scale changes made here go through SetClampedScale, which keeps them
 * within the limits.
 */
#include "maps/MapTouchController.h"

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "maps/IMapController.h"
#include "maps/MapAreaTouchController.h"
#include "maps/MapReferences.h"

namespace {
bool IsZero(engine::Vector2 v) { return v.x == 0 && v.y == 0; }
}  // namespace

// Searches the object's components until one is found and keeps the first; while none exists, the
// search is repeated at each call.
IMapController* MapTouchController::MapController() {
    if (!_mapController)
        for (auto& component : GetObject().Components())
            if (auto* map = dynamic_cast<IMapController*>(component.get())) {
                _mapController = map;
                break;
            }
    return _mapController;
}

// Falls back to 1, and MaxScale to 6, when there is no game controller or its list holds fewer
// than two values.
float MapTouchController::MinScale() const {
    const GameController* game = GameController::Instance;
    return game && game->mapMinMaxScale.size() >= 2 ? game->mapMinMaxScale[0] : 1.f;
}

float MapTouchController::MaxScale() {
    const GameController* game = GameController::Instance;
    return game && game->mapMinMaxScale.size() >= 2 ? game->mapMinMaxScale[1] : 6.f;
}

float MapTouchController::ClampedScale() { return MapController() ? MapController()->Scale() : 1.f; }

void MapTouchController::SetClampedScale(float scale) {
    if (MapController()) MapController()->SetScale(engine::math::Clamp(scale, MinScale(), MaxScale()));
}

// Computed once and kept, with 0 meaning not yet known, so a later change of screen size has no
// effect. A content area whose right edge lies at pixel 2250 gives 1125 / 2250 = 0.5.
float MapTouchController::DragFactor() {
    if (_dragFactor == 0) {
        float rightEdgePixels = static_cast<float>(engine::Screen::Width());
        if (engine::Object* scaler = MapReferences::Instance().contentAreaScaler)
            rightEdgePixels = scaler->Transform().WorldCorners()[3].x / engine::Input::UnitsPerPixel();
        _dragFactor = rightEdgePixels > 0 ? 1125.f / rightEdgePixels : 1.f;
    }
    return _dragFactor;
}

void MapTouchController::ClickZoom(bool isZoomIn) {
    if (!MapReferences::Instance().MayClick()) return;
    float step = ZoomRate() * ZoomButtonRate();
    SetScaleFromZoomButton(ClampedScale() + (isZoomIn ? step : -step));
}

// Sets the baseline of a pinch. With fewer than two fingers only the scale is renewed and the old
// distance stays.
void MapTouchController::ResetMultiTouchZoom() {
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    if (area && area->TouchCount() >= 2)
        _initialDistance = engine::Vector2::Distance(area->TouchOne().position, area->TouchTwo().position);
    _initialScale = ClampedScale();
}

// The midpoint is unused here; it is passed for overrides that zoom about it.
void MapTouchController::SetScaleFromMultiTouch(float scale, engine::Vector2 midpoint) {
    if (!engine::math::Approximately(scale, ClampedScale())) SetClampedScale(scale);
}

void MapTouchController::SetScaleFromZoomButton(float scale) {
    if (!engine::math::Approximately(scale, ClampedScale())) SetClampedScale(scale);
}

bool MapTouchController::IsActiveForMap() const {
    auto& showing = MapReferences::Instance().IsLocationQuizShowing;
    return !showing || showing();
}

void MapTouchController::LateUpdate() {
    if (!IsActiveForMap() || !MapController()) return;
    Evaluate();
    EndOfFrameStep();
}

void MapTouchController::Evaluate() {
    MapReferences& refs = MapReferences::Instance();
    if (!refs.MayClick()) return;
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    int count = area ? area->TouchCount() : 0;
    // Forgetting the position keeps the next one-finger drag from jumping by the way travelled in
    // between.
    if (count != 1) _previousTouchPosition = {};
    if (count == 0) return;
    // The touch that cancels a zoom does nothing else in this frame, and the delay keeps its
    // lifting from selecting a region within the next half second.
    if (MapController()->IsZoomLerpInProgress()) {
        MapController()->SetIsZoomLerpInProgress(false);
        StartRoutine(DelayReclick(ZoomCancelDelay));
        return;
    }
    if (count == 1) {
        const engine::Touch& touch = area->TouchOne();
        if (touch.phase == engine::TouchPhase::Began) _initialTouchOnePos = touch.position;
        float distance = engine::Vector2::Distance(_initialTouchOnePos, touch.position);
        // Measured from start to end only: a finger that wandered off and came back within 30
        // pixels still counts as a tap.
        if (distance < TapDistance && touch.phase == engine::TouchPhase::Ended)
            ClickRegion(touch.position);
        else if (touch.phase == engine::TouchPhase::Moved)
            SingleTouchDrag(touch.position);
    } else {
        const engine::Touch& one = area->TouchOne();
        const engine::Touch& two = area->TouchTwo();
        // A newly landed finger restarts the baseline before any pinch is computed, or the scale
        // would be worked out from an older distance.
        if (one.phase == engine::TouchPhase::Began || two.phase == engine::TouchPhase::Began) {
            ResetMultiTouchZoom();
        } else if (one.phase == engine::TouchPhase::Moved || two.phase == engine::TouchPhase::Moved) {
            engine::Vector2 midpoint = (one.position + two.position) * 0.5f;
            MultiTouchZoom(midpoint);
            MultiTouchDrag(midpoint);
        }
    }
    if (count <= 1) _previousMidpoint = {};
    if (count != 1) _previousTouchPosition = {};
    MapController()->StopGlobeRotation();
}

void MapTouchController::ClickRegion(engine::Vector2 screenPosition) {
    if (isReclickDelayed || !MapReferences::Instance().MayClick()) return;
    MapController()->ClickRegion(screenPosition);
    StartRoutine(DelayReclick(ReclickDelay));
}

engine::Routine MapTouchController::DelayReclick(float seconds) {
    isReclickDelayed = true;
    co_await engine::WaitSeconds{seconds};
    isReclickDelayed = false;
}

// The first sample is only recorded, since there is nothing yet to measure a movement from.
void MapTouchController::SingleTouchDrag(engine::Vector2 position) {
    if (!IsZero(_previousTouchPosition)) Drag(position - _previousTouchPosition);
    _previousTouchPosition = position;
}

// The rate damps the pinch: from scale 2 and distance D = 100, spreading to d = 200 at rate 1
// gives 2 * 300 / 200 = 3, where rate 0 would give 4. An unchanged distance returns the initial
// scale. A zero D is left out because it would divide by zero.
void MapTouchController::MultiTouchZoom(engine::Vector2 midpoint) {
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    float d = engine::Vector2::Distance(area->TouchOne().position, area->TouchTwo().position);
    float D = _initialDistance;
    if (engine::math::Approximately(D, 0)) return;
    float r = ZoomRate();
    SetScaleFromMultiTouch(_initialScale * (d + D * r) / (D + D * r), midpoint);
}

void MapTouchController::MultiTouchDrag(engine::Vector2 midpoint) {
    if (!IsZero(_previousMidpoint)) Drag(midpoint - _previousMidpoint);
    _previousMidpoint = midpoint;
}
