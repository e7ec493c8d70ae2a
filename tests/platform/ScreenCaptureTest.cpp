/*
 * Checks that captures and frame reads go to an exchangeable back end, and that a missing or
 * failing one leaves one error in the log. Handler and frame reader are shared by the whole
 * process, so each test keeps the previous one and puts it back as its last step.
 */
#include "platform/ScreenCapture.h"

#include <gtest/gtest.h>

#include "platform/LoggedErrors.h"

using platform::ScreenCapture;

TEST(ScreenCapture, WithoutABackEndACaptureFailsWithAnError) {
    LoggedErrors errors;
    auto previous = ScreenCapture::SetHandler(nullptr);
    EXPECT_FALSE(ScreenCapture::HasHandler());
    EXPECT_FALSE(ScreenCapture::Capture("Screenshots/English_1.png"));
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("Screenshots/English_1.png"), std::string::npos);
    ScreenCapture::SetHandler(std::move(previous));
}

TEST(ScreenCapture, TheBackEndReceivesThePathAndItsAnswerIsPassedOn) {
    LoggedErrors errors;
    std::vector<std::string> paths;
    // The handler captures this by reference, so one handler can succeed first and fail later.
    bool succeed = true;
    auto previous = ScreenCapture::SetHandler([&](const std::string& path) {
        paths.push_back(path);
        return succeed;
    });
    EXPECT_TRUE(ScreenCapture::Capture("a.png"));
    succeed = false;
    EXPECT_FALSE(ScreenCapture::Capture("b.png"));
    EXPECT_EQ(paths, (std::vector<std::string>{"a.png", "b.png"}));
    // The one error belongs to "b.png"; the successful capture logs nothing.
    EXPECT_EQ(errors.Messages().size(), 1u);
    ScreenCapture::SetHandler(std::move(previous));
}

TEST(ScreenCapture, AFrameComesFromTheBackEndOrIsEmptyWithAnError) {
    LoggedErrors errors;
    auto previous = ScreenCapture::SetFrameReader(nullptr);
    EXPECT_TRUE(ScreenCapture::ReadFrame().Empty());
    EXPECT_EQ(errors.Messages().size(), 1u);
    // Two pixels by one, at four bytes each, make the 8 bytes.
    ScreenCapture::SetFrameReader([] { return ScreenCapture::Frame{2, 1, std::vector<std::uint8_t>(8, 7)}; });
    ScreenCapture::Frame frame = ScreenCapture::ReadFrame();
    EXPECT_EQ(frame.width, 2);
    EXPECT_EQ(frame.rgba.size(), 8u);
    // Still the one error from the read without a reader.
    EXPECT_EQ(errors.Messages().size(), 1u);
    ScreenCapture::SetFrameReader(std::move(previous));
}
