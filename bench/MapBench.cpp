// Frame time of the United States location map drawn headless at 1125 x 2436 while it pans: the
// map at zoom 2 moved a little every frame, every state coloured, border lines with their
// outlines, as during a find-on-map question. The lower bound is a bare SDL loop that draws the
// very same triangles (recorded from one frame) with SDL_RenderGeometry on the same renderer, in
// the same run, interleaved with the engine's frames.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CoreServices.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Display.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "maps/FlatMapController.h"
#include "maps/MapInstances.h"
#include "maps/MapReferences.h"
#include "platform/PreferenceStore.h"

using namespace engine;

namespace {
constexpr int Width = 1125, Height = 2436;
constexpr int Frames = 120, WarmUp = 10;

class RecordingRenderer : public Renderer {
public:
    Vector2 PixelSize() const override { return {Width, Height}; }
    void Clear(Color) override {}
    void DrawMesh(const Mesh& mesh) override { meshes.push_back(mesh); }
    void BeginTarget(RenderTexture&) override {}
    void EndTarget() override {}
    std::vector<Mesh> meshes;

protected:
    void ApplyClip() override {}
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Finish(SDL_Renderer* sdl) {
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

class BareLoop {
public:
    // The map's frame clips the map, so the bare loop draws through the same clip rectangle.
    BareLoop(SDL_Renderer* sdl, const std::vector<Mesh>& meshes, float unitScale, SDL_Rect clip) : _sdl(sdl), _clip(clip) {
        for (const Mesh& mesh : meshes) {
            Batch batch{nullptr, {}, mesh.indices};
            if (const Sprite* sprite = mesh.texture.sprite) {
                SDL_Texture*& t = _textures[sprite->Id()];
                if (!t) {
                    t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, sprite->Width(), sprite->Height());
                    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                    SDL_UpdateTexture(t, nullptr, sprite->Pixels().data(), sprite->Width() * 4);
                }
                batch.texture = t;
            }
            for (const Vertex& v : mesh.vertices)
                batch.vertices.push_back({{v.position.x * unitScale, Height - v.position.y * unitScale},
                                          {Uint8(v.color.r * 255), Uint8(v.color.g * 255), Uint8(v.color.b * 255), Uint8(v.color.a * 255)},
                                          {v.uv.x, v.uv.y}});
            _batches.push_back(std::move(batch));
        }
    }
    ~BareLoop() {
        for (auto& [id, t] : _textures) SDL_DestroyTexture(t);
    }
    void DrawFrame() {
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        SDL_RenderSetClipRect(_sdl, &_clip);
        for (const Batch& b : _batches)
            SDL_RenderGeometry(_sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                               static_cast<int>(b.indices.size()));
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_RenderFlush(_sdl);
    }

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    SDL_Renderer* _sdl;
    SDL_Rect _clip;
    std::unordered_map<std::uint64_t, SDL_Texture*> _textures;
    std::vector<Batch> _batches;
};

template <typename F>
double Milliseconds(SDL_Renderer* sdl, F&& drawFrame) {
    auto start = std::chrono::steady_clock::now();
    drawFrame();
    Finish(sdl);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int RunOn(bool software) {
    Time::Reset();
    DisplayOptions options;
    options.headless = true;
    options.width = Width;
    options.height = Height;
    options.safeArea = {0, 0, Width, Height};
    options.software = software;
    std::string error;
    auto display = Display::Create(options, &error);
    if (!display) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        return 1;
    }
    auto store = platform::PreferenceStore::InMemory();
    platform::PreferenceStore::SetCurrent(store.get());
    MapReferences::Reset();
    {
        Scene scene;
        Object* canvasObject = Object::CreateRect("Canvas");
        auto* canvas = canvasObject->AddComponent<ui::Canvas>();
        Object* mask = Object::CreateRect("q_Locations_MapMask", canvasObject);
        mask->Transform().SetSizeDelta({679 * 1.65f, 399 * 1.65f});
        mask->AddComponent<ui::Image>()->SetColor({0.78f, 0.87f, 0.95f, 1});
        mask->AddComponent<ui::Mask>();
        MapReferences& refs = MapReferences::Instance();
        refs.mapMask = mask;
        refs.q_Locations_Map = Object::CreateRect("q_Locations_Map", mask);

        CoreServices core;
        ContentErrors errors = core.Load(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "editions/usa");
        if (errors.Empty()) MapInstances::InstantiateMap(*core.regionsGenerator->map_Template, errors);
        if (!errors.Empty()) {
            std::fprintf(stderr, "%s\n", errors.Report().c_str());
            return 1;
        }
        auto* map = dynamic_cast<FlatMapController*>(refs.locationsMapController);
        map->Show();
        for (auto& [code, region] : core.regionsGenerator->regionsDict)
            map->ChangeRegionAppearance(region, refs.inactiveRegionAppearance, false);
        map->ChangeRegionAppearance(core.regionsGenerator->regionsDict.at("TX"), refs.yellowRegionAppearance, false);
        map->ZoomInstant(ZoomParameters({0, 0, 0}, 2, true));
        scene.Update(1.f / 30);

        auto& renderer = static_cast<SdlRenderer&>(display->GetRenderer());
        SDL_Renderer* sdl = renderer.Native();
        display->DrawFrame();
        RecordingRenderer recorder;
        recorder.SetUnitScale(canvas->ScaleFactor());
        CanvasDrawer::DrawCanvas(recorder, *canvas);
        std::size_t triangles = 0;
        for (const Mesh& m : recorder.meshes) triangles += m.indices.size() / 3;
        auto corners = mask->Transform().WorldCorners();
        float unit = canvas->ScaleFactor();
        SDL_Rect clip{int(corners[1].x * unit), int(Height - corners[1].y * unit), int((corners[2].x - corners[0].x) * unit),
                      int((corners[2].y - corners[0].y) * unit)};
        BareLoop bare(sdl, recorder.meshes, unit, clip);

        std::vector<double> engineTimes, bareTimes;
        for (int i = 0; i < Frames + WarmUp; ++i) {
            // Panning: a slow circle inside the pan limit.
            float angle = i * 0.1f;
            map->Transform().SetLocalPosition({60 * std::cos(angle), 40 * std::sin(angle), 0});
            double e = Milliseconds(sdl, [&] {
                scene.Update(1.f / 30);
                display->DrawFrame();
                scene.EndFrame();
            });
            double b = Milliseconds(sdl, [&] { bare.DrawFrame(); });
            if (i < WarmUp) continue;
            engineTimes.push_back(e);
            bareTimes.push_back(b);
        }
        double engineMs = Median(engineTimes), bareMs = Median(bareTimes);
        std::printf("USA location map, panning   median %7.3f ms/frame   bare SDL loop %7.3f ms   ratio %5.2f   (%zu meshes, %zu triangles, %s)\n",
                    engineMs, bareMs, engineMs / bareMs, recorder.meshes.size(), triangles, display->RendererName().c_str());
    }
    MapReferences::Reset();
    platform::PreferenceStore::SetCurrent(nullptr);
    return 0;
}
}  // namespace

int main() {
    int failed = RunOn(false);
    failed |= RunOn(true);
    return failed;
}
