/*
 * Runs frames in a fixed order and decides after each one how long to pause. Step counts quiet
 * frames in a row, and WaitForNextFrame reads that count to choose between a short sleep that
 * fills the frame time and a longer wait for events. The wait measures from the start time Step
 * records, so Step has to come first. RunLive alternates the two with a wall clock of its own
 * swapped in.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/FramePacing.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace engine {

FrameLoop::FrameLoop(Scene& scene, SdlEventPump& events, Display* display, Clock& clock, bool steppedClock)
    : _scene(scene), _events(events), _display(display), _clock(&clock), _stepped(steppedClock) {
    if (const char* log = std::getenv("GEOQUIZ_FRAME_LOG"); log && *log) _frameLog = std::fopen(log, "w");
}

FrameLoop::~FrameLoop() {
    if (_frameLog) std::fclose(_frameLog);
}

bool FrameLoop::InWindow() const { return _display && !_display->IsHeadless(); }

bool FrameLoop::Step() {
    _frameStart = std::chrono::steady_clock::now();
    // A false result does not cut the frame short: the steps below still run and the caller learns
    // of it at the end. Once Poll has returned false, stop is not asked.
    bool running = _events.Poll() && !(stop && stop());  // 1. window and device events
    float seconds = _clock->NextFrameSeconds();
    Input::NewFrame(seconds);                            // 2. this frame's touches and keys
    _scene.Update(seconds);                              // 3. pointer events, updates, routines
    auto updated = std::chrono::steady_clock::now();
    bool drawn = InWindow() && _display->DrawFrame();    // 4. drawn when someone looks and it changed
    auto drawnAt = std::chrono::steady_clock::now();
    _scene.EndFrame();                                   // 5. end-of-frame routines, removals

    bool busy = drawn || _events.LastPollEvents() > 0 || Input::TouchCount() > 0 ||
                _scene.Routines().WantsNextFrame() || Camera::AnyTargetWaiting();
    // The request is taken on the left of the ||, so it is cleared even when the frame is busy
    // already; the other way round it would linger and keep a later frame awake.
    busy = FramePacing::TakeFrameRequest() || busy;
    _quietFrames = busy ? 0 : std::min(_quietFrames + 1, QuietFramesBeforeRest);
    if (_frameLog) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _frameStart).count();
        long long pixels = drawn ? _display->LastDrawnPixels() : 0;
        auto part = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
        std::fprintf(_frameLog, "%lld %.2f %s %lld %.2f %.2f\n", static_cast<long long>(Time::FrameCount()), ms,
                     where ? where().c_str() : "none", pixels, part(_frameStart, updated), part(updated, drawnAt));
    }
    return running;
}

double FrameLoop::SecondsToRest() const {
    if (!Resting()) return 0;
    return _scene.Routines().SecondsUntilDue();
}

void FrameLoop::WaitForNextFrame() {
    // Headless runs on a stepped clock go on at once; a window, or any run on the wall clock, keeps time.
    if (_stepped && !InWindow()) return;
    auto spent = std::chrono::steady_clock::now() - _frameStart;
    // A frame that took 10 ms leaves about 23 ms of the 33.3 ms; one that overran leaves 0 rather
    // than a negative time.
    double budget = std::max(0.0, FrameSeconds - std::chrono::duration<double>(spent).count());
    if (_stepped || !Resting()) {
        if (budget > 0) std::this_thread::sleep_for(std::chrono::duration<double>(budget));
        return;
    }
    // Nothing moves: sleep until input, a wake-up or the next timer, but never run frames faster
    // than the frame time. A timer's wait ends a millisecond late rather than a frame early.
    double rest = std::max(budget, SecondsToRest() + 0.001);
    // The end set by RunLive caps the rest, though not below the budget, so a distant timer cannot
    // hold the loop long past it.
    if (_restUntil != std::chrono::steady_clock::time_point::max())
        rest = std::min(rest, std::max(budget, std::chrono::duration<double>(_restUntil - std::chrono::steady_clock::now()).count()));
    auto before = std::chrono::steady_clock::now();
    _events.Wait(rest);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    // Input after 5 ms of a 23 ms budget ends the wait early; the other 18 ms are slept here, so a
    // stream of events cannot raise the frame rate.
    if (waited < budget) {
        std::this_thread::sleep_for(std::chrono::duration<double>(budget - waited));
        waited = budget;
    }
    if (auto* real = dynamic_cast<RealClock*>(_clock)) real->AddRest(waited);
}

void FrameLoop::RunLive(double seconds) {
    RealClock live;
    Clock* saved = _clock;
    bool savedStepped = _stepped;
    _clock = &live;
    _stepped = false;
    auto end = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    _restUntil = end;
    while (std::chrono::steady_clock::now() < end) {
        if (!Step()) break;
        auto left = end - std::chrono::steady_clock::now();
        if (left <= left.zero()) break;
        WaitForNextFrame();
    }
    // The local clock dies with this function, so the member must point back at the lasting one
    // before returning.
    _clock = saved;
    _stepped = savedStepped;
    _restUntil = std::chrono::steady_clock::time_point::max();
}

}  // namespace engine
