/*
 * Captures the screen once per frame in a routine that runs from Begin to End. The two share the
 * recording flag, which keeps the routine going, and the error text, through which a fault met
 * between them reaches the caller of End. After a fault the routine idles, so the first reason is
 * kept.
 */
#include "capture/PreviewRecorder.h"

#include "platform/ScreenCapture.h"

bool PreviewRecorder::Begin(const std::filesystem::path& videoFile, std::string& error) {
    if (_recording) {
        error = "a recording is already running (" + _file.string() + ")";
        return false;
    }
    _file = videoFile;
    _error.clear();
    // Set before the routine starts, because its loop ends as soon as the flag is false.
    _recording = true;
    _routine = StartRoutine(RecordFrames(this));
    return true;
}

// The recording opens on its first frame, so that it takes the size the screen has then.
engine::Routine PreviewRecorder::RecordFrames(PreviewRecorder* recorder) {
    while (recorder->_recording) {
        co_await engine::EndOfFrame{};
        // Checked again because End may have run during the wait.
        if (!recorder->_recording || !recorder->_error.empty()) continue;
        platform::ScreenCapture::Frame frame = platform::ScreenCapture::ReadFrame();
        if (frame.Empty()) {
            recorder->_error = "the screen could not be read";
            continue;
        }
        if (!recorder->_video.IsOpen() &&
            !recorder->_video.Open(recorder->_file, frame.width, frame.height, FramesPerSecond, recorder->_error))
            continue;
        recorder->_video.AddFrame(frame.rgba.data(), frame.width, frame.height, recorder->_error);
    }
}

bool PreviewRecorder::End(std::string& error) {
    if (!_recording) {
        error = "no recording is running";
        return false;
    }
    _recording = false;
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = {};
    std::string closing;
    bool closed = _video.Close(closing);
    _lastFrameCount = _video.FrameCount();
    // Listed even when End goes on to report a fault, so an output here may be incomplete.
    if (_lastFrameCount > 0) _outputs.push_back(_video.Output());
    if (!_error.empty()) {
        error = _error;
        return false;
    }
    if (!closed) {
        error = closing;
        return false;
    }
    if (_lastFrameCount == 0) {
        error = "no frame was drawn while recording " + _file.string();
        return false;
    }
    return true;
}

// Closes a recording still running; nobody is left to receive its error.
void PreviewRecorder::OnDestroy() {
    std::string ignored;
    if (_recording) End(ignored);
}
