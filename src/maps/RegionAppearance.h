// The colours a region is drawn with on a map: its land, its water and its overlay (the dot of a
// tiny region). Appearances are shared by reference; the five standard ones (selected, correct,
// ordinary, wrong, outside the level) are made from the current palette, again when it changes.
#pragma once

#include "engine/Math.h"

class RegionAppearance {
public:
    RegionAppearance(engine::Color landColor, engine::Color waterColor, engine::Color overlayColor, bool enableOutline)
        : LandColor(landColor), WaterColor(waterColor), OverlayColor(overlayColor), EnableOutline(enableOutline) {}

    engine::Color LandColor;
    engine::Color WaterColor;
    engine::Color OverlayColor;
    bool EnableOutline;

    static RegionAppearance Yellow();
    static RegionAppearance Green();
    static RegionAppearance Default();
    static RegionAppearance Red();
    static RegionAppearance Inactive();
};
