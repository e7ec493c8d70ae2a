// Saves what the screen shows to a PNG file. The drawing back end installs the function that
// does it; until one is installed a capture fails with an error in the log.
#pragma once

#include <functional>
#include <string>

namespace platform {

class ScreenCapture {
public:
    using Handler = std::function<bool(const std::string& path)>;

    // Replaces the capturing function (empty: none) and returns the previous one.
    static Handler SetHandler(Handler handler);
    static bool HasHandler();

    // Writes the current screen to the path; false (and an error in the log) when it could not.
    static bool Capture(const std::string& path);
};

}  // namespace platform
