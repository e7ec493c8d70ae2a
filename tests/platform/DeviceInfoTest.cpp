/*
 * Checks how device facts are worked out: the language name from a locale string, the named screen
 * profiles, the platform names and the system language from the environment. The parsing functions
 * are tested on their own first; the last test runs ReadSystem, which applies the locale rule to
 * real environment variables. That test changes variables shared by the whole process and
 * therefore saves and restores them itself.
 */
#include "platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using platform::DeviceInfo;
using platform::DeviceProfile;

TEST(DeviceInfo, LanguageNamesComeFromTheLocalesLanguageCode) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Only the part before "_", "-", "." or "@" counts, in any letter case, so "DE_de" is German.
    // It has to match as a whole: "german" is no code and gives an empty name, as do unknown
    // codes, "C" and "POSIX".
    for (Case c : {Case{"de_CH.UTF-8", "German"}, Case{"fr", "French"}, Case{"pt_BR", "Portuguese"},
                   Case{"en_US.UTF-8", "English"}, Case{"es_ES@euro", "Spanish"}, Case{"it_IT", "Italian"},
                   Case{"pt-BR", "Portuguese"}, Case{"DE_de", "German"}, Case{"nl_NL", "Dutch"},
                   Case{"sv_SE", "Swedish"}, Case{"da_DK", "Danish"}, Case{"nb_NO", "Norwegian"},
                   Case{"nn_NO", "Norwegian"}, Case{"fi_FI", "Finnish"}, Case{"pl_PL", "Polish"},
                   Case{"cs_CZ", "Czech"}, Case{"ru_RU", "Russian"}, Case{"ja_JP.eucJP", "Japanese"},
                   Case{"zh_TW.UTF-8", "Chinese"}, Case{"ko_KR", "Korean"}, Case{"tr_TR", "Turkish"},
                   Case{"el_GR", "Greek"}, Case{"hu_HU", "Hungarian"}, Case{"ro_RO", "Romanian"},
                   Case{"ar_EG", "Arabic"}, Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""},
                   Case{"", ""}, Case{"xx_YY", ""}, Case{"german", ""}}) {
        // The quotes in the message keep the empty locale visible when its case fails.
        EXPECT_EQ(DeviceInfo::LanguageNameFromLocale(c.locale), c.language) << '"' << c.locale << '"';
    }
}

TEST(DeviceInfo, ProfilesGiveScreenSizeDpiAndSafeArea) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        engine::Rect safeArea;
    };
    // The desktop profile has the same numbers as the phone, so a change to one of them has to be
    // made on purpose for the other.
    for (Case c : {Case{"phone", 1080, 2340, 420, {0, 0, 1080, 2220}},
                   Case{"tall-phone", 1080, 2400, 400, {0, 60, 1080, 2210}},
                   Case{"tablet", 1536, 2048, 264, {0, 0, 1536, 2048}},
                   Case{"desktop", 1080, 2340, 420, {0, 0, 1080, 2220}}}) {
        DeviceProfile profile;
        ASSERT_TRUE(DeviceInfo::FindProfile(c.name, profile)) << c.name;
        EXPECT_EQ(profile.name, c.name);
        EXPECT_EQ(profile.widthPixels, c.width) << c.name;
        EXPECT_EQ(profile.heightPixels, c.height) << c.name;
        EXPECT_EQ(profile.dpi, c.dpi) << c.name;
        EXPECT_EQ(profile.safeArea, c.safeArea) << c.name;
    }
    DeviceProfile unchanged;
    unchanged.name = "mine";
    // An unknown name must return false and leave the caller's profile as it was, so a default set
    // beforehand survives.
    EXPECT_FALSE(DeviceInfo::FindProfile("watch", unchanged));
    EXPECT_EQ(unchanged.name, "mine");
    // Reads the shared device info, so it holds only while nothing earlier in the test program has
    // switched the profile.
    EXPECT_EQ(DeviceInfo::Current().profile.name, "desktop");
}

TEST(DeviceInfo, PlatformNamesParse) {
    platform::Platform parsed = platform::Platform::Desktop;
    EXPECT_TRUE(DeviceInfo::ParsePlatform("android", parsed));
    EXPECT_EQ(parsed, platform::Platform::Android);
    EXPECT_TRUE(DeviceInfo::ParsePlatform("ios", parsed));
    EXPECT_EQ(parsed, platform::Platform::IOS);
    EXPECT_TRUE(DeviceInfo::ParsePlatform("editor-macos", parsed));
    EXPECT_EQ(parsed, platform::Platform::EditorMacOS);
    EXPECT_TRUE(DeviceInfo::ParsePlatform("desktop", parsed));
    EXPECT_EQ(parsed, platform::Platform::Desktop);
    // Names are matched with their letter case. The failed call leaves parsed at the Desktop from
    // the call before, where an accepted name would have made it Android.
    EXPECT_FALSE(DeviceInfo::ParsePlatform("Android", parsed));
    EXPECT_EQ(parsed, platform::Platform::Desktop);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. An empty variable counts as unset: with
// LC_ALL empty and LC_MESSAGES at fr_FR the answer is French.
TEST(DeviceInfo, TheSystemLanguageIsTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies of the old values, since changing a variable may invalidate what getenv returned; an
    // empty optional means the variable was not set.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* value = std::getenv(names[i])) saved[i] = value;

    for (Case c : {Case{"it_IT.UTF-8", "fr_FR", "de_DE", "Italian"}, Case{"", "fr_FR", "de_DE", "French"},
                   Case{nullptr, nullptr, "de_DE.UTF-8", "German"}, Case{nullptr, nullptr, "C", ""},
                   Case{nullptr, nullptr, nullptr, ""}}) {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) setenv(names[i], values[i], 1);
            else unsetenv(names[i]);
        }
        // A local object receives the result, so the shared device info keeps its language for
        // other tests.
        DeviceInfo info;
        info.ReadSystem();
        EXPECT_EQ(info.systemLanguage, c.language);
        // The memory size comes from the machine running the test, so only its being positive can
        // be expected.
        EXPECT_GT(info.systemMemoryMegabytes, 0);
    }
    // Reached even after a failed case, because the loop uses EXPECTs only.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}
