// The window's frame loop on the wall clock: it rests once nothing moves, wakes for the first
// routine waiting for seconds with game time on the wall clock, keeps running while a routine
// waits for the next frame, and a worker's wake-up ends a rest at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Component.h"
#include "engine/FrameLoop.h"
#include "engine/FramePacing.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"

using namespace engine;

namespace {

// Makes the inherited StartRoutine public, so that tests can start routines from outside the
// component.
class Runner : public Component {
public:
    using Component::StartRoutine;
};

// Atomic because a worker thread sets it while the loop's thread reads it.
std::atomic<bool> workerDone{false};
// Stays at -1 until a routine gets past its wait, then holds the game time of that moment in
// seconds.
double resumedAt = -1;

Routine AfterSeconds(float seconds) {
    co_await WaitSeconds{seconds};
    resumedAt = Time::TimeSinceStart();
}

Routine EveryFrameFor(double seconds) {
    while (Time::TimeSinceStart() < seconds) co_await NextFrame{};
    resumedAt = Time::TimeSinceStart();
}

Routine UntilWorkerDone() {
    co_await WaitUntil{[] { return workerDone.load(); }};
    resumedAt = Time::TimeSinceStart();
}

class FrameLoopTest : public ::testing::Test {
protected:
    // Time, Input and the two globals outlive a test, so each test has to start by resetting them.
    FrameLoopTest() {
        Time::Reset();
        Input::Reset();
        resumedAt = -1;
        workerDone = false;
        runner = Object::Create("Runner")->AddComponent<Runner>();
        loop.Step();  // the runner wakes up
    }
    ~FrameLoopTest() override { Time::Reset(); }

    // Frames the loop ran over that many wall seconds.
    int FramesOver(double seconds) {
        int frames = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < end && resumedAt < 0) {
            loop.Step();
            ++frames;
            // Leaves before waiting: once the routine is done nothing may be due, and the rest
            // could run far past the limit.
            if (resumedAt >= 0) break;
            loop.WaitForNextFrame();
        }
        return frames;
    }

    Scene scene;
    SdlEventPump events;
    RealClock clock;
    // Declared after the scene, the events and the clock, because members are initialised in this
    // order and the loop is given all three.
    FrameLoop loop{scene, events, nullptr, clock, false};
    Runner* runner = nullptr;
};

TEST_F(FrameLoopTest, RestsUntilTheFirstTimerWithGameTimeOnTheWallClock) {
    runner->StartRoutine(AfterSeconds(0.4f));
    auto start = std::chrono::steady_clock::now();
    int frames = FramesOver(2);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_GE(resumedAt, 0.4) << "the timer's seconds passed in game time";
    EXPECT_LT(resumedAt, 0.6);
    EXPECT_GE(wall, 0.39);
    // Twelve frames in 0.4 seconds means 30 a second; a resting loop needs only the quiet frames
    // and a few more.
    EXPECT_LE(frames, FrameLoop::QuietFramesBeforeRest + 3) << "rested instead of running 12 frames";
}

TEST_F(FrameLoopTest, ARoutineWaitingForTheNextFrameKeepsFramesComing) {
    runner->StartRoutine(EveryFrameFor(0.3));
    int frames = FramesOver(2);
    ASSERT_GE(resumedAt, 0.3);
    // At 30 frames a second 0.3 seconds hold about 9 frames, so 7 leaves room for a slow machine.
    EXPECT_GE(frames, 7) << "about one frame per frame time";
    EXPECT_FALSE(loop.Resting());
}

TEST_F(FrameLoopTest, AWorkersWakeUpEndsTheRest) {
    runner->StartRoutine(UntilWorkerDone());
    for (int i = 0; i < FrameLoop::QuietFramesBeforeRest + 1; ++i) loop.Step();
    EXPECT_TRUE(loop.Resting());
    EXPECT_GT(loop.SecondsToRest(), 100) << "nothing is due";
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Set before the wake-up: in the other order the loop could wake, find the flag still
        // false and go back to rest.
        workerDone = true;
        FramePacing::Wake();
    });
    auto start = std::chrono::steady_clock::now();
    loop.RunLive(3);
    worker.join();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_GE(resumedAt, 0) << "the routine saw the worker's result";
    // The worker sleeps for 0.2 seconds, so a resumption before 1.0 can only come from the
    // wake-up, as the rest alone would last over 100 seconds.
    EXPECT_LT(resumedAt, 1.0) << "woken, not at the end of the rest";
    EXPECT_GE(wall, 2.9) << "RunLive runs its seconds";
}

}  // namespace
