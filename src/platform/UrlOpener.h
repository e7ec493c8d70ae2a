// Opens a web address in the system browser, without a shell: only plain http and https
// addresses, and the store pages of the phone platforms (market://, itms-apps://), are handed
// over. Tests install a handler (see UrlOpenRecorder) so that they can see
// which address would open without a browser starting.
#pragma once

#include <functional>
#include <string>

namespace platform {

using UrlHandler = std::function<bool(const std::string& url)>;

// Whether the address is http, https, market or itms-apps with a host and holds no control
// characters or spaces.
bool IsOpenableUrl(const std::string& url);

// Hands an openable address to the handler, or to the system browser when none is set; returns
// whether it was handed over. Other addresses are refused with an error in the log.
bool OpenUrl(const std::string& url);

// Replaces the handler (empty: the system browser again) and returns the previous one.
UrlHandler SetUrlHandler(UrlHandler handler);

}  // namespace platform
