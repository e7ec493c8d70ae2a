// Keeps the border lines of a flat map readable at every zoom: as the map scales up, the soft
// outlines that draw the lines thin out (down to a floor for the thick lines), and a map shown
// small in a question or option gets proportionally thicker lines.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Transform;
namespace ui {
class Outline;
}
}

class UpdateOutlineThickness : public engine::Cloneable<UpdateOutlineThickness> {
public:
    engine::Transform* correspondingMap = nullptr;
    float previousFrameScale = 0;
    std::vector<engine::ui::Outline*> thickBorderOutlines;
    std::vector<engine::ui::Outline*> thinBorderOutlines;
    float scaleFactor = 1;

    void Initialize();
    void ResetOutlineScaleFactor();
    // The outline distances for a zoom scale.
    void ApplyThickness(float zoomScale);

    static constexpr float LocationsScale = 1.65f;

protected:
    void Update() override;
};
