// Frame time of the region selection menu, headless at 1125 x 2436, while its grid of region
// blocks scrolls. Two editions: the United States (51 regions, one page whose grid fits without
// scrolling, so its frames are the static grid redrawn) and a generated edition of 250 regions in
// one group, whose page scrolls its own grid: once moved by its normalised position every frame,
// once dragged up and down by a finger through the input path. Each sample is a whole frame: the
// scene's update with its layout, then the drawing. The lower bound is a bare SDL loop drawing the
// very same triangles (recorded from one such frame, each through the clip rectangle it was drawn
// with) with SDL_RenderGeometry on the same renderer, in the same run, interleaved with the game's
// frames. Beside it: the scene's update alone, and the bare loop left with only the meshes that
// some clip does not wholly hide, to show what the off-screen blocks cost. Each case runs in a
// process of its own so no scene outlives its case.
#include <SDL2/SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "BareSdlLoop.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Display.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/MenuController.h"
#include "menus/RegionBlock.h"
#include "menus/SelectRegionsMenu.h"
#include "platform/PreferenceStore.h"
#include "scene/SceneBuilder.h"

namespace fs = std::filesystem;
using namespace engine;
using bench::Median;
using bench::Milliseconds;

namespace {
constexpr int Width = 1125, Height = 2436;
constexpr float FrameSeconds = 1.f / 30.f;
constexpr int Frames = 150, WarmUp = 10;
// One sweep from the top of the grid to its end and back.
constexpr int SweepFrames = 240;

enum class Motion { Still, Position, Finger };

// One frame's meshes, each with the clip rectangle (in pixels) it was drawn through.
class ClipRecorder : public Renderer {
public:
    ClipRecorder(int width, int height) : _size{float(width), float(height)} {}
    Vector2 PixelSize() const override { return _size; }
    void Clear(Color) override {}
    void DrawMesh(const Mesh& mesh) override {
        if (mesh.Empty()) return;
        meshes.push_back(mesh);
        clips.push_back(_clip);
        scales.push_back(UnitScale());
    }
    void BeginTarget(RenderTexture&) override {}
    void EndTarget() override {}

    std::vector<Mesh> meshes;
    std::vector<std::optional<SDL_Rect>> clips;
    std::vector<float> scales;

protected:
    void ApplyClip() override {
        if (!HasClip()) {
            _clip.reset();
            return;
        }
        Rect c = CurrentClip();
        Vector2 bottomLeft = ToPixels(c.Min()), topRight = ToPixels(c.Max());
        int x0 = static_cast<int>(std::lround(bottomLeft.x)), x1 = static_cast<int>(std::lround(topRight.x));
        int y0 = static_cast<int>(std::lround(topRight.y)), y1 = static_cast<int>(std::lround(bottomLeft.y));
        SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
        _clip = rect;
    }

private:
    Vector2 _size;
    std::optional<SDL_Rect> _clip;
};

// Whether every vertex of a recorded mesh lies outside the clip it was drawn through: work nobody sees.
bool ClippedAway(const ClipRecorder& recorded, std::size_t m) {
    const std::optional<SDL_Rect>& clip = recorded.clips[m];
    if (!clip) return false;
    float scale = recorded.scales[m];
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : recorded.meshes[m].vertices) {
        float x = v.position.x * scale, y = Height - v.position.y * scale;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return maxX <= clip->x || minX >= clip->x + clip->w || maxY <= clip->y || minY >= clip->y + clip->h;
}

// The recorded triangles uploaded once and drawn straight through SDL, switching the clip
// rectangle only where the recorded one changes.
class ClippedBareLoop {
public:
    // Leaving out the meshes that are wholly clipped away shows what drawing only the visible part would cost.
    ClippedBareLoop(SDL_Renderer* sdl, const ClipRecorder& recorded, bool visibleOnly) : _sdl(sdl) {
        for (std::size_t m = 0; m < recorded.meshes.size(); ++m) {
            if (visibleOnly && ClippedAway(recorded, m)) continue;
            const Mesh& mesh = recorded.meshes[m];
            float scale = recorded.scales[m];
            Batch batch{nullptr, {}, mesh.indices, recorded.clips[m]};
            batch.texture = bench::UploadedTexture(sdl, _textures, mesh);
            batch.vertices = bench::SdlVertices(mesh, scale, Height);
            _batches.push_back(std::move(batch));
        }
    }
    ~ClippedBareLoop() {
        for (auto& [id, t] : _textures) SDL_DestroyTexture(t);
    }
    ClippedBareLoop(const ClippedBareLoop&) = delete;
    ClippedBareLoop& operator=(const ClippedBareLoop&) = delete;

    void DrawFrame() {
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        const std::optional<SDL_Rect>* current = nullptr;
        for (const Batch& b : _batches) {
            if (!current || !SameClip(*current, b.clip)) {
                SDL_RenderSetClipRect(_sdl, b.clip ? &*b.clip : nullptr);
                current = &b.clip;
            }
            SDL_RenderGeometry(_sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                               static_cast<int>(b.indices.size()));
        }
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_RenderFlush(_sdl);
    }

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::optional<SDL_Rect> clip;
    };
    static bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
    }
    SDL_Renderer* _sdl;
    std::unordered_map<std::uint64_t, SDL_Texture*> _textures;
    std::vector<Batch> _batches;
};


void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string Cells(const std::string& word) { return "," + word + "," + word + "," + word; }

// The small Swiss fixture grown to n regions in its one group, every region with a real outline
// and flag picture of its own file.
fs::path GenerateEdition(int n) {
    fs::path fixture = fs::path(GEOQUIZ_FIXTURES) / "single";
    fs::path root = fs::temp_directory_path() / ("geoquiz-bench-grid-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(fixture, root, fs::copy_options::recursive);
    // The fixture's own three first, as its game data names them as examples.
    std::vector<std::string> codes{"ZH", "GE", "TI"};
    for (char a = 'A'; a <= 'Z' && static_cast<int>(codes.size()) < n; ++a)
        for (char b = 'A'; b <= 'Z' && static_cast<int>(codes.size()) < n; ++b) {
            std::string code{a, b};
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    std::string names = "Code,German,French,Italian\n";
    std::string data = "Code,Type,Small,ZoomScale,ZoomX,ZoomY,RedHerring,Difficulty,Population\n";
    std::string cities = "Code,Marker,German,French,Italian\n";
    std::string all;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string& code = codes[i];
        std::string number = std::to_string(i);
        names += code + Cells("Region " + number) + "\n";
        data += code + ",CH," + (i % 7 == 0 ? "T" : "F") + ",2," + std::to_string(int(i % 20) * 20 - 200) + "," +
                std::to_string(int(i / 20) * 20 - 120) + "," + codes[(i + 1) % codes.size()] + "," + std::to_string(i % 3) + "," +
                std::to_string(100000 + i * 7919 % 50000) + "\n";
        cities += code + ",C*" + Cells("Capital " + number) + "\n" + code + ",L*" + Cells("City " + number) + "\n" + code + ",N" + Cells("Town " + number) + "\n";
        all += (all.empty() ? "" : " ") + code;
        if (i >= 3) {
            fs::copy_file(root / "sprites/outlines_ZH_outline.png", root / "sprites" / ("outlines_" + code + "_outline.png"));
            fs::copy_file(root / "sprites/flags_ZH_flag.png", root / "sprites" / ("flags_" + code + "_flag.png"));
        }
    }
    Write(root / "text/RegionNames_CH.txt", names);
    Write(root / "text/RegionData_CH.txt", data);
    Write(root / "text/CityNames_CH.txt", cities);
    Write(root / "text/RegionGroups_CH.txt",
          "Id,Regions,ZoomX,ZoomY,ZoomScale,OutX,OutY,OutScale,En,Fr,De,Es,Pt,It\nCH," + all + ",0,0,1,Schweiz,Suisse,Svizzera,,,\n");
    return root;
}

// A frame without drawing, as scripts step the game.
void Step(Scene& scene) {
    Input::NewFrame(FrameSeconds);
    scene.Update(FrameSeconds);
    scene.EndFrame();
}

int RunCase(const std::string& label, const fs::path& edition, Motion wanted) {
    Time::Reset();
    DisplayOptions options;
    options.headless = true;
    options.width = Width;
    options.height = Height;
    options.safeArea = {0, 0, Width, Height};
    std::string error;
    auto display = Display::Create(options, &error);
    if (!display) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        return 1;
    }
    auto store = platform::PreferenceStore::InMemory();
    // The start menu on a custom find-on-map quiz, so its forward button leads to the region selection.
    store->SetInt("GameModePage", 1);
    store->SetInt("GameTypePage", 0);
    // A player who answered the consent question before, so the start leads to the start menu.
    store->SetInt("showPersonalAds", 1);
    platform::PreferenceStore::SetCurrent(store.get());
    auto& sdlRenderer = static_cast<SdlRenderer&>(display->GetRenderer());
    SDL_Renderer* sdl = sdlRenderer.Native();

    Scene scene;
    SceneSettings settings;
    settings.edition = edition;
    BuildScene(settings);
    ScenarioHost host;
    host.stepFrame = [&scene] { Step(scene); };
    ScenarioDriver driver(host);
    std::ostringstream failure;
    ScenarioScript script = ScenarioScript::Parse(
        "until-menu StartMenu 5\nwait 0.5\ntap m9_Continue_Button\nuntil-menu SelectRegionsMenu 5\nwait 1.5\n", "region grid");
    if (driver.Run(script, failure) != 0) {
        std::fprintf(stderr, "%s: the region selection did not come up: %s", label.c_str(), failure.str().c_str());
        return 1;
    }
    SelectRegionsMenu* menu = MenuController::Instance->SelectRegionsMenu();
    CustomRegionGroupMenuOption* page = menu->CurrentRegionGroupMenuOption();
    if (!page) {
        std::fprintf(stderr, "%s: no region page is current\n", label.c_str());
        return 1;
    }
    ui::ScrollView* inner = page->_scrollView;
    Motion motion = inner ? wanted : Motion::Still;
    display->DrawFrame();  // decodes, lays out and uploads once

    ClipRecorder recorder(Width, Height);
    for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) CanvasDrawer::DrawCanvas(recorder, *canvas);
    ClippedBareLoop bare(sdl, recorder, false), visible(sdl, recorder, true);
    std::size_t triangles = 0, hidden = 0;
    for (const Mesh& m : recorder.meshes) triangles += m.indices.size() / 3;
    for (std::size_t m = 0; m < recorder.meshes.size(); ++m) hidden += ClippedAway(recorder, m);

    // On a block next to the middle: the middle itself is the gap between two columns.
    Vector2 fingerAt = SceneInspector::Centre(*page->_viewport) + Vector2{77, 0};
    int finger = Input::FreeFingerId(1);
    if (motion == Motion::Finger) {
        Input::InjectTouchDown(finger, fingerAt);
        Step(scene);
    }
    float lowest = 1, highest = 0;
    int drawCalls = 0;
    std::vector<double> frameTimes, bareTimes, visibleTimes, updateTimes;
    double updateMs = 0;
    for (int i = 0; i < Frames + WarmUp; ++i) {
        double phase = 2 * 3.14159265358979 * i / SweepFrames;
        double e = Milliseconds(sdl, [&] {
            if (motion == Motion::Position) inner->SetVerticalNormalizedPosition(static_cast<float>(0.5 + 0.5 * std::cos(phase)));
            // Up first: the grid opens at its top, so the finger pushes it along.
            if (motion == Motion::Finger) Input::InjectTouchMove(finger, fingerAt + Vector2{0, static_cast<float>(560 * std::sin(phase))});
            auto updateStart = std::chrono::steady_clock::now();
            Input::NewFrame(FrameSeconds);
            scene.Update(FrameSeconds);
            updateMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updateStart).count();
            sdlRenderer.ResetDrawCalls();
            display->DrawFrame();
            scene.EndFrame();
        });
        drawCalls = sdlRenderer.DrawCalls();
        double b = Milliseconds(sdl, [&] { bare.DrawFrame(); });
        double v = Milliseconds(sdl, [&] { visible.DrawFrame(); });
        if (inner) {
            float at = inner->VerticalNormalizedPosition();
            lowest = std::min(lowest, at), highest = std::max(highest, at);
        }
        if (i < WarmUp) continue;
        frameTimes.push_back(e);
        bareTimes.push_back(b);
        visibleTimes.push_back(v);
        updateTimes.push_back(updateMs);
    }
    if (motion == Motion::Finger) {
        Input::InjectTouchUp(finger, fingerAt);
        Step(scene);
    }
    const char* how = motion == Motion::Still      ? "static redraw, the page does not scroll"
                      : motion == Motion::Position ? "scrolled by its normalised position"
                                                   : "dragged by a finger";
    std::printf("%s: %zu blocks, %s\n", label.c_str(), page->RegionBlocks().size(), how);
    if (inner) std::printf("  scrolled between normalised %.2f and %.2f\n", lowest, highest);
    std::printf("  one frame: %d draw calls, recorded %zu meshes (%zu of them wholly clipped away), %zu triangles (%s)\n", drawCalls,
                recorder.meshes.size(), hidden, triangles, display->RendererName().c_str());
    double frameMs = Median(frameTimes), bareMs = Median(bareTimes);
    std::printf("  median %7.3f ms/frame   bare SDL loop %7.3f ms   ratio %5.2f   (%zu frames)\n", frameMs, bareMs, frameMs / bareMs,
                frameTimes.size());
    std::printf("  of a frame, the scene's update %7.3f ms; bare SDL loop of the %zu visible meshes only %7.3f ms\n", Median(updateTimes),
                recorder.meshes.size() - hidden, Median(visibleTimes));
    std::fflush(stdout);
    platform::PreferenceStore::SetCurrent(nullptr);
    return 0;
}

// Runs one case in a child process: the game's singletons belong to one scene each.
int InChild(const std::function<int()>& work) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = ::fork();
    if (child < 0) return work();
    if (child == 0) {
        int code = work();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main() {
    int failed = 0;
    fs::path usa = fs::path(GEOQUIZ_SOURCE_DIR) / "editions/usa";
    failed |= InChild([&] { return RunCase("editions/usa", usa, Motion::Finger); });
    fs::path generated = GenerateEdition(250);
    failed |= InChild([&] { return RunCase("generated 250 regions", generated, Motion::Position); });
    failed |= InChild([&] { return RunCase("generated 250 regions", generated, Motion::Finger); });
    fs::remove_all(generated);
    return failed;
}
