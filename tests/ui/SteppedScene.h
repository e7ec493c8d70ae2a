// A scene stepped frame by frame at a fixed 1/30 s, with an object whose bare component starts
// the routines under test.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

class RoutineRunner : public engine::Component {};

class SteppedScene {
public:
    static constexpr float FrameSeconds = 1.f / 30.f;

    SteppedScene() {
        engine::Time::Reset();
        engine::Input::Reset();
        runnerObject = engine::Object::Create("Runner");
        runner = runnerObject->AddComponent<RoutineRunner>();
        Step();  // the routines under test start inside a running frame, as in the game
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::NewFrame(FrameSeconds);
            scene.Update(FrameSeconds);
            scene.EndFrame();
        }
    }
    // Steps until the routine ends; the number of frames it took, or -1 after maxFrames.
    int StepUntilDone(const engine::RoutineHandle& handle, int maxFrames = 1000) {
        for (int frames = 0; frames < maxFrames; ++frames) {
            if (!handle.IsRunning()) return frames;
            Step();
        }
        return handle.IsRunning() ? -1 : maxFrames;
    }
    // Steps until the routine ends, calling sample after its start and after every frame.
    int StepSampling(const engine::RoutineHandle& handle, const std::function<void()>& sample,
                     int maxFrames = 1000) {
        sample();
        int frames = 0;
        while (handle.IsRunning() && frames < maxFrames) {
            Step();
            ++frames;
            sample();
        }
        return handle.IsRunning() ? -1 : frames;
    }
    engine::RoutineHandle Start(engine::Routine routine) { return runner->StartRoutine(std::move(routine)); }

    engine::Scene scene;
    engine::Object* runnerObject = nullptr;
    RoutineRunner* runner = nullptr;
};
