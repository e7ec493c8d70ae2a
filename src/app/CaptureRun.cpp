/*
 * Runs the self-playing game once per device profile and turns the way each run ended into an exit
 * code and a printed summary. RunCapture walks the profiles and hands each to CaptureOnDevice,
 * which makes a display, publishes that display and a preference store through static setters,
 * builds the scene and steps it frame by frame. The scene's events only set local flags; the frame
 * loop reads them and decides when to stop. The display and store must outlive the scene, and the
 * static pointers to them are taken back before the function returns.
 */
#include "app/CaptureRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "capture/AutoPlayController.h"
#include "core/GameController.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/Display.h"
#include "menus/MenuController.h"
#include "platform/DataDirectory.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "platform/ScreenCapture.h"
#include "platform/VideoRecorder.h"
#include "scene/SceneBuilder.h"

namespace {

// Serves both modes: the fixed step of the headless clock, and the least time a frame may take in
// a window.
constexpr float FrameSeconds = 1.f / 30.f;
// A flow that has not ended after this much game time per language is stuck.
constexpr double GameSecondsPerLanguage = 600;

// Cuts at commas, trims blanks and drops parts with nothing left: "English, ,de" gives English and
// de. An empty text gives an empty list, which stands for no choice of languages.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t first = part.find_first_not_of(' '), last = part.find_last_not_of(' ');
        if (first != std::string::npos) parts.push_back(part.substr(first, last - first + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// A floor of zero gives "0.00×" instead of a division by zero; 90 against 60 gives "1.50×".
std::string Ratio(double value, double floor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f×", floor > 0 ? value / floor : 0.0);
    return text;
}

// Captures one profile and returns 0 when the flow finished, 1 when the display, the edition or
// the flow failed, and 130 when the run was stopped.
int CaptureOnDevice(const CommandLine& options, const std::string& deviceName, const std::filesystem::path& editionFolder,
                    const std::vector<std::string>& languages, const std::function<bool()>& interrupted, std::ostream& out,
                    std::ostream& err) {
    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    // Writes the profile into the shared device object, so code that asks DeviceInfo::Current()
    // later sees this screen. The result is not looked at here: names given with --device were
    // already looked up while the command line was parsed.
    platform::DeviceInfo::FindProfile(deviceName, device.profile);

    engine::DisplayOptions displayOptions;
    displayOptions.headless = options.headless;
    displayOptions.width = device.profile.widthPixels;
    displayOptions.height = device.profile.heightPixels;
    displayOptions.dpi = device.profile.dpi;
    displayOptions.safeArea = device.profile.safeArea;
    displayOptions.title = device.productName;
    std::string displayError;
    std::unique_ptr<engine::Display> display = engine::Display::Create(displayOptions, &displayError);
    // Only a failed window gets a second try, as a headless display. From then on options.headless
    // no longer tells the mode, which is why the code below asks display->IsHeadless().
    if (!display && !options.headless) {
        out << "geoquiz: no window could be opened (" << displayError << "); capturing headless.\n";
        displayOptions.headless = true;
        display = engine::Display::Create(displayOptions, &displayError);
    }
    if (!display) {
        err << "geoquiz: store capture needs a screen to draw on, and none could be made: " << displayError << "\n";
        return 1;
    }
    // The two handlers hold this plain pointer while the unique_ptr keeps ownership, so they must
    // be cleared before the display goes at the end of the function.
    engine::Display* screen = display.get();
    platform::ScreenCapture::SetHandler([screen](const std::string& path) { return screen->SaveScreenshot(path); });
    platform::ScreenCapture::SetFrameReader([screen] {
        platform::ScreenCapture::Frame frame;
        frame.rgba = screen->ReadPixels();
        frame.width = engine::Screen::Width();
        frame.height = engine::Screen::Height();
        return frame;
    });

    // The flow writes made-up progress: it never touches the player's own store.
    std::unique_ptr<platform::PreferenceStore> store =
        options.dataDirectory.empty() ? platform::PreferenceStore::InMemory()
                                      : platform::PreferenceStore::Open(options.dataDirectory / platform::PreferenceFileName);
    // The current store is a borrowed pointer; the local unique_ptr owns it until the function
    // returns.
    platform::PreferenceStore::SetCurrent(store.get());

    int exitCode = 0;
    {
        // The inner block ends the scene's life while the store and the capture handlers are still
        // set, so that anything the scene does on its way out still finds them.
        engine::Scene scene;
        engine::SdlEventPump events;
        SceneSettings settings;
        settings.edition = editionFolder;
        settings.capture = options.capture;
        std::error_code ignored;
        // An empty --out means the current folder. The path is made absolute, then "." and ".."
        // are folded away: "a/../b" under /work becomes /work/b. The error_code overload keeps a
        // failure from throwing.
        settings.outputDirectory =
            std::filesystem::absolute(options.outputDirectory.empty() ? std::filesystem::path(".") : options.outputDirectory, ignored)
                .lexically_normal();
        settings.captureLanguages = languages;
        BuiltScene built = BuildScene(settings);

        // The callbacks below write these by reference and do nothing else. The loop tests them at
        // its top, so the frame that raised an event is still completed.
        bool loadFailed = false, finished = false;
        std::optional<std::string> failure;
        if (built.menuController) built.menuController->OnLoadFailed.Add([&loadFailed](const ContentErrors&) { loadFailed = true; });
        AutoPlayController* controller = built.autoPlayController;
        controller->OnFlowFinished.Add([&finished] { finished = true; });
        controller->OnFlowFailed.Add([&failure](const std::string& message) { failure = message; });

        engine::SteppedClock steppedClock(FrameSeconds);
        engine::RealClock realClock;
        // Headless, game time advances by the fixed step however long a frame really takes; a
        // window runs on the real clock. The cast is needed because the two clocks are different
        // types and the conditional needs a common one.
        engine::Clock& clock = display->IsHeadless() ? static_cast<engine::Clock&>(steppedClock) : realClock;
        double gameSeconds = 0;
        long long frames = 0;
        // Two languages give 600 * 2 + 120 = 1320 s of game time. An empty list, meaning every
        // language, is counted as six: 3720 s.
        double budget = GameSecondsPerLanguage * (languages.empty() ? 6 : static_cast<double>(languages.size())) + 120;
        bool stopped = false;
        auto wallStart = std::chrono::steady_clock::now();
        while (!finished && !failure && !loadFailed) {
            auto frameStart = std::chrono::steady_clock::now();
            // Asked before the update, so a stop request runs no further game frame. The flag
            // tells this exit from the ones caused by the scene.
            if (!events.Poll() || interrupted()) {
                stopped = true;
                break;
            }
            float seconds = clock.NextFrameSeconds();
            // Input is prepared before the update that reads it, and drawing follows the update so
            // that the window shows this frame's state.
            engine::Input::NewFrame(seconds);
            scene.Update(seconds);
            if (!display->IsHeadless()) display->DrawFrame();
            scene.EndFrame();
            gameSeconds += seconds;
            ++frames;
            // Measured in game time, so a slow machine running headless does not use up the budget
            // sooner. Setting the failure ends the loop at its next test, and the message names
            // the menu the flow is stuck on.
            if (gameSeconds > budget) {
                MenuController* menus = MenuController::Instance;
                failure = "the store capture did not end within " + Seconds(budget) + " of game time (it stands on " +
                          (menus ? menus->MenuName(menus->CurrentMenu()) : std::string("no menu")) + ")";
            }
            // A window frame done in 10 ms sleeps about 23 ms more; one that took longer than the
            // step does not sleep. Headless frames follow each other without a pause.
            if (!display->IsHeadless()) {
                auto spent = std::chrono::steady_clock::now() - frameStart;
                auto frameBudget = std::chrono::duration<double>(FrameSeconds);
                if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
            }
        }
        double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

        const AutoPlayController::Statistics& stats = controller->Stats();
        std::string where = deviceName + " " + std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height());
        // A load failure is reported ahead of any flow failure. The last branch needs no test of
        // the finished flag: with the other three ruled out, the loop can only have ended through
        // it.
        if (loadFailed) {
            err << "geoquiz: the edition " << editionFolder.string()
                << " cannot be loaded (the faults are listed above; geoquiz --check-edition lists them too)\n";
            exitCode = 1;
        } else if (failure) {
            err << "geoquiz: store capture on " << where << " stopped: " << *failure << "\n";
            exitCode = 1;
        } else if (stopped) {
            err << "geoquiz: store capture on " << where << " was stopped before it ended\n";
            exitCode = 130;
        } else {
            out << "store capture (" << options.capture << ") on " << where << ": " << stats.languages
                << (stats.languages == 1 ? " language, " : " languages, ") << stats.screenshots.size() << " screenshots, "
                << stats.recordings.size() << " recordings in " << Seconds(wallSeconds) << " (game time " << Seconds(gameSeconds)
                << ", " << frames << " frames); the flow's fixed waits " << Seconds(stats.fixedWaitSeconds) << ": game time "
                << Ratio(gameSeconds, stats.fixedWaitSeconds) << ", wall time " << Ratio(wallSeconds, stats.fixedWaitSeconds)
                << "\n";
            // front() must not be called on an empty list. Only the folder of the first screenshot
            // is named, while each recording gets its own line.
            if (!stats.screenshots.empty()) out << "  screenshots in " << stats.screenshots.front().parent_path().string() << "\n";
            for (const std::filesystem::path& recording : stats.recordings) out << "  " << recording.string() << "\n";
        }
    }
    // Comes after the scene is gone and before the store and display are destroyed on return, so
    // no static pointer or handler outlives what it refers to. The next profile sets its own.
    platform::PreferenceStore::SetCurrent(nullptr);
    platform::ScreenCapture::SetHandler({});
    platform::ScreenCapture::SetFrameReader({});
    return exitCode;
}

}  // namespace

// The first profile that does not return 0 ends the run with its code, and the profiles after it
// are not captured. The same language list serves each profile.
int RunCapture(const CommandLine& options, const std::filesystem::path& editionFolder, const std::function<bool()>& interrupted,
               std::ostream& out, std::ostream& err) {
    std::vector<std::string> languages = SplitList(options.language);
    // Set before the first scene is built and left on afterwards.
    GameController::IsAutoPlayTestBuild = true;
    // Screenshots need no encoder, so the check is skipped for them. A missing one is only
    // announced; the capture goes on.
    if (options.capture != "screenshots" && platform::VideoRecorder::Encoder().empty())
        out << "geoquiz: no video encoder (ffmpeg) is installed: each recording is written as numbered PNG frames "
               "in a folder named like its video file.\n";
    for (const std::string& device : options.devices) {
        int exitCode = CaptureOnDevice(options, device, editionFolder, languages, interrupted, out, err);
        if (exitCode != 0) return exitCode;
    }
    return 0;
}
