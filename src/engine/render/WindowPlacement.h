// Where a window stood on the desktop and how large it was, in screen coordinates (not pixels),
// and whether it filled the screen; and how a remembered place is brought back onto the screens
// there are now (a screen may have been unplugged or made smaller since).
#pragma once

#include <vector>

namespace engine {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;

    // The placement moved onto the screen area (of usableAreas, the free parts of each screen)
    // that holds its centre, else onto the first, and shrunk to fit it.
    WindowPlacement FitInto(const std::vector<WindowPlacement>& usableAreas) const;
};

}  // namespace engine
