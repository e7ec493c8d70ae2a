// Turns the location map's fingers into gestures once per frame, after the frame's updates: a
// finger lifted close to where it went down is a tap that selects a region, a moving finger pans,
// two fingers pinch and pan together, and a touch during a zoom animation cancels it. The map
// kinds say how a pan and a scale change move their map.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "maps/IMapTouchController.h"

class IMapController;
namespace engine {
struct Touch;
}

class MapTouchController : public engine::Component, public IMapTouchController {
public:
    bool isReclickDelayed = false;

    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
    void ClickZoom(bool isZoomIn) override;
    void ResetMultiTouchDrag() override { _previousMidpoint = {}; }
    void ResetMultiTouchZoom() override;

    IMapController* MapController();
    float ClampedScale();
    void SetClampedScale(float scale);
    virtual float MinScale() const;
    virtual float MaxScale();
    virtual float ZoomButtonRate() const { return 0.15f; }
    virtual float ZoomRate() const = 0;
    float DragFactor();

    // A tap shorter than this, in pixels, selects.
    static constexpr float TapDistance = 30;
    // A finger's reach: a tap in a gap with one selectable region this close selects it, and a
    // finger held still this long where more than one lies this close brings up the loupe.
    static constexpr float FingerRadiusMillimetres = 7;
    static constexpr float LoupeDelay = 0.25f;
    static float FingerRadiusPixels();
    bool IsLoupeShowing() const { return _isLoupeShowing; }
    // Where the loupe's centre points, in pixels.
    engine::Vector2 LoupeFocus() const { return _loupeFocus; }
    static constexpr float ReclickDelay = 0.2f;
    static constexpr float ZoomCancelDelay = 0.5f;

protected:
    void LateUpdate() override;

    virtual void EndOfFrameStep() = 0;
    virtual void Drag(engine::Vector2 distance) = 0;
    virtual void SetScaleFromMultiTouch(float scale, engine::Vector2 midpoint);
    virtual void SetScaleFromZoomButton(float scale);

    void ClickRegion(engine::Vector2 screenPosition);
    // What a tap at a point selects: the region it lands on where that can be chosen, nothing on
    // any other region, and on the sea or in a gap the one selectable region within the radius.
    void SelectAt(engine::Vector2 screenPosition, float radiusPixels);
    engine::Routine DelayReclick(float seconds);
    // Whether the evaluation runs this frame.
    bool IsActiveForMap() const;

    IMapController* _mapController = nullptr;
    bool _isTouchScreen = true;
    float _initialDistance = 0;
    float _initialScale = 1;
    float _dragFactor = 0;
    engine::Vector2 _initialTouchOnePos;
    engine::Vector2 _previousMidpoint;
    engine::Vector2 _previousTouchPosition;
    // The gesture has shown the loupe: it neither pans nor turns the map nor coasts.
    bool _isLoupeGesture = false;

private:
    void Evaluate();
    void SingleTouchDrag(engine::Vector2 position);
    void MultiTouchZoom(engine::Vector2 midpoint);
    void MultiTouchDrag(engine::Vector2 midpoint);
    void BeginTouch(engine::Vector2 position);
    // One frame of a single finger; true when the loupe has it.
    bool LoupeStep(const engine::Touch& touch, float distance);
    void ShowLoupe(engine::Vector2 finger);
    void HideLoupe();
    void FinishLoupe(engine::Vector2 finger);
    bool IsInMapFrame(engine::Vector2 screenPosition) const;

    bool _isLoupeCandidate = false;
    bool _isLoupeShowing = false;
    engine::Vector2 _loupeFocus;

protected:
    void OnDisable() override;
};
