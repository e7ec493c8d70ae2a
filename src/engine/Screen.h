// The screen the game is shown on: its size in pixels, dots per inch and safe area. The display
// back end (a window or the headless one) keeps it current; interface layout reads it.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Dpi() { return _dpi; }
    // The part of the screen not covered by notches and rounded corners, in pixels, origin bottom-left.
    static Rect SafeArea() { return _safeArea; }

    // Changes whenever Set is called, so layouts know when to refresh.
    static std::uint64_t Version() { return _version; }

    static void Set(int width, int height, float dpi, Rect safeArea) {
        ++_version;
        _width = width;
        _height = height;
        _dpi = dpi;
        _safeArea = safeArea;
    }

private:
    static inline std::uint64_t _version = 1;
    static inline int _width = 1080;
    static inline int _height = 2340;
    static inline float _dpi = 420;
    static inline Rect _safeArea{0, 0, 1080, 2340};
};

}  // namespace engine
