/*
 * Turns the fingers on the location map into taps, drags, pinches and the loupe. In each frame in
 * which the map takes touches, LateUpdate calls Evaluate, which branches on the number of fingers
 * and passes scale and selection on to the map controller of the same object. Between frames a
 * gesture lives in fields: the first touch point, the previous finger or midpoint position, the
 * distance and scale a pinch began with, and the loupe's flags. Selecting a region and stopping a
 * running zoom both start a delay during which taps are ignored.
 */
#include "maps/MapTouchController.h"

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "maps/IMapController.h"
#include "core/Region.h"
#include "maps/MapAreaTouchController.h"
#include "maps/MapLoupe.h"
#include "maps/MapReferences.h"

namespace {
// A zero vector stands for "no previous position" in the drag steps.
bool IsZero(engine::Vector2 v) { return v.x == 0 && v.y == 0; }
}  // namespace

// Takes the first component that is a map controller and remembers it. A failed search is not
// remembered, so a controller added later is still found.
IMapController* MapTouchController::MapController() {
    if (!_mapController)
        for (auto& component : GetObject().Components())
            if (auto* map = dynamic_cast<IMapController*>(component.get())) {
                _mapController = map;
                break;
            }
    return _mapController;
}

float MapTouchController::MinScale() const {
    const GameController* game = GameController::Instance;
    return game && game->mapMinMaxScale.size() >= 2 ? game->mapMinMaxScale[0] : 1.f;
}

// Without a game controller, or with fewer than two entries in its list, the scale runs from 1 to
// 6.
float MapTouchController::MaxScale() {
    const GameController* game = GameController::Instance;
    return game && game->mapMinMaxScale.size() >= 2 ? game->mapMinMaxScale[1] : 6.f;
}

float MapTouchController::ClampedScale() { return MapController() ? MapController()->Scale() : 1.f; }

void MapTouchController::SetClampedScale(float scale) {
    if (MapController()) MapController()->SetScale(engine::math::Clamp(scale, MinScale(), MaxScale()));
}

float MapTouchController::DragFactor() {
    // Zero means not worked out yet; later calls reuse the result. A right edge at 750 pixels
    // gives 1125 / 750 = 1.5.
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

// Makes the present finger distance and scale the base that MultiTouchZoom measures against.
void MapTouchController::ResetMultiTouchZoom() {
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    if (area && area->TouchCount() >= 2)
        _initialDistance = engine::Vector2::Distance(area->TouchOne().position, area->TouchTwo().position);
    _initialScale = ClampedScale();
}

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

// Handles one frame of touches. State of gestures that no longer fit the finger count is cleared
// before anything returns early, so it cannot leak into the next gesture.
void MapTouchController::Evaluate() {
    MapReferences& refs = MapReferences::Instance();
    if (!refs.MayClick()) return;
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    int count = area ? area->TouchCount() : 0;
    // Otherwise the finger left over from a pinch would drag the map by the whole way from its old
    // position.
    if (count != 1) _previousTouchPosition = {};
    // A second finger makes a pinch of it; a finger gone without lifting selects nothing.
    if (count != 1) {
        _isLoupeCandidate = false;
        HideLoupe();
    }
    if (count == 0) return;
    // A touch during a running zoom only stops it, and the delay keeps a quick lift of that finger
    // from selecting a region.
    if (MapController()->IsZoomLerpInProgress()) {
        MapController()->SetIsZoomLerpInProgress(false);
        StartRoutine(DelayReclick(ZoomCancelDelay));
        return;
    }
    if (count == 1) {
        const engine::Touch& touch = area->TouchOne();
        if (touch.phase == engine::TouchPhase::Began) {
            _initialTouchOnePos = touch.position;
            BeginTouch(touch.position);
        }
        float distance = engine::Vector2::Distance(_initialTouchOnePos, touch.position);
        // Asked before tap and drag, because a finger that the loupe holds must neither select
        // directly nor pan.
        if (LoupeStep(touch, distance)) {
            // The loupe has the finger.
        } else if (distance < TapDistance && touch.phase == engine::TouchPhase::Ended) {
            ClickRegion(touch.position);
        } else if (touch.phase == engine::TouchPhase::Moved) {
            SingleTouchDrag(touch.position);
        }
    } else {
        const engine::Touch& one = area->TouchOne();
        const engine::Touch& two = area->TouchTwo();
        // A new finger changes the distance abruptly, so this frame only sets the base and zooming
        // starts with the next movement.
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
    SelectAt(screenPosition, FingerRadiusPixels());
    StartRoutine(DelayReclick(ReclickDelay));
}

float MapTouchController::FingerRadiusPixels() { return FingerRadiusMillimetres / 25.4f * engine::Screen::Dpi(); }

void MapTouchController::SelectAt(engine::Vector2 screenPosition, float radiusPixels) {
    IMapController* map = MapController();
    // A selectable region is offered to TakeTap first and reaches the map only if that is unset or
    // declines.
    auto choose = [map](Region* region) {
        if (!region || !region->IsSelectable) return;
        auto& take = MapReferences::Instance().TakeTap;
        if (take && take(region)) return;
        map->SelectRegion(region);
    };
    // A tap on a region is that region's, or nothing where it cannot be chosen.
    if (IMapController::TapTarget target = map->TapTargetAt(screenPosition); target.onRegion) {
        choose(target.region);
        return;
    }
    // On the sea or in a gap, a near miss of exactly one selectable region takes it.
    std::vector<Region*> near = map->SelectableRegionsNear(screenPosition, radiusPixels);
    if (near.size() == 1) choose(near.front());
}

void MapTouchController::BeginTouch(engine::Vector2 position) {
    _isLoupeGesture = false;
    HideLoupe();
    // The loupe is considered only where a plain tap would be ambiguous, with at least two
    // selectable regions in the finger's reach.
    _isLoupeCandidate = MapReferences::Instance().loupe && MapController()->SelectableRegionsNear(position, FingerRadiusPixels()).size() > 1;
}

// Returns true while the loupe owns the finger, including the frame it is lifted, so the same lift
// does not also count as a tap. A cancelled touch closes the lens without selecting.
bool MapTouchController::LoupeStep(const engine::Touch& touch, float distance) {
    bool lifted = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
    if (_isLoupeShowing) {
        if (touch.phase == engine::TouchPhase::Cancelled) HideLoupe();
        else if (lifted) FinishLoupe(touch.position);
        else ShowLoupe(touch.position);
        return true;
    }
    // A finger that moves off at once pans, as it always did.
    if (distance >= TapDistance) _isLoupeCandidate = false;
    // A finger lifted before LoupeDelay has passed stays an ordinary tap.
    if (!_isLoupeCandidate || lifted || touch.duration < LoupeDelay) return false;
    _isLoupeGesture = true;
    ShowLoupe(touch.position);
    return true;
}

// With a magnification of 3, a finger that moved from x 300 to x 360 puts the focus at x 320.
// Positions are kept in pixels and turned into world units only for the lens.
void MapTouchController::ShowLoupe(engine::Vector2 finger) {
    MapLoupe* loupe = MapReferences::Instance().loupe;
    if (!loupe) return;
    // The focus moves a third as fast as the finger: the picture under it moves with the finger
    // as if the finger pointed into the magnified picture.
    _loupeFocus = _initialTouchOnePos + (finger - _initialTouchOnePos) * (1 / MapLoupe::Magnification);
    _isLoupeShowing = true;
    float unitsPerPixel = engine::Input::UnitsPerPixel();
    loupe->Show(finger * unitsPerPixel, _loupeFocus * unitsPerPixel);
}

void MapTouchController::HideLoupe() {
    if (!_isLoupeShowing) return;
    _isLoupeShowing = false;
    if (MapLoupe* loupe = MapReferences::Instance().loupe) loupe->Hide();
}

void MapTouchController::FinishLoupe(engine::Vector2 finger) {
    // Moves the focus to match the lifting point before the lens closes; _loupeFocus outlives
    // HideLoupe and is used below.
    ShowLoupe(finger);
    HideLoupe();
    _isLoupeCandidate = false;
    // Lifted off the map, or with the centre off it: nothing.
    if (!IsInMapFrame(finger) || !IsInMapFrame(_loupeFocus)) return;
    if (isReclickDelayed || !MapReferences::Instance().MayClick()) return;
    // Under the lens a finger covers only a third of the map distance, so the reach shrinks by the
    // magnification too.
    SelectAt(_loupeFocus, FingerRadiusPixels() / MapLoupe::Magnification);
    StartRoutine(DelayReclick(ReclickDelay));
}

bool MapTouchController::IsInMapFrame(engine::Vector2 screenPosition) const {
    engine::Object* mask = MapReferences::Instance().mapMask;
    if (!mask) return true;
    auto corners = mask->Transform().WorldCorners();
    // Corners 0 and 2 are opposite ones, which gives origin and size in world units; the pixel
    // position is converted to match.
    engine::Rect frame{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    return frame.Contains(screenPosition * engine::Input::UnitsPerPixel());
}

// No LateUpdate follows while disabled, so an open lens would otherwise stay on screen.
void MapTouchController::OnDisable() {
    _isLoupeCandidate = false;
    HideLoupe();
}

engine::Routine MapTouchController::DelayReclick(float seconds) {
    isReclickDelayed = true;
    co_await engine::WaitSeconds{seconds};
    isReclickDelayed = false;
}

void MapTouchController::SingleTouchDrag(engine::Vector2 position) {
    // The first frame of a drag has nothing to compare with and only records the position.
    if (!IsZero(_previousTouchPosition)) Drag(position - _previousTouchPosition);
    _previousTouchPosition = position;
}

// Scales by the finger distance d against the starting distance D, damped by the rate r. With D
// 100 and d 200, r 0 would double the scale and r 1 gives 300 / 200 = 1.5; an unchanged distance
// always gives 1.
void MapTouchController::MultiTouchZoom(engine::Vector2 midpoint) {
    // Used without a null check, as Evaluate comes here only after this instance has reported its
    // touches.
    MapAreaTouchController* area = MapAreaTouchController::Instance;
    float d = engine::Vector2::Distance(area->TouchOne().position, area->TouchTwo().position);
    float D = _initialDistance;
    // Fingers that began at the same point would mean dividing by zero.
    if (engine::math::Approximately(D, 0)) return;
    float r = ZoomRate();
    SetScaleFromMultiTouch(_initialScale * (d + D * r) / (D + D * r), midpoint);
}

// Follows the midpoint, so fingers spreading evenly zoom without panning.
void MapTouchController::MultiTouchDrag(engine::Vector2 midpoint) {
    if (!IsZero(_previousMidpoint)) Drag(midpoint - _previousMidpoint);
    _previousMidpoint = midpoint;
}
