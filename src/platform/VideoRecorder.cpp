/*
 * Records raw RGBA frames either as a video, by piping them to an ffmpeg child process, or as
 * numbered PNG files when no encoder is found. Open picks the route and fixes the frame size,
 * AddFrame sends one frame along it, and Close ends the stream and collects the encoder's exit
 * status. A positive _encoderPid marks the video route for AddFrame and Close. The choice of
 * encoder is shared by all recorders in the process.
 */
#include "platform/VideoRecorder.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/PngFile.h"

extern char** environ;

namespace platform {
namespace {

// No value means the search has not run yet; an empty path means there is no encoder, so a
// fruitless search is not repeated.
std::optional<std::filesystem::path>& ChosenEncoder() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

// Frame 7 gives frame_00007.png. From 100000 on the number takes six digits, so names no longer
// sort in frame order.
std::string FrameName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", number);
    return name;
}

// A pipe may take only part of a large frame, so this goes on from where the last write stopped; a
// write interrupted by a signal is tried again.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// Finishes an open recording so that the encoder sees its input end and is waited for. The error
// is dropped here; a caller who needs it must call Close first.
VideoRecorder::~VideoRecorder() {
    std::string ignored;
    if (_open) Close(ignored);
}

std::filesystem::path VideoRecorder::FindEncoder() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        std::size_t colon = folders.find(':');
        // Without a colon the count is npos and the rest of the list is taken as the last folder.
        std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty()) continue;  // the current folder is never searched
        std::filesystem::path candidate = std::filesystem::path(folder) / "ffmpeg";
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

const std::filesystem::path& VideoRecorder::Encoder() {
    if (!ChosenEncoder()) ChosenEncoder() = FindEncoder();
    return *ChosenEncoder();
}

// Takes effect at the next Open; an empty path selects PNG files even where an encoder is
// installed.
void VideoRecorder::SetEncoder(std::filesystem::path program) { ChosenEncoder() = std::move(program); }

bool VideoRecorder::Open(const std::filesystem::path& videoFile, int width, int height, int framesPerSecond, std::string& error) {
    if (_open) {
        error = "a recording is already open";
        return false;
    }
    if (width <= 0 || height <= 0 || framesPerSecond <= 0) {
        error = "a recording needs a frame size and a frame rate";
        return false;
    }
    _width = width;
    _height = height;
    _framesPerSecond = framesPerSecond;
    _frames = 0;
    std::error_code ignored;
    // Absolute, so that no part of the name can read as one of the encoder's options.
    std::filesystem::path file = std::filesystem::absolute(videoFile, ignored);
    // The non-throwing form of absolute returns an empty path on failure, so the name is then used
    // as given.
    if (file.empty()) file = videoFile;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::filesystem::path& program = Encoder();
    _video = !program.empty();
    if (_video) {
        _output = file;
        if (!StartEncoder(program, error)) return false;
    } else {
        // For /tmp/clip.mp4 the frames go into the folder /tmp/clip.
        _output = file.parent_path() / file.stem();
        std::filesystem::create_directories(_output, ignored);
    }
    _open = true;
    return true;
}

bool VideoRecorder::StartEncoder(const std::filesystem::path& program, std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = std::string("no pipe for the encoder: ") + std::strerror(errno);
        return false;
    }
    // A failing encoder closes its end; the next write then reports it instead of ending the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::string size = std::to_string(_width) + "x" + std::to_string(_height);
    std::string rate = std::to_string(_framesPerSecond);
    // Raw video has no header, so the size and rate given here are all the encoder knows about the
    // frames. The pad filter rounds odd sizes up, since yuv420p shares colour between pairs of
    // rows and columns: 641x361 becomes 642x362.
    std::vector<std::string> arguments = {program.string(), "-hide_banner", "-loglevel", "error", "-nostdin", "-y",
                                          "-f", "rawvideo", "-pix_fmt", "rgba", "-s", size, "-r", rate, "-i", "pipe:0",
                                          "-an", "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2", "-c:v", "libx264", "-preset",
                                          "veryfast", "-crf", "20", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
                                          _output.string()};
    std::vector<char*> argv;
    // These pointers lead into the strings in arguments, which must stay unchanged until the spawn
    // call returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The child must not keep a write end of its own input pipe, or it would never see the end of
    // the stream and Close would wait forever.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    // posix_spawn returns its error number rather than setting errno, so the message is built from
    // the result.
    if (spawned != 0) {
        ::close(fds[1]);
        error = "could not start " + program.string() + ": " + std::strerror(spawned);
        return false;
    }
    _encoderPid = pid;
    _pipe = fds[1];
    return true;
}

bool VideoRecorder::AddFrame(const std::uint8_t* rgba, int width, int height, std::string& error) {
    if (!_open) {
        error = "no recording is open";
        return false;
    }
    if (!rgba || width != _width || height != _height) {
        error = "a frame of " + std::to_string(width) + "x" + std::to_string(height) + " in a recording of " +
                std::to_string(_width) + "x" + std::to_string(_height);
        return false;
    }
    // Counted before writing, so the first file is number 1 and a failed frame still uses up its
    // number.
    ++_frames;
    if (_encoderPid > 0) {
        // The cast comes first so that the product is computed in size_t; a 1920x1080 frame is
        // 8294400 bytes. The call blocks while the pipe is full, so a slow encoder holds up the
        // caller.
        if (WriteAll(_pipe, rgba, static_cast<std::size_t>(width) * height * 4)) return true;
        error = "the encoder stopped taking frames (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    return engine::WritePng(_output / FrameName(_frames), width, height, rgba, &error);
}

bool VideoRecorder::Close(std::string& error) {
    if (!_open) return true;
    // Cleared before the outcome is known, so after a failure a second Close returns true and the
    // destructor does nothing.
    _open = false;
    if (_encoderPid <= 0) return true;
    ::close(_pipe);
    // The write end is closed before the wait because the encoder finishes its file only once its
    // input ends.
    _pipe = -1;
    int status = 0;
    pid_t pid = _encoderPid;
    _encoderPid = -1;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            error = std::string("lost the encoder: ") + std::strerror(errno);
            return false;
        }
    // The exit code means something only after a normal exit, so WIFEXITED is tested first here
    // and in the message.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = "the encoder failed (" +
            (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status)) : std::string("killed by a signal")) + ")";
    return false;
}

}  // namespace platform
