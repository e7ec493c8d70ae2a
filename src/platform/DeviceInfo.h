// What the game may ask about the device it runs on: the product it is, the platform, the
// system language, memory, screen size, dots per inch and safe area. On the desktop the screen
// values come from a device profile (a phone, a tall phone or a tablet).
#pragma once

#include <string>

#include "engine/Math.h"

namespace platform {

enum class Platform { Desktop, Android, IOS, EditorMacOS };

struct DeviceProfile {
    std::string name;       // "phone", "tall-phone", "tablet", "desktop"
    int widthPixels = 1080;
    int heightPixels = 2340;
    float dpi = 420;
    engine::Rect safeArea;  // in pixels, origin bottom-left
};

class DeviceInfo {
public:
    static DeviceInfo& Current();

    // Profiles: "phone" (1080x2340), "tall-phone" (1080x2400), "tablet" (1536x2048); false if unknown.
    static bool FindProfile(const std::string& name, DeviceProfile& profile);
    static const char* ProfileNames();

    // "android", "ios", "editor-macos" or "desktop"; false if unknown.
    static bool ParsePlatform(const std::string& name, Platform& platform);
    static const char* PlatformNames();

    // The English name of a locale's language: "de_CH.UTF-8" gives "German"; empty if unknown.
    static std::string LanguageNameFromLocale(const std::string& locale);

    std::string productName = "Geography Quiz";
    std::string identifier = "org.example.geoquiz";
    Platform platform = Platform::Desktop;
    std::string systemLanguage = "English";  // from LC_ALL, LC_MESSAGES or LANG; empty if unknown
    int systemMemoryMegabytes = 0;
    DeviceProfile profile;
    // Where the application's own files lie (the program sets it to the game's files folder).
    std::string applicationDataPath;

    // Reads the system language (the first of LC_ALL, LC_MESSAGES, LANG that is set) and memory.
    void ReadSystem();
};

}  // namespace platform
