#include "ui/PixelConversion.h"

#include "engine/Screen.h"

float PixelConversion::Scale() {
    float scale = _scale ? *_scale : engine::Screen::Dpi() / 160.f;
    // A device that reports no density is laid out one pixel to a dp rather than divided by zero.
    return scale > 0 ? scale : 1.f;
}

int PixelConversion::ConvertPixelsToDP(float pixel) { return static_cast<int>(pixel / Scale()); }

int PixelConversion::ConvertDPtoPixels(float pixel) { return static_cast<int>(pixel * Scale()); }
