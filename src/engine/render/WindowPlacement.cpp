/*
 * Brings a remembered window rectangle back onto a present screen area: the window's centre picks
 * the area, then the size is shrunk to it and the corner moved.
 */
#include "engine/render/WindowPlacement.h"

#include <algorithm>

namespace engine {

WindowPlacement WindowPlacement::FitInto(const std::vector<WindowPlacement>& usableAreas) const {
    if (usableAreas.empty()) return *this;
    int centreX = x + width / 2, centreY = y + height / 2;
    const WindowPlacement* area = &usableAreas.front();
    for (const WindowPlacement& candidate : usableAreas)
        if (centreX >= candidate.x && centreX < candidate.x + candidate.width && centreY >= candidate.y &&
            centreY < candidate.y + candidate.height) {
            area = &candidate;
            break;
        }
    WindowPlacement fitted = *this;
    fitted.width = std::clamp(width, 1, std::max(1, area->width));
    fitted.height = std::clamp(height, 1, std::max(1, area->height));
    // Uses the size already shrunk, so the upper bound does not fall below the area's edge: x 1800
    // and width 800 in an area from 0 to 1920 give x 1120.
    fitted.x = std::clamp(x, area->x, area->x + area->width - fitted.width);
    fitted.y = std::clamp(y, area->y, area->y + area->height - fitted.height);
    return fitted;
}

}  // namespace engine
