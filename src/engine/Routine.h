// Frame routines: C++20 coroutines that run across frames. A routine is started by a component,
// runs at once up to its first wait, and is resumed by the scene when its wait is over:
//
//     Routine Blink(Image* image) {
//         for (int i = 0; i < 3; ++i) {
//             image->SetEnabled(false);
//             co_await WaitSeconds{0.2f};
//             image->SetEnabled(true);
//             co_await NextFrame{};
//         }
//     }
//
// Waits: NextFrame, EndOfFrame, WaitSeconds (frame time), WaitSecondsRealtime, WaitUntil,
// WaitWhile, another Routine (runs nested, the caller continues when it ends) and a
// RoutineHandle (an independently started routine, resumed in the frame it ends). Stopping a
// routine destroys its frames and leaves every value as the last step left it. A step that
// throws is logged as an exception and ends the whole routine: its callers do not go on.
// Coroutine lambdas must not capture: pass values as parameters instead.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Time.h"

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, Routine };

// Shared by the scheduler, the frames of one routine and any handles given out.
struct RoutineState {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost frame, resumed when the wait is over
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    long long yieldedFrame = -1;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> waitingFor;
    bool done = false;
    bool stopRequested = false;
    bool resuming = false;
    bool failed = false;  // a step threw; the routine ends without resuming its callers
};

// A started routine, for stopping it or waiting for it. Empty when default-constructed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const { return _state && !_state->done; }
    explicit operator bool() const { return static_cast<bool>(_state); }
    const std::shared_ptr<RoutineState>& State() const { return _state; }
    bool operator==(const RoutineHandle& o) const { return _state == o._state; }

private:
    std::shared_ptr<RoutineState> _state;
};

class Routine {
public:
    struct promise_type {
        promise_type() {}
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> continuation;  // the caller of a nested routine
        RoutineState* state = nullptr;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a Routine runs it nested inside the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> Release() {
        auto h = _handle;
        _handle = nullptr;
        return h;
    }
    std::coroutine_handle<promise_type> _handle;
};

using RoutinePromise = Routine::promise_type;

// The base of every wait: records what the routine waits for in its shared state.
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
protected:
    // Inline: every step of every routine passes through here.
    static RoutineState& StateOf(std::coroutine_handle<RoutinePromise> h) { return *h.promise().state; }
    static void Suspend(std::coroutine_handle<RoutinePromise> h, WaitKind kind) {
        RoutineState& s = StateOf(h);
        s.leaf = h;
        s.wait = kind;
        s.yieldedFrame = Time::FrameCount();
    }
};

struct NextFrame : WaitAwaiter {
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const { Suspend(h, WaitKind::NextFrame); }
};
struct EndOfFrame : WaitAwaiter {
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
};
struct WaitSeconds : WaitAwaiter {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
};
struct WaitSecondsRealtime : WaitAwaiter {
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
};
struct WaitUntil : WaitAwaiter {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
};
struct WaitWhile : WaitAwaiter {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
};
struct WaitFor : WaitAwaiter {
    explicit WaitFor(RoutineHandle h) : other(std::move(h)) {}
    RoutineHandle other;
    bool await_ready() const { return !other.IsRunning(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
};

// Runs every started routine of a scene. Components start and stop routines through it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);
    void StopAll();

    // Resumes routines waiting for a frame, seconds, a condition or another routine.
    void RunFrame();
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFrame();

    std::size_t RunningCount() const;
    // Whether a routine waits for the next frame or the end of one: the loop must run another.
    bool WantsNextFrame() const;
    // Unscaled seconds until the first routine waiting for seconds may go on; infinity for none.
    // Routines waiting for a condition are asked again on every frame that runs.
    double SecondsUntilDue() const;

private:
    friend struct EndOfFrame;
    void Resume(RoutineState& state);
    void Destroy(RoutineState& state);
    void Compact();
    bool Ready(const RoutineState& state) const;

    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _needsCompact = false;
    bool _ended = false;                   // a routine ended since the pass began
    int _resumeDepth = 0;                  // the list is only compacted when no routine runs
    std::size_t _endOfFrameWaiting = 0;    // waits for the end of the frame since the last one
};

}  // namespace engine
