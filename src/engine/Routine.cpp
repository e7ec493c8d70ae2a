/*
 * Runs coroutines as frame routines, each with a shared RoutineState that says what it waits for
 * and which frame of its call chain, the leaf, to resume. The awaiters write the wait into that
 * state, RunFrame and RunEndOfFrame test it, and Resume continues the leaf. When a nested routine
 * ends, its final awaiter hands control back to the caller. Finished or stopped states are only
 * marked and stay in the list until Compact runs with no routine being resumed.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// The handle returned is the one that runs next. For a nested routine that is its caller, which
// becomes the leaf again. For the outermost one the no-op handle gives control back to Resume,
// which sees done and destroys the frames.
std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A routine that failed does not hand control back to its caller: the whole routine ends.
    if (p.continuation && !(p.state && p.state->failed)) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state) {
        p.state->done = true;
        p.state->wait = WaitKind::None;
    }
    return std::noop_coroutine();
}

// Rethrows the current exception to get at its message. The failed flag set at the end is what the
// final awaiter reads, so an exception in a nested routine is logged here and ends the whole chain
// instead of reaching its caller.
void RoutinePromise::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where;
    if (state && state->owner && state->owner->HasObject()) where = " (on " + state->owner->GetObject().Path() + ")";
    Log::Exception("Frame routine failed" + where + ": " + what);
    if (state) state->failed = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check a move onto itself would destroy the frame it is meant to keep.
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Awaiting a routine makes it the leaf of the caller's state, so later waits inside it are
// recorded there. Returning its handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    promise_type& child = _handle.promise();
    child.continuation = caller;
    child.state = caller.promise().state;
    if (child.state) child.state->leaf = _handle;
    return _handle;
}

void EndOfFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    Suspend(h, WaitKind::EndOfFrame);
    // The count lets RunEndOfFrame skip its scan when nothing waits for the end of the frame.
    if (RoutineScheduler* scheduler = StateOf(h).scheduler) ++scheduler->_endOfFrameWaiting;
}

void WaitSeconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    Suspend(h, WaitKind::Seconds);
    StateOf(h).resumeAt = Time::TimeSinceStart() + seconds;
}

void WaitSecondsRealtime::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    Suspend(h, WaitKind::SecondsRealtime);
    StateOf(h).resumeAt = Time::UnscaledTime() + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    Suspend(h, WaitKind::Until);
    StateOf(h).condition = condition;
}

void WaitWhile::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    // Kept as an Until wait with the condition negated, so the scheduler needs no separate case.
    Suspend(h, WaitKind::Until);
    auto c = condition;
    StateOf(h).condition = [c] { return !c(); };
}

void WaitFor::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    Suspend(h, WaitKind::Routine);
    // Sharing the other routine's state keeps its done flag readable after Compact has dropped it
    // from the list.
    StateOf(h).waitingFor = other.State();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// The state is listed before the first step, which runs right here up to the first wait. A short
// routine may therefore be done already when the handle is returned. An invalid routine gives an
// empty handle.
RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    auto handle = routine.Release();
    auto state = std::make_shared<RoutineState>();
    state->root = handle;
    state->leaf = handle;
    state->owner = owner;
    state->scheduler = this;
    handle.promise().state = state.get();
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Destroy(RoutineState& s) {
    if (s.root) {
        auto root = s.root;
        // Cleared before the frame is destroyed, because the destructors of its locals may call
        // back into the scheduler and must not find the frame again.
        s.root = nullptr;
        s.leaf = nullptr;
        root.destroy();
    }
    s.done = true;
    s.wait = WaitKind::None;
    s.condition = nullptr;
    s.waitingFor.reset();
    _needsCompact = true;
    // Tells RunFrame to look once more for routines that waited for this one.
    _ended = true;
}

void RoutineScheduler::Resume(RoutineState& s) {
    if (s.done || !s.leaf) return;
    // The old wait is cleared before resuming, since the routine records its next one while it
    // runs.
    s.wait = WaitKind::None;
    if (s.condition) s.condition = nullptr;
    if (s.waitingFor) s.waitingFor.reset();
    s.resuming = true;
    // While this is above 0 Compact does nothing, so a routine that ends up calling it cannot
    // remove states in use further up the stack.
    ++_resumeDepth;
    auto leaf = s.leaf;  // the handle may be replaced while it runs
    leaf.resume();
    --_resumeDepth;
    s.resuming = false;
    if (s.done || s.stopRequested) Destroy(s);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    const auto& state = handle.State();
    if (!state || state->done) return;
    if (state->resuming) {
        // A routine stopping itself (or its caller chain): destroyed once it suspends.
        state->stopRequested = true;
        return;
    }
    Destroy(*state);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Goes by index because destroying a routine may run code that starts another, and the growing
    // list would invalidate iterators.
    for (std::size_t i = 0; i < _routines.size(); ++i)
        if (_routines[i]->owner == owner && !_routines[i]->done) Stop(RoutineHandle(_routines[i]));
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < _routines.size(); ++i) Stop(RoutineHandle(_routines[i]));
    Compact();
}

bool RoutineScheduler::WantsNextFrame() const {
    for (const auto& state : _routines)
        if (!state->done && (state->wait == WaitKind::NextFrame || state->wait == WaitKind::EndOfFrame)) return true;
    return false;
}

// Gives real seconds until the nearest timed wait: 0 if it is overdue, infinity if there is none.
// Scaled waits are converted, so 2 seconds left at a time scale of 0.5 are 4 real ones; at scale 0
// they are passed over, as their clock stands still.
double RoutineScheduler::SecondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& state : _routines) {
        if (state->done) continue;
        if (state->wait == WaitKind::SecondsRealtime) {
            due = std::min(due, state->resumeAt - Time::UnscaledTime());
        } else if (state->wait == WaitKind::Seconds && Time::TimeScale() > 0) {
            due = std::min(due, (state->resumeAt - Time::TimeSinceStart()) / Time::TimeScale());
        }
    }
    return std::max(0.0, due);
}

// Next-frame and timed waits are not ready while yieldedFrame is the current frame, even if their
// time is up. The 1e-6 absorbs rounding in the clock sums. EndOfFrame falls to the default, as
// only RunEndOfFrame resumes it.
bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::NextFrame: return s.yieldedFrame < Time::FrameCount();
        case WaitKind::Seconds: return s.yieldedFrame < Time::FrameCount() && Time::TimeSinceStart() + 1e-6 >= s.resumeAt;
        case WaitKind::SecondsRealtime: return s.yieldedFrame < Time::FrameCount() && Time::UnscaledTime() + 1e-6 >= s.resumeAt;
        case WaitKind::Until: return s.condition && s.condition();
        case WaitKind::Routine: return !s.waitingFor || s.waitingFor->done;
        default: return false;
    }
}

void RoutineScheduler::RunFrame() {
    // Routines started during this pass run their first step at once and wait for a later frame.
    // States stay in the list (and alive) until Compact, which never runs while a routine does.
    std::size_t count = _routines.size();
    const long long frame = Time::FrameCount();
    _ended = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the state itself, not to its slot, because a routine started during the pass
        // may make the list reallocate.
        RoutineState& state = *_routines[i];
        // The first case needs no done check, since a routine that ends has its wait set to None.
        bool ready = state.wait == WaitKind::NextFrame ? state.yieldedFrame < frame : !state.done && Ready(state);
        if (ready) Resume(state);
    }
    // A routine waiting for one that ended later in the pass goes on in this frame too, so that
    // the order in which routines were started does not decide when a waiter continues.
    while (_ended) {
        // Cleared before the scan so that an ending during it causes another. If A waits for B and
        // B for C, and C ended above, the first scan finishes B and the second resumes A, even
        // though A comes first in the list.
        _ended = false;
        for (std::size_t i = 0; i < count; ++i) {
            RoutineState& state = *_routines[i];
            if (!state.done && state.wait == WaitKind::Routine && Ready(state)) Resume(state);
        }
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    if (_endOfFrameWaiting > 0) {
        // Reset before resuming, so that a routine which waits for the end of the frame again is
        // counted for the next call. Each entry is visited once, so it does not run twice here.
        _endOfFrameWaiting = 0;
        std::size_t count = _routines.size();
        for (std::size_t i = 0; i < count; ++i) {
            RoutineState& state = *_routines[i];
            if (!state.done && state.wait == WaitKind::EndOfFrame) Resume(state);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!_needsCompact || _resumeDepth > 0) return;
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
    _needsCompact = false;
}

// Counted rather than taken from the list's size, because finished states stay listed until
// Compact.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
