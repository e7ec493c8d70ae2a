// Records what the game draws between a flow's start and stop marks: at the end of every frame
// it reads the screen and hands the frame to a video recording (a video file, or numbered
// pictures where no encoder is installed), so a recording runs at the game's frame rate.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/VideoRecorder.h"

class PreviewRecorder : public engine::Component {
public:
    static constexpr int FramesPerSecond = 30;

    // Starts recording into the file (or the folder of pictures named like it); false with the
    // reason when a recording already runs.
    bool Begin(const std::filesystem::path& videoFile, std::string& error);
    // Stops the recording; false with the reason when it could not be written.
    bool End(std::string& error);
    bool IsRecording() const { return _recording; }
    // The files and folders written so far, in order.
    const std::vector<std::filesystem::path>& Outputs() const { return _outputs; }
    int LastFrameCount() const { return _lastFrameCount; }

protected:
    void OnDestroy() override;

private:
    static engine::Routine RecordFrames(PreviewRecorder* recorder);

    platform::VideoRecorder _video;
    std::filesystem::path _file;
    engine::RoutineHandle _routine;
    bool _recording = false;
    std::string _error;  // the first fault while recording
    std::vector<std::filesystem::path> _outputs;
    int _lastFrameCount = 0;
};
