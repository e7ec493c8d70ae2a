// Draws Polylines3D for the cameras as strips of a constant width in pixels, whatever the
// distance, so that lines stay crisp at every zoom. Colours come from a small palette by each
// line's number, multiplied by color.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Polylines3D;

class PolylineRenderer3D : public Cloneable<PolylineRenderer3D, Component> {
public:
    std::shared_ptr<const Polylines3D> lines;
    std::vector<Color> palette;  // by Line::paletteIndex; missing entries draw white
    Color color = Color::White();
    float widthPixels = 1.5f;
    int sortingOrder = 0;

    static const std::vector<PolylineRenderer3D*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
