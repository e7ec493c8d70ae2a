/*
 * Checks which addresses OpenUrl passes to the installed handler and which it turns down with a
 * logged error, and that UrlOpenRecorder puts back the handler it replaced.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "platform/LoggedErrors.h"
#include "platform/UrlOpenRecorder.h"

TEST(UrlOpener, OnlyPlainWebAndStoreAddressesAreHandedOver) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The string with the explicit length 21 is 20 characters of address and then the zero byte;
    // without the length it would stop before that byte.
    const Case cases[] = {
        {"https://creativecommons.org/licenses/by-sa/4.0/", true},
        {"http://example.org/a?b=c&d=e#f", true},
        {"HTTPS://example.org", true},
        {"market://details?id=org.example.geoquiz", true},
        {"itms-apps://apps.example.org/app/id123?mt=8", true},
        {"market:details", false},
        {"itms-apps:///app/id1", false},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {std::string("https://example.org/\0x", 21), false},
        {"https://example.org/\x7f", false},
        {"https://example.org/'; rm -rf ~; '", false},
    };
    LoggedErrors errors;
    platform::UrlOpenRecorder recorder;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(platform::OpenUrl(c.url), c.opens) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(recorder.Opened(), expected);
    // Five of the 19 cases open, so 14 messages are expected, one for each refusal.
    EXPECT_EQ(errors.Messages().size(), std::size(cases) - expected.size());
}

TEST(UrlOpener, TheRecorderGivesBackThePreviousHandler) {
    std::vector<std::string> outer;
    // Returns false so that its answer can be told from the recorder's, under which OpenUrl
    // returns true.
    auto previous = platform::SetUrlHandler([&outer](const std::string& url) {
        outer.push_back(url);
        return false;
    });
    {
        platform::UrlOpenRecorder recorder;
        EXPECT_TRUE(platform::OpenUrl("https://example.org/inner"));
        EXPECT_EQ(recorder.Opened().size(), 1u);
    }
    EXPECT_FALSE(platform::OpenUrl("https://example.org/outer"));
    EXPECT_EQ(outer, std::vector<std::string>{"https://example.org/outer"});
    // The lambda refers to the local list, so it has to be replaced before the test returns.
    platform::SetUrlHandler(std::move(previous));
}
