// Recordings of frames: a video through the encoder program, numbered pictures without one, and
// faults of the encoder or of the frames reported rather than lost.
#include "platform/VideoRecorder.h"

#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TemporaryDirectory.h"

using platform::VideoRecorder;

namespace {

// A frame of one colour that changes with the frame number, so the encoder has something to do.
std::vector<std::uint8_t> Frame(int width, int height, int number) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(number * 20);
        rgba[i + 1] = 128;
        rgba[i + 2] = static_cast<std::uint8_t>(255 - number * 20);
        rgba[i + 3] = 255;
    }
    return rgba;
}

class VideoRecorderTest : public ::testing::Test {
protected:
    ~VideoRecorderTest() override { VideoRecorder::SetEncoder(VideoRecorder::FindEncoder()); }
    TemporaryDirectory folder;
};

TEST_F(VideoRecorderTest, WithoutAnEncoderTheFramesBecomeNumberedPictures) {
    VideoRecorder::SetEncoder({});
    VideoRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder / "English_1A.mp4", 8, 6, 30, error)) << error;
    EXPECT_FALSE(recorder.WritesVideo());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(recorder.AddFrame(Frame(8, 6, i).data(), 8, 6, error)) << error;
    ASSERT_TRUE(recorder.Close(error)) << error;
    EXPECT_EQ(recorder.Output(), folder / "English_1A");
    for (const char* name : {"frame_00001.png", "frame_00002.png", "frame_00003.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "English_1A" / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "English_1A" / "frame_00004.png"));
}

TEST_F(VideoRecorderTest, TheEncoderWritesAVideoOfEveryFrame) {
    if (VideoRecorder::FindEncoder().empty()) GTEST_SKIP() << "no encoder installed (scripts/setup.sh installs ffmpeg)";
    VideoRecorder::SetEncoder(VideoRecorder::FindEncoder());
    VideoRecorder recorder;
    std::string error;
    // An odd size is padded to the even one the video format needs.
    ASSERT_TRUE(recorder.Open(folder / "sub" / "clip.mp4", 33, 21, 30, error)) << error;
    EXPECT_TRUE(recorder.WritesVideo());
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(recorder.AddFrame(Frame(33, 21, i).data(), 33, 21, error)) << error;
    ASSERT_TRUE(recorder.Close(error)) << error;
    std::string probe = "ffprobe -v error -count_frames -show_entries stream=nb_read_frames -of csv=p=0 '" +
                        (folder / "sub" / "clip.mp4").string() + "'";
    FILE* pipe = ::popen(probe.c_str(), "r");
    ASSERT_TRUE(pipe);
    char line[64] = {};
    std::fgets(line, sizeof line, pipe);
    ::pclose(pipe);
    EXPECT_EQ(std::atoi(line), 9);
}

TEST_F(VideoRecorderTest, FaultsAreReported) {
    std::string error;
    {
        VideoRecorder::SetEncoder({});
        VideoRecorder recorder;
        ASSERT_TRUE(recorder.Open(folder / "a.mp4", 8, 6, 30, error));
        EXPECT_FALSE(recorder.AddFrame(Frame(6, 6, 0).data(), 6, 6, error));
        EXPECT_NE(error.find("6x6 in a recording of 8x6"), std::string::npos) << error;
        EXPECT_FALSE(recorder.Open(folder / "b.mp4", 8, 6, 30, error));
    }
    // An encoder that ends at once: its failure is the recording's.
    VideoRecorder::SetEncoder("/bin/false");
    VideoRecorder recorder;
    ASSERT_TRUE(recorder.Open(folder / "c.mp4", 64, 64, 30, error)) << error;
    bool written = true;
    for (int i = 0; i < 50 && written; ++i) written = recorder.AddFrame(Frame(64, 64, i).data(), 64, 64, error);
    error.clear();
    EXPECT_FALSE(recorder.Close(error));
    EXPECT_NE(error.find("exit code 1"), std::string::npos) << error;
}

}  // namespace
