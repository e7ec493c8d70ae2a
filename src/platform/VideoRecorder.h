// Writes a recording of the game's frames: as a video file through an encoder program (ffmpeg,
// found on the PATH) that reads raw frames from a pipe, or, when no encoder is installed, as
// numbered PNG pictures in a folder named like the video file without its extension. The encoder
// runs with an argument list of its own, never through a shell, so no file name can change what
// it does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

class VideoRecorder {
public:
    VideoRecorder() = default;
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    // The encoder program on the PATH, or empty when there is none.
    static std::filesystem::path FindEncoder();
    // The encoder recordings use: FindEncoder() until set; empty means none (pictures instead).
    static const std::filesystem::path& Encoder();
    static void SetEncoder(std::filesystem::path program);

    // Starts a recording of frames of that size; false with the reason when it cannot.
    bool Open(const std::filesystem::path& videoFile, int width, int height, int framesPerSecond, std::string& error);
    bool IsOpen() const { return _open; }
    // One frame of RGBA pixels, rows top to bottom, of the size the recording was opened with.
    bool AddFrame(const std::uint8_t* rgba, int width, int height, std::string& error);
    // Ends the recording and waits for the encoder; false when it failed.
    bool Close(std::string& error);

    // Whether the recording goes (or went) to an encoder rather than into pictures.
    bool WritesVideo() const { return _video; }
    // The video file, or the folder of the pictures.
    const std::filesystem::path& Output() const { return _output; }
    int FrameCount() const { return _frames; }

private:
    bool StartEncoder(const std::filesystem::path& program, std::string& error);

    bool _open = false;
    bool _video = false;
    int _width = 0;
    int _height = 0;
    int _framesPerSecond = 30;
    int _frames = 0;
    std::filesystem::path _output;
    int _encoderPid = -1;
    int _pipe = -1;  // the encoder's standard input
};

}  // namespace platform
