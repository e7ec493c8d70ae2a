// Converts between screen pixels and density-independent units for laying out the ad banner.
// The density scale is the device's pixels per dp; the ad network may report its own, which the
// ad code sets here, and otherwise it follows the screen's dots per inch.
#pragma once

#include <optional>

class PixelConversion {
public:
    static int ConvertPixelsToDP(float pixel);
    static int ConvertDPtoPixels(float pixel);

    // Pixels per dp: the scale that was set, else the screen's dots per inch over 160.
    static float Scale();
    static void SetScale(std::optional<float> scale) { _scale = scale; }

private:
    static inline std::optional<float> _scale;
};
