// geoquiz in a browser page: the same game as the desktop program, with the browser driving the
// frame loop (one frame per animation frame, no blocking loop and no threads). The page
// (src/app/web/page.js) packages the game's fonts and sounds and the chosen edition under
// /geoquiz, keeps the player's folder /data in IndexedDB and passes its address's options as
// arguments: --edition, --language and, from a page on localhost, --script.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/StorePreferences.h"
#include "core/ContentError.h"
#include "core/Edition.h"
#include "core/GameTranslations.h"
#include "engine/Log.h"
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
#include "platform/PreferenceStore.h"
#include "platform/ScreenCapture.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SyncingPreferenceStore.h"
#include "platform/web/BrowserPage.h"
#include "scene/AudioScene.h"
#include "scene/SceneBuilder.h"

namespace {

constexpr float FrameSeconds = 1.f / 30.f;
const std::filesystem::path GameFiles = "/geoquiz";
const std::filesystem::path DefaultEdition = GameFiles / "editions" / "usa";
const std::filesystem::path PlayerFolder = "/data";  // kept in IndexedDB by the page

// Everything the page's frames use. It outlives main(), which returns once the loop is set up.
struct Page {
    Edition edition;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<platform::PreferenceStore> store;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::SdlEventPump> events;
    BuiltScene built;
    engine::SteppedClock steppedClock{FrameSeconds};
    engine::RealClock realClock;
    engine::Clock* clock = &realClock;
    double nextFrameAt = 0;  // ms, the page's clock: when the next frame is due
    bool loadFailed = false;
    std::string announcedMenu = "none";
};

Page* g_page = nullptr;

// One whole frame, in the same order as the desktop program's.
void StepFrame(Page& page) {
    double started = emscripten_get_now();
    page.events->Poll();                               // 1. the page's touches, mouse and keys
    float seconds = page.clock->NextFrameSeconds();
    engine::Input::NewFrame(seconds);                   // 2. this frame's touches and keys
    page.scene->Update(seconds);                        // 3. pointer events, updates, routines
    if (page.display) page.display->DrawFrame();        // 4. the canvas shows it
    page.scene->EndFrame();                             // 5. end-of-frame routines, removals
    std::string menu = engine::ScenarioDriver::CurrentMenu();
    if (menu != page.announcedMenu) {
        page.announcedMenu = menu;
        platform::web::AnnounceMenu(menu);
    }
    platform::web::AnnounceFrame(emscripten_get_now() - started);
}

// The browser calls at its display's rate (60 or 120 times a second); the game runs at 30, as
// on the desktop, which halves what a phone's battery spends on drawing. A call up to 6 ms early
// counts (a 60 Hz display's calls wobble); a page that falls behind steps at every call.
void BrowserFrame(void* data) {
    Page& page = *static_cast<Page*>(data);
    double now = emscripten_get_now();
    if (now < page.nextFrameAt - 6) return;
    page.nextFrameAt = std::max(page.nextFrameAt + 1000.0 * FrameSeconds, now);
    StepFrame(page);
}

// The page's size, pixel ratio and safe areas, asked again whenever the canvas changes size.
void BrowserScreenMetrics(int width, int height, float& dpi, engine::Rect& safeArea) {
    platform::web::ScreenInsets insets = platform::web::SafeAreaInsets();
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    float ratio = cssWidth > 0 ? static_cast<float>(width / cssWidth) : static_cast<float>(emscripten_get_device_pixel_ratio());
    // A CSS pixel is the browser's density-independent unit, as a dp is on a phone.
    dpi = 160.f * ratio;
    float left = insets.left * ratio, right = insets.right * ratio, top = insets.top * ratio, bottom = insets.bottom * ratio;
    safeArea = engine::Rect{left, bottom, std::max(1.f, width - left - right), std::max(1.f, height - top - bottom)};
}

}  // namespace

// The page calls this from its first touch, click or key press: browsers start sound only then.
extern "C" EMSCRIPTEN_KEEPALIVE void geoquiz_user_gesture() { engine::Audio::Open(); }

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string program = "geoquiz";
    CommandLine options = CommandLine::Parse(arguments);
    if (options.outcome != CommandLine::Outcome::Run) {
        std::cerr << program << ": " << options.error << "\n";
        platform::web::AnnounceFailure(options.error);
        return 2;
    }

    engine::FontLibrary::SetFontDirectory(GameFiles / "assets" / "fonts");
    auto* page = new Page();  // lives as long as the page
    g_page = page;
    std::filesystem::path editionFolder = options.edition.empty() ? DefaultEdition : options.edition;
    ContentErrors editionErrors;
    page->edition = Edition::Read(editionFolder, editionErrors);
    if (!editionErrors.Empty()) {
        std::string message = "the edition " + editionFolder.string() + " cannot be used: " + editionErrors.Report();
        std::cerr << program << ": " << message;
        platform::web::AnnounceFailure(message);
        return 1;
    }
    if (!engine::FontLibrary::HasFallbackFont() || !AudioScene::MissingSounds(editionFolder).empty()) {
        platform::web::AnnounceFailure("the page's package lacks the game's fonts or sounds");
        return 1;
    }

    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    device.ReadSystem();  // the language comes from the browser's (LANG is set from it)
    device.productName = page->edition.productName.empty() ? device.productName : page->edition.productName;

    engine::DisplayOptions displayOptions;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    displayOptions.width = std::max(1, static_cast<int>(cssWidth * ratio));
    displayOptions.height = std::max(1, static_cast<int>(cssHeight * ratio));
    displayOptions.dpi = static_cast<float>(160 * ratio);
    displayOptions.safeArea = engine::Rect{0, 0, static_cast<float>(displayOptions.width), static_cast<float>(displayOptions.height)};
    displayOptions.screenMetrics = BrowserScreenMetrics;
    displayOptions.title = device.productName;
    std::string displayError;
    page->display = engine::Display::Create(displayOptions, &displayError);
    if (!page->display) {
        platform::web::AnnounceFailure("no WebGL canvas could be used: " + displayError);
        return 1;
    }
    platform::ScreenCapture::SetHandler([page](const std::string& path) { return page->display && page->display->SaveScreenshot(path); });

    // One folder per edition, as on the desktop; the page copies it to IndexedDB after every write.
    std::string folderName = !page->edition.identifier.empty() ? page->edition.identifier : page->edition.productName;
    std::filesystem::path dataDirectory = PlayerFolder / platform::SafeFolderName(folderName.empty() ? device.productName : folderName);
    std::error_code ignored;
    std::filesystem::create_directories(dataDirectory, ignored);
    page->store = std::make_unique<platform::SyncingPreferenceStore>(
        platform::SqlitePreferenceStore::OpenFile(dataDirectory / platform::PreferenceFileName,
                                                  platform::SqlitePreferenceStore::Journal::Rollback),
        platform::web::SyncPlayerFiles);
    platform::PreferenceStore::SetCurrent(page->store.get());

    page->scene = std::make_unique<engine::Scene>();
    page->events = std::make_unique<engine::SdlEventPump>();
    SceneSettings settings;
    settings.edition = editionFolder;
    settings.editionContent = &page->edition;
    settings.language = options.language;
    settings.play = options.play;
    settings.dataDirectory = dataDirectory;
    page->built = BuildScene(settings);
    if (GameTranslations* translations = GameTranslations::Instance) {
        translations->OnChangeLanguage.Add([translations] {
            std::string title = translations->GetGameString("appName");
            if (!title.empty()) platform::web::SetTitle(title);
        });
    }
    if (page->built.menuController)
        page->built.menuController->OnLoadFailed.Add([page](const ContentErrors& errors) {
            page->loadFailed = true;
            platform::web::AnnounceFailure("the edition cannot be loaded: " + errors.Report());
        });

    if (!options.script.empty()) {
        // A script plays with the fixed clock, as headless runs do, inside this one call; the page
        // shows the screen it ends on and goes on from there in real time.
        page->clock = &page->steppedClock;
        std::filesystem::create_directories("/out", ignored);
        chdir("/out");
        StorePreferences preferences(*page->store);
        engine::ScenarioHost host;
        host.stepFrame = [page] { StepFrame(*page); };
        host.screenshot = [page](const std::filesystem::path& file) { return page->display->SaveScreenshot(file); };
        host.preferences = &preferences;
        host.interrupted = [page] { return page->loadFailed; };
        engine::ScenarioDriver driver(host);
        int exitCode = driver.RunFile(options.script, std::cerr);
        platform::web::AnnounceScenarioEnd(exitCode);
        page->clock = &page->realClock;
        page->realClock = engine::RealClock();
    }
    emscripten_set_main_loop_arg(BrowserFrame, page, 0, false);
    return 0;
}
