// The program's frame loop. Step runs one frame: window events, input, the scene's update and
// routines, the drawing (in a window: only what changed, and nothing when nothing did), the end
// of the frame. Between frames, WaitForNextFrame keeps to one frame per frame time while anything
// moves, and once a few frames in a row changed nothing, input arrived and no routine asked for
// the next frame, sleeps until input, a wake-up or the first routine waiting for seconds is due.
// A browser build calls Step from its own animation callback.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace engine {

class Clock;
class Display;
class Scene;
class SdlEventPump;

class FrameLoop {
public:
    static constexpr float FrameSeconds = 1.f / 30.f;
    // Frames in a row that change nothing before the loop rests.
    static constexpr int QuietFramesBeforeRest = 3;

    FrameLoop(Scene& scene, SdlEventPump& events, Display* display, Clock& clock, bool steppedClock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame; false once the window was closed or stop says so.
    bool Step();
    // Sleeps until the next frame is due (in a window or on the wall clock; stepped headless runs
    // go on at once).
    void WaitForNextFrame();
    // Seconds the loop may rest before the next frame; zero while something moves.
    double SecondsToRest() const;
    bool Resting() const { return _quietFrames >= QuietFramesBeforeRest; }

    // Runs the loop as a window would (wall clock, resting) for that many seconds.
    void RunLive(double seconds);

    std::function<bool()> stop;
    // Names where the player is, for the frame log (GEOQUIZ_FRAME_LOG=FILE: frame, milliseconds,
    // where, pixels drawn, milliseconds to the end of the update, milliseconds drawing).
    std::function<std::string()> where;

private:
    bool InWindow() const;
    Scene& _scene;
    SdlEventPump& _events;
    Display* _display;
    Clock* _clock;
    bool _stepped;
    int _quietFrames = 0;
    std::chrono::steady_clock::time_point _frameStart;
    std::chrono::steady_clock::time_point _restUntil = std::chrono::steady_clock::time_point::max();
    std::FILE* _frameLog = nullptr;
};

}  // namespace engine
