// A scene driven by a stepped clock for tests: every Step is one frame of exactly 1/30 s, so
// waits and animations land on known frames. The log is quiet and starts empty.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"

class SteppedScene : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 30.f;

    SteppedScene() {
        engine::Time::Reset();
        engine::Log::SetEcho(false);
        engine::Log::ClearRecent();
    }
    ~SteppedScene() override { engine::Log::SetEcho(true); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Update(FrameSeconds);
            scene.EndFrame();
        }
    }

    // Destroys every object now. Fixtures whose components write into the fixture's own members
    // on OnDisable or OnDestroy call it from their destructor, while those members still exist.
    void DestroyEverything() {
        std::vector<engine::Object*> roots;
        for (const auto& root : scene.Roots()) roots.push_back(root.get());
        for (engine::Object* root : roots) engine::Object::Destroy(root);
        scene.EndFrame();
    }

    std::vector<std::string> Logged(engine::LogType type) const {
        std::vector<std::string> messages;
        for (const engine::LogEntry& entry : engine::Log::Recent())
            if (entry.type == type) messages.push_back(entry.message);
        return messages;
    }

    engine::Scene scene;
};
