/*
 * Checks when routines, which are coroutines started on a component, resume, nest, stop and fail.
 * StartRoutine runs the first step at once, and later steps run inside the scene's frames, so the
 * tests step the clock and then look at a trace or at counters the routines write through
 * references. Those variables must live as long as the routine may still run. The handle that
 * StartRoutine returns serves to stop a routine, to ask whether it is running, or to let another
 * routine wait for it.
 */
#include "engine/Routine.h"

#include <stdexcept>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SteppedScene.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Writes its per-frame calls into a trace, so routine steps can be placed between them.
class Tracer : public Component {
public:
    explicit Tracer(Trace* trace = nullptr) : _trace(trace) {}
    Trace* _trace;

protected:
    void Update() override {
        if (_trace) _trace->push_back("Update");
    }
    void LateUpdate() override {
        if (_trace) _trace->push_back("LateUpdate");
    }
};

Routine EveryKindOfWait(Trace& trace, const bool& flag) {
    trace.push_back("first step");
    co_await NextFrame{};
    trace.push_back("next frame");
    co_await EndOfFrame{};
    trace.push_back("end of frame");
    co_await NextFrame{};
    trace.push_back("after end of frame, next frame");
    co_await WaitUntil([&flag] { return flag; });
    trace.push_back("flag set");
    // A condition that already holds does not suspend the routine, so the next note lands in the
    // same step.
    co_await WaitUntil([] { return true; });
    trace.push_back("already true: no wait");
}

Routine WaitThenCount(float seconds, bool realtime, int& frames) {
    // Replaces the caller's -1, so a routine that never began can be told from one that did not
    // finish its wait.
    frames = 0;
    long long start = Time::FrameCount();
    if (realtime) co_await WaitSecondsRealtime{seconds};
    else co_await WaitSeconds{seconds};
    frames = static_cast<int>(Time::FrameCount() - start);
}

Routine Steps(int& value) {
    value = 1;
    co_await NextFrame{};
    value = 2;
    co_await NextFrame{};
    value = 3;
}

Routine Lasting(int frames, Trace& trace, std::string name) {
    // With 0 frames the loop does not suspend, and the routine ends within the step in which it
    // began.
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace.push_back(name + " ended in frame " + std::to_string(Time::FrameCount()));
}

Routine WaitingFor(RoutineHandle other, Trace& trace, std::string name) {
    co_await WaitFor(other);
    trace.push_back(name + " went on in frame " + std::to_string(Time::FrameCount()));
}

// Starts waiting one frame late, so that it can be started before the routine it waits for.
Routine WaitingForLater(const RoutineHandle& other, Trace& trace, std::string name) {
    // The reference is read only after this wait, by which time the caller has stored the real
    // handle in it.
    co_await NextFrame{};
    co_await WaitFor(other);
    trace.push_back(name + " went on in frame " + std::to_string(Time::FrameCount()));
}

Routine Child(Trace& trace, int frames) {
    trace.push_back("child begins in frame " + std::to_string(Time::FrameCount()));
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace.push_back("child ends in frame " + std::to_string(Time::FrameCount()));
}

Routine Parent(Trace& trace) {
    trace.push_back("parent begins");
    co_await Child(trace, 2);
    trace.push_back("parent goes on in frame " + std::to_string(Time::FrameCount()));
    co_await Child(trace, 0);
    trace.push_back("parent ends in frame " + std::to_string(Time::FrameCount()));
}

Routine Grandparent(Trace& trace) {
    co_await Parent(trace);
    trace.push_back("grandparent ends in frame " + std::to_string(Time::FrameCount()));
}

// Counts how many of these frames are alive, so that stopping can be seen to free them.
struct Alive {
    explicit Alive(int& count) : _count(count) { ++_count; }
    ~Alive() { --_count; }
    int& _count;
};

Routine NestedHolding(int& alive, int& value) {
    Alive guard(alive);
    value = 10;
    co_await NextFrame{};
    value = 11;
    co_await NextFrame{};
    value = 12;
}

Routine OuterHolding(int& alive, int& value) {
    Alive guard(alive);
    co_await NestedHolding(alive, value);
    value = 99;
}

Routine StopsItself(Component& owner, RoutineHandle& self, Trace& trace) {
    trace.push_back("step 1");
    co_await NextFrame{};
    // The handle is assigned only after StartRoutine returns, and the first step runs before that.
    // The wait above makes sure that self is filled in when it is used here.
    owner.StopRoutine(self);
    trace.push_back("rest of the step that stopped");
    co_await NextFrame{};
    trace.push_back("never");
}

Routine Forever(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame{};
    }
}

Routine Throws(int& reached) {
    reached = 1;
    co_await NextFrame{};
    reached = 2;
    throw std::runtime_error("region table missing");
}

Routine CallsThrowing(int& reached, int& callerReached) {
    co_await Throws(reached);
    callerReached = 1;
}

class RoutineTest : public SteppedScene {
protected:
    Trace trace;
    // The base class is built first, so the scene already exists when these initializers create
    // the host in it.
    Object* object = Object::Create("Host");
    Tracer* host = object->AddComponent<Tracer>(&trace);

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Adds 1 because the label is written before Step moves the frame count on.
            trace.push_back("frame " + std::to_string(Time::FrameCount() + 1));
            Step();
        }
    }
};

}  // namespace

TEST_F(RoutineTest, WaitsResumeAtTheirPlaceInTheFrame) {
    bool flag = false;
    host->StartRoutine(EveryKindOfWait(trace, flag));
    Frame(3);
    flag = true;
    Frame(2);
    // NextFrame and WaitUntil resume between Update and LateUpdate, EndOfFrame after LateUpdate.
    // The flag is set after frame 3, so that frame shows no step and the routine goes on in frame
    // 4.
    EXPECT_EQ(trace, (Trace{"first step",
                            "frame 1", "Update", "next frame", "LateUpdate", "end of frame",
                            "frame 2", "Update", "after end of frame, next frame", "LateUpdate",
                            "frame 3", "Update", "LateUpdate",
                            "frame 4", "Update", "flag set", "already true: no wait", "LateUpdate",
                            "frame 5", "Update", "LateUpdate"}));
}

TEST_F(RoutineTest, WaitSecondsCountsFrameTime) {
    struct Case {
        float seconds;
        float timeScale;
        bool realtime;
        int frames;
    };
    // A frame lasts 1/30 s, so 0.1 s takes 3 frames and 0.11 s, being 3.3 frames, takes 4. Zero
    // seconds still waits for one frame. At half speed 0.1 s takes 6 frames, but a realtime wait
    // ignores the scale and takes 3.
    for (Case c : {Case{0.1f, 1, false, 3}, Case{0.5f, 1, false, 15}, Case{1.f, 1, false, 30},
                   Case{0.f, 1, false, 1}, Case{0.11f, 1, false, 4}, Case{0.1f, 0.5f, false, 6},
                   Case{0.1f, 0.5f, true, 3}}) {
        Time::SetTimeScale(c.timeScale);
        int frames = -1;
        host->StartRoutine(WaitThenCount(c.seconds, c.realtime, frames));
        // 40 frames outlast the longest case of 30, so the routine is done with the local counter
        // before it goes out of scope.
        Step(40);
        EXPECT_EQ(frames, c.frames) << c.seconds << " s at scale " << c.timeScale << (c.realtime ? " realtime" : "");
    }
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, AWaiterGoesOnInTheFrameTheOtherRoutineEndsWhicheverStartedFirst) {
    // Silences the host's Update and LateUpdate notes, leaving only what the routines write.
    host->_trace = nullptr;
    RoutineHandle early = host->StartRoutine(Lasting(3, trace, "early"));
    host->StartRoutine(WaitingFor(early, trace, "waiter of early"));
    // Started before the routine it waits for, so it is checked first in every frame.
    RoutineHandle late;
    host->StartRoutine(WaitingForLater(late, trace, "waiter of late"));
    late = host->StartRoutine(Lasting(2, trace, "late"));
    host->StartRoutine(WaitingFor(RoutineHandle{}, trace, "waiter of nothing"));
    Step(4);
    // Waiting for an empty handle does not wait at all, so that note falls in frame 0, inside
    // StartRoutine. The other two waiters go on in the very frame their routine ends, whether they
    // were started before or after it.
    EXPECT_EQ(trace, (Trace{"waiter of nothing went on in frame 0", "late ended in frame 2",
                            "waiter of late went on in frame 2", "early ended in frame 3",
                            "waiter of early went on in frame 3"}));
}

TEST_F(RoutineTest, ANestedRoutineRunsInsideItsCallerWhichGoesOnInTheSameFrame) {
    host->_trace = nullptr;
    host->StartRoutine(Grandparent(trace));
    Step(3);
    // Child(trace, 2) spans frames 0 to 2. Everything after it, including the child of 0 frames
    // and the return through two callers, happens in frame 2, as returning from a nested routine
    // costs no frame.
    EXPECT_EQ(trace, (Trace{"parent begins", "child begins in frame 0", "child ends in frame 2",
                            "parent goes on in frame 2", "child begins in frame 2", "child ends in frame 2",
                            "parent ends in frame 2", "grandparent ends in frame 2"}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingLeavesValuesWhereTheLastStepLeftThem) {
    int value = 0;
    RoutineHandle handle = host->StartRoutine(Steps(value));
    EXPECT_EQ(value, 1);
    Step();
    EXPECT_EQ(value, 2);
    host->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    Step(3);
    EXPECT_EQ(value, 2);
    // Stopping a routine that has already ended changes nothing.
    host->StopRoutine(handle);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingARoutineInsideANestedOneFreesBothAndNeitherGoesOn) {
    int alive = 0, value = 0;
    RoutineHandle handle = host->StartRoutine(OuterHolding(alive, value));
    Step();
    // One guard belongs to the outer routine and one to the nested routine it is waiting for; the
    // handle of the outer one covers both.
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(value, 11);
    host->StopRoutine(handle);
    // Checked before any further Step: stopping destroys both coroutine frames, and so their
    // guards, immediately.
    EXPECT_EQ(alive, 0);
    Step(3);
    EXPECT_EQ(value, 11);
}

TEST_F(RoutineTest, ARoutineStoppingItselfFinishesThatStepOnly) {
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(*host, self, trace));
    Step(3);
    // A stop from within lets the current step run to its next co_await, and the routine is not
    // resumed after that.
    EXPECT_EQ(trace, (Trace{"step 1", "Update", "rest of the step that stopped", "LateUpdate", "Update", "LateUpdate",
                            "Update", "LateUpdate"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, StopAllRoutinesEndsOnlyThatComponentsRoutines) {
    Tracer* other = Object::Create("Other")->AddComponent<Tracer>();
    int first = 0, second = 0, others = 0;
    host->StartRoutine(Forever(first));
    host->StartRoutine(Forever(second));
    other->StartRoutine(Forever(others));
    Step(2);
    host->StopAllRoutines();
    Step(2);
    // The first pass runs at the start, so 2 frames give 3. The other component's routine goes
    // through all 4 frames and reaches 5.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(others, 5);
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectOrAParentIsDeactivated) {
    Object* child = Object::Create("Child", object);
    Tracer* childHost = child->AddComponent<Tracer>();
    int own = 0, childs = 0;
    host->StartRoutine(Forever(own));
    childHost->StartRoutine(Forever(childs));
    Step();
    // Deactivating ends the routines for good; activating again straight away, with no frame in
    // between, does not bring them back.
    object->SetActive(false);
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(childs, 2);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutinesRunning) {
    int frames = 0;
    host->StartRoutine(Forever(frames));
    host->SetEnabled(false);
    Step(2);
    // One pass at the start and two frames: routines depend on the object being active, not on the
    // component being enabled.
    EXPECT_EQ(frames, 3);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    object->SetActive(false);
    int frames = 0;
    RoutineHandle handle = host->StartRoutine(Forever(frames));
    // The refused routine does not run even its first step. The caller gets an empty handle, and
    // one error is logged.
    EXPECT_FALSE(handle);
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Logged(LogType::Error).size(), 1u);
}

TEST_F(RoutineTest, ARoutineEndsWhenItsObjectIsDestroyed) {
    int frames = 0;
    host->StartRoutine(Forever(frames));
    Object::Destroy(object);
    Step(2);
    // Only the pass made at the start counts, since Destroy comes before the first frame.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsWithoutItsCallerGoingOn) {
    int reached = 0, callerReached = 0, bystander = 0;
    RoutineHandle failing = host->StartRoutine(CallsThrowing(reached, callerReached));
    host->StartRoutine(Forever(bystander));
    Step(3);
    EXPECT_EQ(reached, 2);
    // The exception ends the whole chain: the caller waiting on Throws is not resumed, while the
    // unrelated routine counts on through all 3 frames.
    EXPECT_EQ(callerReached, 0);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(bystander, 4);
    auto exceptions = Logged(LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("region table missing"), std::string::npos);
    EXPECT_NE(exceptions[0].find("Host"), std::string::npos) << "names where it ran";
}
