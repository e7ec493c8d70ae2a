/*
 * Judges an address by its text alone, then passes it to the installed handler or else to SDL.
 * OpenUrl checks first, so a handler does not see a refused address. SetUrlHandler swaps the one
 * handler that the whole process shares.
 */
#include "platform/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace platform {
namespace {

UrlHandler& Handler() {
    static UrlHandler handler;
    return handler;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    std::size_t hostStart;
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else if (StartsWithNoCase(url, "market://")) hostStart = 9;
    else if (StartsWithNoCase(url, "itms-apps://")) hostStart = 12;
    else return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and get refused.
        unsigned char u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Error("Refused to open an address that is not a plain web or store address.");
        return false;
    }
    if (Handler()) return Handler()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Error(std::string("Could not open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

UrlHandler SetUrlHandler(UrlHandler handler) {
    UrlHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
