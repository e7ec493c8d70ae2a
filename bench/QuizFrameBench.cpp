// Frame time of the busiest moment of a multiple-choice question, headless at 1125 x 2436: the
// United States edition, a six-option question whose options are animating in (scaled, turned and
// faded in one after the other) over the quiz menu, the background and the frame. Each sample is a
// whole frame: the scene's update with every routine, then the drawing. The lower bound is a bare
// SDL loop that draws the very same triangles (recorded from one such frame) with
// SDL_RenderGeometry on the same renderer, in the same run, interleaved with the game's frames.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasDrawer.h"
#include "BareSdlLoop.h"
#include "engine/render/Display.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "platform/PreferenceStore.h"
#include "quiz/MultipleChoiceOption.h"
#include "quiz/MultipleChoiceQuiz.h"
#include "quiz/Question.h"
#include "scene/SceneBuilder.h"

using namespace engine;
using bench::BareLoop;
using bench::Median;
using bench::Milliseconds;

namespace {
constexpr int Width = 1125, Height = 2436;
constexpr float FrameSeconds = 1.f / 30.f;
constexpr int Repeats = 21, FramesPerRepeat = 6;


void Update(Scene& scene) {
    Input::NewFrame(FrameSeconds);
    scene.Update(FrameSeconds);
    scene.EndFrame();
}

}  // namespace

int main() {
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
    // A player who answered the consent question before, so the start leads to the start menu.
    store->SetInt("showPersonalAds", 1);
    platform::PreferenceStore::SetCurrent(store.get());
    auto& sdlRenderer = static_cast<SdlRenderer&>(display->GetRenderer());
    SDL_Renderer* sdl = sdlRenderer.Native();

    {
        Scene scene;
        SceneSettings settings;
        settings.edition = std::string(GEOQUIZ_SOURCE_DIR) + "/editions/usa";
        // Name and capital answers come six at a time.
        settings.play = "mc:capitalName:1";
        BuildScene(settings);
        MultipleChoiceQuiz* quiz = nullptr;
        for (int i = 0; i < 600 && !(quiz && quiz->IsAwaitingAnswer()); ++i) {
            Update(scene);
            if (GameController::Instance) quiz = dynamic_cast<MultipleChoiceQuiz*>(GameController::Instance->MultipleChoiceQuiz());
        }
        if (!quiz || !quiz->IsAwaitingAnswer() || quiz->ActiveOptions().size() != 6) {
            std::fprintf(stderr, "the six-option question did not come up\n");
            return 1;
        }
        display->DrawFrame();  // decodes, lays out and uploads once

        std::vector<double> frameTimes, bareTimes;
        std::unique_ptr<BareLoop> bare;
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            // The same question shown again: the box slides in and the options come in one by one.
            RoutineHandle shown = quiz->StartRoutine(quiz->DisplayQuestion(*quiz->Question()));
            // Past the pause and the staggered entries: all six are in, the later ones still scale, turn and fade.
            for (int i = 0; i < 15; ++i) Update(scene);
            if (!bare) {
                bench::RecordingRenderer recorder(Width, Height);
                float scale = 1;
                for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) {
                    scale = canvas->ScaleFactor();
                    recorder.SetUnitScale(scale);
                    CanvasDrawer::DrawCanvas(recorder, *canvas);
                }
                bare = std::make_unique<BareLoop>(sdl, recorder.meshes, scale, Height);
                std::size_t triangles = 0;
                for (const Mesh& m : recorder.meshes) triangles += m.indices.size() / 3;
                std::printf("busiest frame of a six-option question: %zu meshes, %zu triangles (%s)\n",
                            recorder.meshes.size(), triangles, display->RendererName().c_str());
            }
            int animating = 0;
            for (MultipleChoiceOption* option : quiz->ActiveOptions())
                if (option->GetObject().ActiveInHierarchy()) ++animating;
            for (int i = 0; i < FramesPerRepeat; ++i) {
                frameTimes.push_back(Milliseconds(sdl, [&] {
                    Input::NewFrame(FrameSeconds);
                    scene.Update(FrameSeconds);
                    display->DrawFrame();
                    scene.EndFrame();
                }));
                bareTimes.push_back(Milliseconds(sdl, [&] { bare->DrawFrame(); }));
            }
            if (repeat == 0) std::printf("options on screen when sampling starts: %d of 6\n", animating);
            while (shown.IsRunning()) Update(scene);
        }
        // The first repeat warms caches and the driver; it is left out.
        frameTimes.erase(frameTimes.begin(), frameTimes.begin() + FramesPerRepeat);
        bareTimes.erase(bareTimes.begin(), bareTimes.begin() + FramesPerRepeat);
        double frameMs = Median(frameTimes), bareMs = Median(bareTimes);
        std::printf("six options animating in        median %7.3f ms/frame   bare SDL loop %7.3f ms   ratio %5.2f   (%zu frames)\n",
                    frameMs, bareMs, frameMs / bareMs, frameTimes.size());
        bare.reset();
    }
    platform::PreferenceStore::SetCurrent(nullptr);
    return 0;
}
