// geoquiz: the game in a window or headless, scenario scripts and edition checks, one binary.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CaptureRun.h"
#include "app/CommandLine.h"
#include "app/FullscreenKey.h"
#include "app/ScriptUrls.h"
#include "app/StorePreferences.h"
#include "app/WindowPlacementFile.h"
#include "core/ContentError.h"
#include "core/CsvText.h"
#include "core/Edition.h"
#include "core/EditionChecker.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/Display.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/text/FontLibrary.h"
#include "menus/MenuController.h"
#include "platform/DataDirectory.h"
#include "platform/DeviceInfo.h"
#include "platform/GameFiles.h"
#include "platform/PreferenceStore.h"
#include "platform/ScreenCapture.h"
#include "scene/AudioScene.h"
#include "scene/SceneBuilder.h"

namespace {

constexpr float FrameSeconds = engine::FrameLoop::FrameSeconds;
// Set by the signal handler and read once per frame by runFrame. It is atomic because a signal can
// arrive at any moment.
std::atomic<bool> g_interrupted{false};

// Does nothing but raise the flag, as little else is allowed inside a signal handler.
void OnSignal(int) { g_interrupted = true; }

// Looks only at environment variables, where an empty one counts as unset. A true result does not
// promise a window, so main still handles a failure to open one.
bool DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the caller chose a driver (offscreen, x11, ...)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// "English (en), French (fr)" for the help text and for a language the edition lacks.
std::string LanguageList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += ", ";
        list += name;
        if (std::string code = Language::Code(name); !code.empty()) list += " (" + code + ")";
    }
    return list;
}

// What the help adds about this installation: where the game's files are and the languages of
// the edition a start would play.
std::string HelpAbout(const platform::GameFiles& files, const std::filesystem::path& editionFolder) {
    std::string text = "\nEnvironment:\n  ";
    text += platform::GameFilesVariable;
    text += "      the folder that holds the game's assets/ and editions/ (";
    if (files.folder.empty()) {
        text += "none found";
    } else {
        text += "now ";
        text += files.folder.string();
        text += ", the ";
        text += files.foundBy;
    }
    text += ")\n\n";
    ContentErrors errors;
    Edition edition = Edition::Read(editionFolder, errors);
    std::vector<std::string> languages = edition.LanguageNames();
    std::vector<std::string> editions;
    std::error_code listing;
    for (const auto& entry : std::filesystem::directory_iterator(files.Editions(), listing))
        if (std::filesystem::is_regular_file(entry.path() / "edition.json", listing)) editions.push_back(entry.path().filename().string());
    std::sort(editions.begin(), editions.end());
    text += "Editions (--edition NAME): ";
    for (std::size_t i = 0; i < editions.size(); ++i) text += (i ? ", " : "") + editions[i];
    text += editions.empty() ? "none found\n" : "\n";
    text += "Languages of the edition " + editionFolder.string() + ": ";
    text += languages.empty() ? std::string("none (the edition cannot be read)") : LanguageList(languages);
    text += "\n";
    return text;
}

// GEOQUIZ_STARTUP_PHASES=1 prints how long each phase of the start took, for the benchmark.
class StartupPhases {
public:
    StartupPhases() : _on(std::getenv("GEOQUIZ_STARTUP_PHASES") != nullptr), _start(Clock::now()), _last(_start) {}
    void Mark(const char* phase) {
        if (!_on) return;
        auto now = Clock::now();
        std::fprintf(stderr, "start-up: %-26s %7.1f ms (at %7.1f ms)\n", phase, Milliseconds(now - _last), Milliseconds(now - _start));
        _last = now;
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
    bool _on;
    Clock::time_point _start, _last;
};

}  // namespace

int main(int argc, char** argv) {
    StartupPhases phases;
#if defined(__GLIBC__)
    // Pictures and textures come and go in blocks of megabytes. A fixed threshold keeps every such
    // block in a mapping of its own, given back to the system when freed; glibc would otherwise
    // raise the threshold after the first frees and keep later pictures in a heap that never shrinks.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string program = "geoquiz";
    CommandLine options = CommandLine::Parse(arguments);
    if (options.outcome == CommandLine::Outcome::Version) {
        std::cout << program << " " << GEOQUIZ_VERSION << "\n";
        return 0;
    }
    // The game's own files lie where the program is (or where GEOQUIZ_DATA_DIR says), never
    // where it was started from.
    const platform::GameFiles files = platform::GameFiles::Find();
    std::filesystem::path editionFolder = options.edition.empty() ? files.DefaultEdition() : options.edition;
    // A bare name that is no folder here names one of the game's editions: --edition world.
    if (std::error_code error; !options.edition.empty() && options.edition.relative_path() == options.edition.filename() &&
                               !std::filesystem::exists(options.edition, error) &&
                               std::filesystem::is_directory(files.Editions() / options.edition, error))
        editionFolder = files.Editions() / options.edition;
    if (options.outcome == CommandLine::Outcome::Help) {
        std::cout << CommandLine::Usage(program) << HelpAbout(files, editionFolder);
        return 0;
    }
    if (options.outcome == CommandLine::Outcome::Error) {
        std::cerr << program << ": " << options.error << "\n\n" << CommandLine::Usage(program);
        return 2;
    }
    if (!options.checkEdition.empty()) return CheckEdition(options.checkEdition, std::cout, LabelKeysOf(options.checkEdition));

    // Ctrl-C and a termination request end every mode at the next frame, with the store closed
    // cleanly. Installed before SDL starts, so SDL keeps them rather than turning them into
    // quit events that a script would never read.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (files.folder.empty()) {
        std::cerr << program << ": the game's files are not found: no share/geoquiz beside "
                  << platform::GameFiles::ProgramFolder().string() << " and no source tree above it (set "
                  << platform::GameFilesVariable << " to the folder that holds assets/ and editions/)\n";
        return 1;
    }
    if (std::error_code error; !std::filesystem::is_directory(files.folder, error)) {
        std::cerr << program << ": " << platform::GameFilesVariable << " names " << files.folder.string()
                  << ", which is not a folder\n";
        return 1;
    }
    engine::FontLibrary::SetFontDirectory(files.Fonts());

    // An edition that is not there or cannot be read is said in one message, before any window.
    ContentErrors editionErrors;
    Edition edition = Edition::Read(editionFolder, editionErrors);
    if (!editionErrors.Empty()) {
        std::cerr << program << ": the edition " << editionFolder.string() << " cannot be used: " << editionErrors.Report();
        return 1;
    }

    phases.Mark("edition read");
    // Without its fonts the game would draw no text at all: say so rather than open a blank window.
    if (!engine::FontLibrary::HasFallbackFont()) {
        std::cerr << program << ": the game's fonts are missing from " << engine::FontLibrary::FontDirectory().string()
                  << " (" << platform::GameFilesVariable << " names the folder that holds assets/fonts)\n";
        return 1;
    }

    if (std::vector<std::string> missing = AudioScene::MissingSounds(editionFolder); !missing.empty()) {
        std::cerr << program << ": the game's sounds are missing from " << AudioScene::SoundsFolder(editionFolder).string()
                  << " (" << missing.front() << (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more" : "")
                  << ")\n";
        return 1;
    }

    // A language the edition lacks is refused with the ones it has, like any other wrong value;
    // store capture takes a list of them.
    std::string language;
    if (!options.language.empty()) {
        std::vector<std::string> languages = edition.LanguageNames();
        std::vector<std::string> asked = options.capture.empty() ? std::vector<std::string>{options.language}
                                                                 : CsvText::Split(options.language, ',');
        for (const std::string& typed : asked) {
            std::string found = Language::FindName(CsvText::Trim(typed), languages);
            if (found.empty()) {
                std::cerr << program << ": the edition " << editionFolder.string() << " has no language \"" << CsvText::Trim(typed)
                          << "\" (one of " << LanguageList(languages) << ")\n";
                return 2;
            }
            if (!language.empty()) language += ',';
            language += found;
        }
        options.language = language;
    }

    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    device.ReadSystem();
    platform::DeviceInfo::FindProfile(options.device, device.profile);
    platform::DeviceInfo::ParsePlatform(options.platform, device.platform);
    device.applicationDataPath = files.folder.string();

    if (!options.headless && !DisplayAvailable()) {
        std::cout << program << ": no display found; running headless.\n";
        options.headless = true;
    }
    if (!options.capture.empty()) return RunCapture(options, editionFolder, [] { return g_interrupted.load(); }, std::cout, std::cerr);

    engine::DisplayOptions displayOptions;
    displayOptions.headless = options.headless;
    displayOptions.width = device.profile.widthPixels;
    displayOptions.height = device.profile.heightPixels;
    displayOptions.dpi = device.profile.dpi;
    displayOptions.safeArea = device.profile.safeArea;
    displayOptions.title = device.productName;

    // One folder per edition, named by its identifier, which no new version or translation changes.
    std::string folderName = !edition.identifier.empty() ? edition.identifier : edition.productName;
    std::filesystem::path dataDirectory = platform::DataDirectory(folderName.empty() ? device.productName : folderName, options.dataDirectory);
    if (options.dataDirectory.empty()) platform::AdoptLegacyDataFolder(edition.Setting("legacyDataFolder", ""), dataDirectory);
    const std::filesystem::path windowFile = dataDirectory / WindowPlacementFile::FileName;
    if (!options.headless) displayOptions.placement = WindowPlacementFile::Load(windowFile);
    std::string displayError;
    std::unique_ptr<engine::Display> display = engine::Display::Create(displayOptions, &displayError);
    if (!display && !options.headless) {
        std::cout << program << ": no window could be opened (" << displayError << "); running headless.\n";
        options.headless = displayOptions.headless = true;
        display = engine::Display::Create(displayOptions, &displayError);
    }
    if (!display) engine::Log::Warning("Nothing will be drawn: " + displayError);
    phases.Mark("window and renderer");
    platform::ScreenCapture::SetHandler(
        [&display](const std::string& path) { return display && display->SaveScreenshot(path); });

    // Events first: the sound device opens on a worker, and SDL's subsystems start one at a time.
    engine::SdlEventPump events;
    engine::Audio::OpenInBackground();
    phases.Mark("sound device");

    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::Open(dataDirectory / platform::PreferenceFileName);
    platform::PreferenceStore::SetCurrent(store.get());
    phases.Mark("preference store");

    engine::Scene scene;
    SceneSettings settings;
    settings.edition = editionFolder;
    settings.editionContent = &edition;
    settings.language = language;
    settings.play = options.play;
    settings.capture = options.capture;
    settings.outputDirectory = options.outputDirectory;
    settings.dataDirectory = dataDirectory;
    BuiltScene built = BuildScene(settings);
    engine::Object::Create("FullscreenKey")->AddComponent<FullscreenKey>();
    phases.Mark("scene built");
    // The window shows the application's name in the player's language once the edition is loaded.
    if (GameTranslations* translations = GameTranslations::Instance; translations && display) {
        translations->OnChangeLanguage.Add([translations, &display] {
            std::string title = translations->GetGameString("appName");
            if (!title.empty()) display->SetTitle(title);
        });
    }
    // The content is loaded on the first frame; an edition whose content has faults ends the run.
    bool loadFailed = false;
    if (built.menuController) built.menuController->OnLoadFailed.Add([&loadFailed](const ContentErrors&) { loadFailed = true; });

    // Scripts and headless runs step a fixed clock so every run is the same; a window follows
    // the wall clock.
    bool stepped = options.headless || !options.script.empty();
    engine::SteppedClock steppedClock(FrameSeconds);
    engine::RealClock realClock;
    engine::Clock& clock = stepped ? static_cast<engine::Clock&>(steppedClock) : realClock;
    engine::FrameLoop loop(scene, events, display.get(), clock, stepped);
    loop.stop = [&loadFailed] { return g_interrupted.load() || loadFailed; };
    loop.where = [] { return engine::ScenarioDriver::CurrentMenu(); };

    int exitCode = 0;
    if (!options.script.empty()) {
        StorePreferences preferences(*store);
        ScriptUrls urls;
        engine::ScenarioHost host;
        host.stepFrame = [&loop] {
            loop.Step();
            loop.WaitForNextFrame();
        };
        // "live SECONDS": plays on as a window would for that long (wall clock, frames only when
        // something changed), for measuring what a waiting screen costs.
        engine::ScenarioDriver::RegisterAction("live", [&loop](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            char* end = nullptr;
            double seconds = step.args.empty() ? -1 : std::strtod(step.args[0].c_str(), &end);
            if (step.args.size() != 1 || !end || *end || !(seconds >= 0)) {
                failure = "expected \"live SECONDS\"";
                return false;
            }
            loop.RunLive(seconds);
            return true;
        });
        host.screenshot = [&](const std::filesystem::path& file) { return display && display->SaveScreenshot(file); };
        host.preferences = &preferences;
        host.interrupted = [&loadFailed] { return g_interrupted.load() || loadFailed; };
        engine::ScenarioDriver driver(host);
        exitCode = driver.RunFile(options.script, std::cerr);
    } else {
        for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
            if (!loop.Step()) break;
            if (frame == 0) phases.Mark("first frame presented");
            if (!options.frames || frame + 1 < *options.frames) loop.WaitForNextFrame();
        }
    }

    if (loadFailed) {
        std::cerr << program << ": the edition " << editionFolder.string()
                  << " cannot be loaded (the faults are listed above; " << program << " --check-edition lists them too)\n";
        exitCode = 1;
    }
    if (!options.screenshot.empty()) {
        if (!display || !display->SaveScreenshot(options.screenshot)) {
            std::cerr << program << ": could not write the screenshot " << options.screenshot.string() << "\n";
            if (exitCode == 0) exitCode = 1;
        }
    }
    if (std::optional<engine::WindowPlacement> placement = display ? display->Placement() : std::nullopt)
        WindowPlacementFile::Save(windowFile, *placement);
    engine::Audio::Close();
    platform::PreferenceStore::SetCurrent(nullptr);
    return exitCode;
}
