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
#include "BareSdlLoop.h"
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
using bench::BareLoop;
using bench::Median;
using bench::Milliseconds;

namespace {
constexpr int Width = 1125, Height = 2436;
// The warm-up rounds move the map too, so the first counted frame is drawn at an angle of 1 radian
// and not at the start of the circle.
constexpr int Frames = 120, WarmUp = 10;


// Builds the map from scratch for one renderer and returns 1 when there is no display or the
// edition has content errors. The display and the store are declared outside the inner block, so
// they outlive the scene, the core and the bare loop.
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
    // The references are shared by the whole process and main calls RunOn twice, so each run
    // resets them before filling in its own objects.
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
        // The mask and the map's parent are stored before the edition is loaded and the map
        // instantiated; the controller is read back from the same references afterwards.
        refs.mapMask = mask;
        refs.q_Locations_Map = Object::CreateRect("q_Locations_Map", mask);

        CoreServices core;
        ContentErrors errors = core.Load(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "editions/usa");
        // Runs only if the load left no errors, and adds its own to the same list, so the single
        // check below covers both steps.
        if (errors.Empty()) MapInstances::InstantiateMap(*core.regionsGenerator->map_Template, errors);
        if (!errors.Empty()) {
            std::fprintf(stderr, "%s\n", errors.Report().c_str());
            return 1;
        }
        auto* map = dynamic_cast<FlatMapController*>(refs.locationsMapController);
        map->Show();
        // Gives every region the inactive look first. Texas is in this dictionary too, so its
        // yellow has to come after the loop or it would be painted over.
        for (auto& [code, region] : core.regionsGenerator->regionsDict)
            map->ChangeRegionAppearance(region, refs.inactiveRegionAppearance, false);
        map->ChangeRegionAppearance(core.regionsGenerator->regionsDict.at("TX"), refs.yellowRegionAppearance, false);
        map->ZoomInstant(ZoomParameters({0, 0, 0}, 2, true));
        scene.Update(1.f / 30);

        auto& renderer = static_cast<SdlRenderer&>(display->GetRenderer());
        SDL_Renderer* sdl = renderer.Native();
        display->DrawFrame();
        bench::RecordingRenderer recorder(Width, Height);
        recorder.SetUnitScale(canvas->ScaleFactor());
        // Recorded once, before the panning starts. The bare loop therefore repeats the triangles
        // of this one position while the engine's map moves on.
        CanvasDrawer::DrawCanvas(recorder, *canvas);
        std::size_t triangles = 0;
        for (const Mesh& m : recorder.meshes) triangles += m.indices.size() / 3;
        // As used below, corner 0 is the lower left, 1 the upper left and 2 the upper right, with
        // y pointing up.
        auto corners = mask->Transform().WorldCorners();
        float unit = canvas->ScaleFactor();
        // Corner 1 gives the left and top edges. SDL counts y from the top, so the top edge is
        // subtracted from the height: a corner at 1500 pixels becomes 2436 - 1500 = 936. Width and
        // height are the differences between the opposite corners 2 and 0.
        SDL_Rect clip{int(corners[1].x * unit), int(Height - corners[1].y * unit), int((corners[2].x - corners[0].x) * unit),
                      int((corners[2].y - corners[0].y) * unit)};
        // The recorder ignores clipping, so the rectangle is passed separately. Without it the
        // bare loop would also fill the parts of the map outside the mask, and the bound would
        // come out too high.
        BareLoop bare(sdl, recorder.meshes, unit, Height, clip);

        std::vector<double> engineTimes, bareTimes;
        for (int i = 0; i < Frames + WarmUp; ++i) {
            // Panning: a slow circle inside the pan limit.
            float angle = i * 0.1f;
            // An ellipse of 60 by 40 units: round 0 is at (60, 0) and round 10 at about (32, 34).
            // A full turn takes about 63 rounds, so the 130 rounds go round twice. The move itself
            // is made before the clock starts, but the update and drawing it causes are timed.
            map->Transform().SetLocalPosition({60 * std::cos(angle), 40 * std::sin(angle), 0});
            // The engine's time includes the scene's update and the end of the frame, while the
            // bare frame only draws, so the ratio covers more than drawing.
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
    // The store is freed when this function returns, so the shared pointer to it is cleared first.
    platform::PreferenceStore::SetCurrent(nullptr);
    return 0;
}
}  // namespace

int main() {
    int failed = RunOn(false);
    // Both renderers are tried whatever the first result, and a failure of either makes the exit
    // code 1.
    failed |= RunOn(true);
    return failed;
}
