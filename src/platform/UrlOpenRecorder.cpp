/*
 * Swaps in a handler that stores each address and reports success, then restores the previous one.
 */
#include "platform/UrlOpenRecorder.h"

namespace platform {

UrlOpenRecorder::UrlOpenRecorder()
    : _previous(SetUrlHandler([this](const std::string& url) {
          _opened.push_back(url);
          return true;
      })) {}

UrlOpenRecorder::~UrlOpenRecorder() { SetUrlHandler(std::move(_previous)); }

}  // namespace platform
