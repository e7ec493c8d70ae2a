/*
 * Adds up scaled and unscaled frame time, and measures a real frame as the gap between two
 * readings of a steady clock.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    _unscaledDeltaTime = unscaledSeconds;
    _deltaTime = unscaledSeconds * _timeScale;
    _unscaledTime += unscaledSeconds;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _unscaledTime = 0;
    _frameCount = 0;
    _timeScale = 1;
}

static double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

RealClock::RealClock() : _last(NowSeconds()) {}

float RealClock::NextFrameSeconds() {
    double now = NowSeconds();
    double dt = now - _last;
    _last = now;
    // Rest can't exceed the gap. With a gap of 0.5 and a rest of 0.3, dt drops to 0.2, is capped
    // at 0.1, and 0.4 comes back.
    double rest = std::min(_rest, std::max(0.0, dt));
    _rest = 0;
    dt -= rest;
    if (dt > 0.1) dt = 0.1;
    if (dt < 0) dt = 0;
    return static_cast<float>(dt + rest);
}

}  // namespace engine
