/*
 * Passes requests for the screen to two installed functions, one that writes a file and one that
 * returns pixels. Each is kept in its own static slot, and a missing or failing function turns
 * into a log entry and an empty or false result.
 */
#include "platform/ScreenCapture.h"

#include "engine/Log.h"

namespace platform {
namespace {
// The slot is built at its first use, so a handler can be installed even while other static
// objects are being set up.
ScreenCapture::Handler& Installed() {
    static ScreenCapture::Handler handler;
    return handler;
}
ScreenCapture::FrameReader& InstalledReader() {
    static ScreenCapture::FrameReader reader;
    return reader;
}
}  // namespace

// The previous handler goes back to the caller, who can install it again later to undo the change.
ScreenCapture::Handler ScreenCapture::SetHandler(Handler handler) {
    Handler previous = std::move(Installed());
    Installed() = std::move(handler);
    return previous;
}

bool ScreenCapture::HasHandler() { return static_cast<bool>(Installed()); }

ScreenCapture::FrameReader ScreenCapture::SetFrameReader(FrameReader reader) {
    FrameReader previous = std::move(InstalledReader());
    InstalledReader() = std::move(reader);
    return previous;
}

bool ScreenCapture::Capture(const std::string& path) {
    if (!Installed()) {
        engine::Log::Error("Cannot capture the screen to " + path + ": nothing draws the screen.");
        return false;
    }
    if (Installed()(path)) return true;
    engine::Log::Error("Capturing the screen to " + path + " failed.");
    return false;
}

ScreenCapture::Frame ScreenCapture::ReadFrame() {
    if (!InstalledReader()) {
        engine::Log::Error("Cannot read the screen: nothing draws the screen.");
        return {};
    }
    Frame frame = InstalledReader()();
    if (frame.Empty()) engine::Log::Error("Reading the screen failed.");
    return frame;
}

}  // namespace platform
