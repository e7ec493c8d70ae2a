// Frame time of the interface drawn headless at 1125 x 2436: 300 alpha-blended images, and 40
// lines of rich text. The lower bound is a bare SDL loop that draws the very same triangles
// (recorded from one frame) with SDL_RenderGeometry on the same renderer, in the same run.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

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
#include "engine/ui/Text.h"

using namespace engine;
using bench::BareLoop;
using bench::Median;
using bench::Milliseconds;

namespace {
// The canvas frame, the recorder and the y flip in BareLoop all use this one size, so the recorded
// triangles land on the same pixels as the engine's.
constexpr int Width = 1125, Height = 2436;
// Each measurement runs 130 rounds and drops the first 10, which leaves 120 samples for each
// median.
constexpr int Frames = 120, WarmUp = 10;


// A white 64 x 64 picture whose alpha alone carries the shape: the buffer starts at 255 in every
// byte, and only the fourth byte of each pixel is rewritten.
std::shared_ptr<Sprite> Disc() {
    constexpr int n = 64;
    std::vector<std::uint8_t> px(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The half pixel measures from pixel centres, so x = 0 gives -31.5 and x = 63 gives
            // 31.5 and the disc is symmetric.
            float dx = x - n / 2.f + 0.5f, dy = y - n / 2.f + 0.5f;
            // The squared radius is 64 * 64 / 4 = 1024. A corner pixel has 31.5² * 2 = 1984.5 and
            // becomes transparent; the pixel at x = 31, y = 0 has 992.5 and stays opaque.
            px[(y * n + x) * 4 + 3] = dx * dx + dy * dy < n * n / 4.f ? 255 : 0;
        }
    return Sprite::FromPixels(n, n, std::move(px), "disc");
}

// Expects a Canvas on root and an SdlRenderer behind the display, since neither is checked. The
// scene has to stay still during the call: the bare loop repeats the triangles recorded once at
// the start.
void Report(const char* name, Display& display, Object& root) {
    auto& renderer = static_cast<SdlRenderer&>(display.GetRenderer());
    SDL_Renderer* sdl = renderer.Native();
    display.DrawFrame();  // decodes, lays out and uploads once
    bench::RecordingRenderer recorder(Width, Height);
    auto* canvas = root.GetComponent<ui::Canvas>();
    // The recorder gets the canvas's own scale because the same factor is passed to BareLoop
    // below, which multiplies the recorded positions by it to get pixels.
    recorder.SetUnitScale(canvas->ScaleFactor());
    CanvasDrawer::DrawCanvas(recorder, *canvas);
    std::size_t triangles = 0;
    for (const Mesh& m : recorder.meshes) triangles += m.indices.size() / 3;
    // Uploads its own textures to the same SDL renderer and destroys them when Report returns, so
    // the display has to outlive it.
    BareLoop bare(sdl, recorder.meshes, canvas->ScaleFactor(), Height);
    // Interleaved, so that the shared machine's load falls on both alike.
    std::vector<double> engineTimes, bareTimes;
    for (int i = 0; i < Frames + WarmUp; ++i) {
        // Milliseconds ends by reading a pixel back, so the engine's frame is finished before the
        // clock of the bare frame starts.
        double e = Milliseconds(sdl, [&] { display.DrawFrame(); });
        double b = Milliseconds(sdl, [&] { bare.DrawFrame(); });
        if (i < WarmUp) continue;
        engineTimes.push_back(e);
        bareTimes.push_back(b);
    }
    double engineMs = Median(engineTimes), bareMs = Median(bareTimes);
    std::printf("%-28s median %7.3f ms/frame   bare SDL loop %7.3f ms   ratio %5.2f   (%zu meshes, %zu triangles, %s)\n",
                name, engineMs, bareMs, engineMs / bareMs, recorder.meshes.size(), triangles,
                display.RendererName().c_str());
}
}  // namespace

// Measures both scenes on one display and returns 1 when no display could be made, otherwise 0.
// Each scene has its own block, so the first is destroyed before the second is built.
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
    // A new generator with a fixed seed in each call gives the OpenGL and the software run the
    // same positions, angles and colours.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);

    {
        Scene scene;
        Object* root = Object::CreateRect("Images");
        root->AddComponent<ui::Canvas>();
        auto disc = Disc();
        for (int i = 0; i < 300; ++i) {
            Object* o = Object::CreateRect("Image", root);
            o->Transform().SetAnchors({0, 0}, {0, 0});
            o->Transform().SetSizeDelta({180, 180});
            o->Transform().SetAnchoredPosition({unit(random) * Width, unit(random) * Height});
            o->Transform().SetLocalEulerAngles({0, 0, unit(random) * 360});
            auto* image = o->AddComponent<ui::Image>();
            // Even images share the one disc and odd ones have no sprite, so the frame mixes
            // textured and plain meshes.
            if (i % 2 == 0) image->SetSprite(disc);
            // Alpha runs from 0.3 to about 0.9, so no image is opaque and each one has to be
            // blended.
            image->SetColor(Color(unit(random), unit(random), unit(random), 0.3f + 0.6f * unit(random)));
        }
        Report("300 alpha-blended images", *display, *root);
    }
    {
        Scene scene;
        Object* root = Object::CreateRect("Texts");
        root->AddComponent<ui::Canvas>();
        for (int i = 0; i < 40; ++i) {
            Object* o = Object::CreateRect("Line", root);
            o->Transform().SetAnchors({0, 1}, {0, 1});
            o->Transform().SetSizeDelta({1100, 58});
            o->Transform().SetAnchoredPosition({562, -40.f - i * 60});
            auto* text = o->AddComponent<ui::Text>();
            text->SetFontSize(44);
            if (i % 4 == 0) text->SetMaterialName("Barlow Bold TMP Outline");
            text->SetColor(i % 4 == 0 ? Color::White() : Color::Black());
            text->SetText("Line " + std::to_string(i) + ": <color=\"red\">Zürich</color> <size=70%>São Paulo</size> <b>Genève</b> Ñandú");
        }
        Report("40 lines of rich text", *display, *root);
    }
    return 0;
}

int main() {
    // The OpenGL renderer is what headless runs use; the software one is the fallback.
    int failed = RunOn(false);
    // The software run takes place even when the first one failed, and the exit code is 1 if
    // either did.
    failed |= RunOn(true);
    return failed;
}
