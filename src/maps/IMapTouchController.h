// What the location quiz and the zoom buttons know of the location map's touch controller:
// switching it on and off, one step of the zoom buttons, and starting a fresh pinch.
#pragma once

class IMapTouchController {
public:
    virtual ~IMapTouchController() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void ClickZoom(bool isZoomIn) = 0;
    virtual void ResetMultiTouchDrag() = 0;
    virtual void ResetMultiTouchZoom() = 0;
};
