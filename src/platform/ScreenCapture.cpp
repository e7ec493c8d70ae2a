/*
 * Holds one process-wide capture function and passes capture requests to it, turning both a
 * missing function and a false result into a logged failure.
 */
#include "platform/ScreenCapture.h"

#include "engine/Log.h"

namespace platform {
namespace {
// Built on first use, so a handler can be installed even while other static objects are being
// constructed.
ScreenCapture::Handler& Installed() {
    static ScreenCapture::Handler handler;
    return handler;
}
}  // namespace

ScreenCapture::Handler ScreenCapture::SetHandler(Handler handler) {
    Handler previous = std::move(Installed());
    Installed() = std::move(handler);
    return previous;
}

bool ScreenCapture::HasHandler() { return static_cast<bool>(Installed()); }

bool ScreenCapture::Capture(const std::string& path) {
    if (!Installed()) {
        engine::Log::Error("Cannot capture the screen to " + path + ": nothing draws the screen.");
        return false;
    }
    if (Installed()(path)) return true;
    engine::Log::Error("Capturing the screen to " + path + " failed.");
    return false;
}

}  // namespace platform
