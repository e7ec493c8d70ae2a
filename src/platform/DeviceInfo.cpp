/*
 * Answers questions about the device from fixed tables, environment variables and the system's
 * memory figures. Current holds the one shared record, which starts with the desktop profile; its
 * language and memory keep their defaults until ReadSystem fills them in. The name lookups report
 * an unknown name by their result and leave the caller's variable as it was.
 */
#include "platform/DeviceInfo.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

// Safe areas are in pixels with the origin at the bottom left, as the screen reports them.
const std::array<DeviceProfile, 4>& Profiles() {
    // The values follow the member order of DeviceProfile. The tall phone's safe area starts 60
    // pixels up and is 2400 - 130 - 60 = 2210 high, so it ends at 2270 and leaves 130 pixels free
    // at the top.
    static const std::array<DeviceProfile, 4> profiles{{
        {"phone", 1080, 2340, 420, engine::Rect{0, 0, 1080, 2340 - 120}},
        {"tall-phone", 1080, 2400, 400, engine::Rect{0, 60, 1080, 2400 - 130 - 60}},
        {"tablet", 1536, 2048, 264, engine::Rect{0, 0, 1536, 2048}},
        {"desktop", 1080, 2340, 420, engine::Rect{0, 0, 1080, 2340 - 120}},
    }};
    return profiles;
}

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// Codes must be lower case, because the lookup compares them exactly with a lowered locale.
// Several codes may share a name: "he" and "iw" both give Hebrew, and "nb", "nn" and "no" give
// Norwegian.
constexpr LanguageCode Languages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},     {"gl", "Galician"},   {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// The page count is widened before the multiplication, so a 32-bit long does not overflow. With
// 2097152 pages of 4096 bytes the result is 8192. Zero means that neither source gave a figure.
int MemoryMegabytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    long long kilobytes = 0;
    while (meminfo >> label >> kilobytes) {
        if (label == "MemTotal:") return static_cast<int>(kilobytes / 1024);
        // Skips the unit after the number, so that the next read starts at the label of the
        // following line.
        meminfo.ignore(256, '\n');
    }
    return 0;
}

}  // namespace

DeviceInfo& DeviceInfo::Current() {
    static DeviceInfo info = [] {
        DeviceInfo desktop;
        FindProfile("desktop", desktop.profile);
        return desktop;
    }();
    return info;
}

bool DeviceInfo::FindProfile(const std::string& name, DeviceProfile& profile) {
    for (const DeviceProfile& candidate : Profiles())
        if (candidate.name == name) {
            profile = candidate;
            return true;
        }
    return false;
}

const char* DeviceInfo::ProfileNames() { return "phone, tall-phone, tablet, desktop"; }

const char* DeviceInfo::PlatformNames() { return "desktop, android, ios, editor-macos"; }

bool DeviceInfo::ParsePlatform(const std::string& name, Platform& platform) {
    if (name == "android") platform = Platform::Android;
    else if (name == "ios") platform = Platform::IOS;
    else if (name == "editor-macos") platform = Platform::EditorMacOS;
    else if (name == "desktop") platform = Platform::Desktop;
    else return false;
    return true;
}

// Only the part before the first separator counts: "pt-BR" gives "pt" and so Portuguese, while
// "C.UTF-8" gives "c", which is not in the table, and returns empty text.
std::string DeviceInfo::LanguageNameFromLocale(const std::string& locale) {
    // language[_territory][.codeset][@modifier]; the tag form "pt-BR" is read the same way.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    for (const LanguageCode& language : Languages)
        if (language.code == code) return std::string(language.name);
    return {};
}

// A variable that is set but empty is passed over. With none left the language becomes empty,
// replacing the "English" the record starts with.
void DeviceInfo::ReadSystem() {
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    systemLanguage = LanguageNameFromLocale(locale);
    systemMemoryMegabytes = MemoryMegabytes();
}

}  // namespace platform
