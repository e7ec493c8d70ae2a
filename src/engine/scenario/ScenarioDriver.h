// Plays a scenario script against the running game: taps, drags, pinches and keys go in as
// injected touches through the same input path as a player's, waits advance whole frames of the
// fixed frame time, and expectations check what a player would see. The game adds its own actions
// (answering questions, tapping regions) with RegisterAction and tells the driver which menu is
// current with SetMenuProvider.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/input/Key.h"
#include "engine/scenario/ScenarioScript.h"

namespace engine {

class Object;
class ScenarioPreferences;

// What the driver needs of the program that runs it.
struct ScenarioHost {
    // One whole frame: events, input, scene update, drawing where someone looks, end of frame.
    std::function<void()> stepFrame;
    // Writes what is on screen now; false when it could not.
    std::function<bool(const std::filesystem::path&)> screenshot;
    // The player's stored settings; null when there is no store.
    ScenarioPreferences* preferences = nullptr;
    // True once the program was asked to stop (a signal): the script ends at the next frame.
    std::function<bool()> interrupted;
};

class ScenarioDriver {
public:
    static constexpr float FrameSeconds = 1.f / 30.f;
    // What Run returns when the host asked to stop part-way.
    static constexpr int InterruptedExitCode = 130;

    // A handler returns false after writing into failure what it expected and what it saw,
    // as "<expected>; seen: <seen>".
    using ActionHandler = std::function<bool(ScenarioDriver& driver, const ScenarioStep& step, std::string& failure)>;
    // Actions for every driver created afterwards; a later registration of a name replaces it.
    static void RegisterAction(const std::string& name, ActionHandler handler);
    static void UnregisterAction(const std::string& name);
    static bool IsKnownAction(const std::string& name);
    // The handler registered for a name, empty when there is none (to extend an action).
    static ActionHandler RegisteredAction(const std::string& name);

    // The class name of the current menu, "none" until a provider is set.
    static void SetMenuProvider(std::function<std::string()> provider);
    static std::string CurrentMenu();

    explicit ScenarioDriver(ScenarioHost host);

    // Runs every step; prints parse errors (all of them) or the first failure and returns 1, or 0.
    int Run(const ScenarioScript& script, std::ostream& out);
    int RunFile(const std::filesystem::path& file, std::ostream& out);

    // Building blocks for actions.
    void Frames(int count);
    void Wait(float seconds);
    void TapAt(Vector2 worldPoint);
    void Drag(Vector2 fromWorld, Vector2 toWorld, float seconds);
    void Pinch(Vector2 centreWorld, float factor, float seconds);
    void PressKey(Key key);
    nlohmann::json Dump() const;
    int FrameCount() const { return _frames; }
    // Called after every frame the driver runs, until replaced (empty to stop watching).
    void SetFrameObserver(std::function<void()> observer) { _frameObserver = std::move(observer); }

private:
    bool Perform(const ScenarioStep& step, std::string& failure);
    static std::string CheckArguments(const ScenarioStep& step);

    ScenarioHost _host;
    int _frames = 0;
    std::function<void()> _frameObserver;
    bool _interrupted = false;
};

}  // namespace engine
