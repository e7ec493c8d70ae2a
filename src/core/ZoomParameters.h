// One view of a map: where it sits and how far it is scaled. Regions and zoom groups carry one
// for zooming in and one for zooming out; the find-on-map scale adapts the globe to tall screens.
#pragma once

#include "engine/Math.h"

class ZoomParameters {
public:
    ZoomParameters() = default;
    ZoomParameters(engine::Vector3 localPosition, float scale, bool isZoomed);

    engine::Vector3 Scale() const { return _scale; }
    void SetScale(float s) { _scale = {s, s, s}; }
    engine::Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(engine::Vector3 position) { _localPosition = position; }
    bool IsZoomed() const { return _isZoomed; }
    void SetIsZoomed(bool zoomed) { _isZoomed = zoomed; }

    // The scale a find-on-map question uses; computed on the first read and kept.
    engine::Vector3 FindOnMapScale();

    // Screen width over height, measured on first use and kept for the run.
    static float ScreenRatio();
    static void ResetScreenRatio();
    // Taller screens (smaller ratios) move a globe scale towards a fitted cubic.
    static engine::Vector3 NormalizeGlobeFindOnMapScale(float defaultScale);

private:
    engine::Vector3 _scale;
    engine::Vector3 _findOnMapScale;
    engine::Vector3 _localPosition;
    bool _isZoomed = false;
};
