// Frame time for everything that moves. The frame loop advances it once per frame from a clock:
// a real clock while playing, a stepped clock (fixed frame time) in tests and headless runs.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime() { return _deltaTime; }          // scaled seconds of this frame
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double TimeSinceStart() { return _time; }         // scaled seconds since start
    static double UnscaledTime() { return _unscaledTime; }
    static std::int64_t FrameCount() { return _frameCount; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale; }

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float unscaledSeconds);
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline std::int64_t _frameCount = 0;
    static inline float _timeScale = 1;
};

// Where the length of the next frame comes from.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous frame; called once per frame.
    virtual float NextFrameSeconds() = 0;
};

// Wall-clock time, capped so that a stall does not make everything jump. Time the loop chose to
// wait because nothing moved is not a stall: it counts in full, so timers stay on the wall clock.
class RealClock : public Clock {
public:
    RealClock();
    float NextFrameSeconds() override;
    void AddRest(double seconds) { _rest += seconds; }

private:
    double _last;
    double _rest = 0;
};

// A fixed frame time: every frame lasts exactly the same, so runs are deterministic.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(float frameSeconds = 1.f / 30.f) : _frameSeconds(frameSeconds) {}
    float NextFrameSeconds() override { return _frameSeconds; }
    float FrameSeconds() const { return _frameSeconds; }

private:
    float _frameSeconds;
};

}  // namespace engine
