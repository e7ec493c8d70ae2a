// Saves what the screen shows to a PNG file, and reads the pixels of the frame for recordings and
// cross-fades. The drawing back end installs the functions that do it; until one is installed a
// capture fails with an error in the log and a frame reads as empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ScreenCapture {
public:
    using Handler = std::function<bool(const std::string& path)>;

    // RGBA pixels of one frame, 8 bits each, rows top to bottom; empty when nothing was drawn.
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        bool Empty() const { return rgba.empty(); }
    };
    using FrameReader = std::function<Frame()>;

    // Replaces the capturing function (empty: none) and returns the previous one.
    static Handler SetHandler(Handler handler);
    static bool HasHandler();
    static FrameReader SetFrameReader(FrameReader reader);

    // Writes the current screen to the path; false (and an error in the log) when it could not.
    static bool Capture(const std::string& path);
    // The current screen's pixels; empty (and an error in the log) when they cannot be read.
    static Frame ReadFrame();
};

}  // namespace platform
