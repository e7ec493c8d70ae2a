// The pictures of one region on a flat map, sorted by what they show: land, overlay (the dot of
// a tiny region), water and the touch area, plus the region's soft outlines. It colours them for
// an appearance, at once or animated, and fades them with the map.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine::ui {
class Image;
class Outline;
}
class Region;
class RegionAppearance;

class FlatMapRegion {
public:
    explicit FlatMapRegion(Region* region);

    Region* GetRegion() const { return _region; }

    std::vector<engine::ui::Image*> ColliderImages;
    std::vector<engine::ui::Image*> LandImages;
    std::vector<engine::ui::Image*> OverlayImages;
    std::vector<engine::ui::Image*> WaterImages;
    std::vector<engine::ui::Outline*> Outlines;
    // The appearance last given.
    const ::RegionAppearance* RegionAppearance = nullptr;

    void SetColors(const ::RegionAppearance& appearance);
    void LerpColors(const ::RegionAppearance& appearance);
    void SetAlphas(float alpha);
    void LerpAlphas(float alpha);

    static constexpr float ColorLerpSpeed = 5;

    // Animates every image towards the colour; a white target keeps each image's hue.
    static void LerpColor(const std::vector<engine::ui::Image*>& images, engine::Color target);
    static void SetColor(const std::vector<engine::ui::Image*>& images, engine::Color color);

private:
    void ApplyAlphas(float alpha, bool animated);
    Region* _region;
};
