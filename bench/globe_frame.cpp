// The world globe, one frame: a land mesh of about 150 000 triangles in 750 numbered regions, a
// water sphere of 30 000 triangles and 100 000 border points, seen whole at 1125 x 2436 while it
// spins. It prints (1) the CPU time the camera takes to transform, project, cull and build the
// frame's meshes, nothing drawn (warm, zoomed in, and right after a drawn frame, when the
// content has left the caches), and (2) the frame drawn headless on the offscreen OpenGL
// renderer against a bare SDL loop drawing the same projected triangles in the same run, with
// the same triangles sent through the engine's renderer alone in between. Given an edition's
// globe.bin, it measures that globe instead.
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BareSdlLoop.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Display.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/MeshRenderer3D.h"
#include "engine/render/PolylineRenderer3D.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using bench::BareLoop;
using bench::Median;
using bench::Milliseconds;

namespace {
constexpr int Width = 1125, Height = 2436;
constexpr int Frames = 120, WarmUp = 10;

Vector3 OnSphere(float latitude, float longitude) {
    float phi = latitude * math::Pi / 180, lambda = longitude * math::Pi / 180;
    return {std::cos(phi) * std::sin(lambda), std::sin(phi), -std::cos(phi) * std::cos(lambda)};
}

// Cells of latitude and longitude between ±85°, counter-clockwise seen from outside. With
// patchCells > 0 every patch of that many cells a side has vertices of its own and its own
// number, as the land's regions do; otherwise the grid shares its vertices.
std::shared_ptr<Mesh3D> Grid(int rows, int columns, int patchCells, int firstNumber, int numbers) {
    auto mesh = std::make_shared<Mesh3D>();
    auto vertex = [&](int r, int c, int number) {
        mesh->positions.push_back(OnSphere(-85 + 170.f * r / rows, -180 + 360.f * c / columns));
        mesh->paletteIndices.push_back(static_cast<std::uint8_t>(firstNumber + number % numbers));
        return static_cast<std::uint32_t>(mesh->positions.size() - 1);
    };
    auto cells = [&](int r0, int r1, int c0, int c1, int number) {
        std::uint32_t base = static_cast<std::uint32_t>(mesh->positions.size());
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) vertex(r, c, number);
        std::uint32_t stride = static_cast<std::uint32_t>(c1 - c0 + 1);
        for (int r = 0; r < r1 - r0; ++r)
            for (int c = 0; c < c1 - c0; ++c) {
                std::uint32_t bl = base + r * stride + c, br = bl + 1, tl = bl + stride, tr = tl + 1;
                for (std::uint32_t i : {bl, br, tr, bl, tr, tl}) mesh->indices.push_back(i);
            }
    };
    if (patchCells <= 0) {
        cells(0, rows, 0, columns, 0);
        for (std::size_t i = 0; i < mesh->positions.size(); ++i)
            mesh->paletteIndices[i] = static_cast<std::uint8_t>(firstNumber + (i % columns) * numbers / columns);
    } else {
        int number = 0;
        for (int r = 0; r < rows; r += patchCells)
            for (int c = 0; c < columns; c += patchCells)
                cells(r, std::min(rows, r + patchCells), c, std::min(columns, c + patchCells), number++);
    }
    mesh->Finish();
    return mesh;
}

// Region outlines as closed rings, spaced about as the world's borders and coasts are (0.1°, some
// 11 km): rings of 20° round, their centres spread evenly over the sphere, wavy and jagged by a
// few hundredths of a degree; normals outwards.
std::shared_ptr<Polylines3D> Borders(int rings, int pointsEach) {
    auto lines = std::make_shared<Polylines3D>();
    std::mt19937 random(7);
    const float golden = math::Pi * (3 - std::sqrt(5.f));
    const float ringRadius = 20 / (2 * math::Pi) * math::Pi / 180;  // radians of arc
    for (int k = 0; k < rings; ++k) {
        // The ring's centre c and two directions u, v across it.
        float y = 1 - 2 * (k + 0.5f) / rings, r = std::sqrt(1 - y * y);
        Vector3 c{r * std::cos(golden * k), y, r * std::sin(golden * k)};
        Vector3 u = Vector3::Cross(c, std::fabs(c.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}).Normalized();
        Vector3 v = Vector3::Cross(u, c);
        Polylines3D::Line line;
        line.paletteIndex = static_cast<std::uint8_t>(k % 12);
        line.first = static_cast<std::uint32_t>(lines->points.size());
        line.count = static_cast<std::uint32_t>(pointsEach);
        for (int i = 0; i < pointsEach; ++i) {
            float a = 2 * math::Pi * (i % (pointsEach - 1)) / (pointsEach - 1);
            float jag = i == 0 || i == pointsEach - 1 ? 0 : std::uniform_real_distribution<float>(-1, 1)(random);
            float radius = ringRadius + (0.15f * std::sin(5 * a + k) + 0.03f * jag) * math::Pi / 180;
            Vector3 p = (c * std::cos(radius) + (u * std::cos(a) + v * std::sin(a)) * std::sin(radius)).Normalized();
            lines->points.push_back(p);
            lines->normals.push_back(p);
        }
        lines->lines.push_back(line);
    }
    lines->Finish();
    return lines;
}

// The land, water and lines sections of a globe file (docs/globe-content.md), trusted as they are.
struct GlobeFile {
    std::shared_ptr<Mesh3D> land, water;
    std::shared_ptr<Polylines3D> lines;
};

bool ReadGlobe(const char* path, GlobeFile& globe) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto f32 = [&](std::size_t at) {
        float v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto point = [&](std::size_t at) { return Vector3{f32(at), f32(at + 4), f32(at + 8)}; };
    if (bytes.size() < 16 || std::memcmp(bytes.data(), "GQGLOBE1", 8) != 0) return false;
    for (std::uint32_t k = 0, count = u32(12); k < count; ++k) {
        std::size_t entry = 16 + 12 * k;
        std::string tag(bytes.data() + entry, 4);
        std::size_t at = u32(entry + 4);
        if (tag == "LAND" || tag == "WATR") {
            auto mesh = std::make_shared<Mesh3D>();
            std::uint32_t vertices = u32(at), triangles = u32(at + 4);
            at += 8;
            for (std::uint32_t i = 0; i < vertices; ++i, at += 12) mesh->positions.push_back(point(at));
            for (std::uint32_t i = 0; i < vertices; ++i) mesh->paletteIndices.push_back(static_cast<std::uint8_t>(bytes[at + i]));
            at += (vertices + 3) / 4 * 4;
            for (std::uint32_t i = 0; i < 3 * triangles; ++i, at += 4) mesh->indices.push_back(u32(at));
            mesh->Finish();
            (tag == "LAND" ? globe.land : globe.water) = mesh;
        } else if (tag == "LINE") {
            auto lines = std::make_shared<Polylines3D>();
            std::uint32_t count = u32(at), points = u32(at + 4);
            at += 8;
            for (std::uint32_t i = 0; i < count; ++i, at += 12)
                lines->lines.push_back({static_cast<std::uint8_t>(bytes[at]), u32(at + 4), u32(at + 8)});
            for (std::uint32_t i = 0; i < points; ++i, at += 12) lines->points.push_back(point(at));
            lines->normals = lines->points;
            lines->Finish();
            globe.lines = lines;
        }
    }
    return globe.land && globe.water;
}

// Counts what it is given and draws nothing.
class CountingRenderer : public Renderer {
public:
    Vector2 PixelSize() const override { return {float(Width), float(Height)}; }
    void Clear(Color) override {}
    void DrawMesh(const Mesh& mesh) override { triangles += mesh.indices.size() / 3; }
    void BeginTarget(RenderTexture&) override {}
    void EndTarget() override {}
    std::size_t triangles = 0;

protected:
    void ApplyClip() override {}
};

double MeshMilliseconds(const Camera& camera, Rect rect, std::size_t& triangles) {
    CountingRenderer counter;
    std::vector<double> times;
    for (int i = 0; i < Frames + WarmUp; ++i) {
        counter.triangles = 0;
        auto start = std::chrono::steady_clock::now();
        camera.Render(counter, rect);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i >= WarmUp) times.push_back(ms);
    }
    triangles = counter.triangles;
    return Median(times);
}
}  // namespace

int main(int argc, char** argv) {
    // With an edition's globe.bin as the argument, that globe instead of the synthetic one.
    GlobeFile file;
    if (argc > 1 && !ReadGlobe(argv[1], file)) {
        std::fprintf(stderr, "cannot read the land, water and lines of %s\n", argv[1]);
        return 1;
    }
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
    Scene scene;
    Object* canvasObject = Object::CreateRect("Canvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    Object* viewObject = Object::CreateRect("Globe view", canvasObject);
    viewObject->Transform().SetAnchors({0, 0}, {1, 1});
    viewObject->Transform().SetSizeDelta({0, 0});
    auto* view = viewObject->AddComponent<ui::CameraView>();

    // The globe spans the screen's width.
    Object* eye = Object::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    float tanHalf = std::tan(camera->fieldOfView * math::Pi / 360);
    float halfAngle = std::atan(tanHalf * Width / Height);
    eye->Transform().SetLocalPosition({0, 0, -1 / std::sin(halfAngle)});
    view->camera = camera;

    auto palette = std::make_shared<Palette>();
    for (int i = 0; i < 256; ++i) (*palette)[i] = Color::FromBytes(60 + i % 7 * 25, 120 + i % 5 * 25, 40 + i % 3 * 40);
    Object* globe = Object::Create("Globe");
    auto* water = Object::Create("Water", globe)->AddComponent<MeshRenderer3D>();
    water->mesh = file.water ? file.water : Grid(100, 150, 0, 0, 5);
    water->palette = palette;
    auto* land = Object::Create("Land", globe)->AddComponent<MeshRenderer3D>();
    land->mesh = file.land ? file.land : Grid(250, 300, 10, 5, 250);
    land->palette = palette;
    land->sortingOrder = 1;
    auto* borders = Object::Create("Borders", globe)->AddComponent<PolylineRenderer3D>();
    borders->lines = file.lines ? file.lines : Borders(500, 200);
    borders->palette.assign(12, Color(0.1f, 0.1f, 0.1f));
    borders->sortingOrder = 2;
    std::printf("globe: land %zu triangles, %zu vertices; water %zu triangles; borders %zu points\n",
                land->mesh->indices.size() / 3, land->mesh->positions.size(), water->mesh->indices.size() / 3,
                borders->lines->points.size());

    // (1) Building the meshes, each renderer alone and all together.
    Rect screen{0, 0, float(Width), float(Height)};
    globe->Transform().SetLocalEulerAngles({-20, 30, 0});
    struct Part {
        const char* name;
        Component* only;
    } parts[] = {{"land", land}, {"water", water}, {"borders", borders}, {"all", nullptr}};
    for (const Part& part : parts) {
        for (Component* c : std::initializer_list<Component*>{land, water, borders}) c->SetEnabled(!part.only || c == part.only);
        std::size_t triangles = 0;
        double ms = MeshMilliseconds(*camera, screen, triangles);
        std::printf("meshes, %-8s median %7.3f ms   (%zu triangles drawn)\n", part.name, ms, triangles);
    }

    // Zoomed in, as the location map shows a country: most clusters lie out of view.
    Vector3 far = eye->Transform().LocalPosition();
    eye->Transform().SetLocalPosition({0, 0, -1.6f});
    for (const Part& part : parts) {
        for (Component* c : std::initializer_list<Component*>{land, water, borders}) c->SetEnabled(!part.only || c == part.only);
        std::size_t triangles = 0;
        double ms = MeshMilliseconds(*camera, screen, triangles);
        std::printf("zoomed meshes, %-8s median %7.3f ms   (%zu triangles drawn)\n", part.name, ms, triangles);
    }
    eye->Transform().SetLocalPosition(far);

    // (2) Whole frames while the globe spins, against the bare loop drawing one frame's triangles.
    auto& renderer = static_cast<SdlRenderer&>(display->GetRenderer());
    SDL_Renderer* sdl = renderer.Native();
    scene.Update(1.f / 30);
    display->DrawFrame();
    bench::RecordingRenderer recorder(Width, Height);
    recorder.SetUnitScale(canvas->ScaleFactor());
    CanvasDrawer::DrawCanvas(recorder, *canvas);
    std::size_t triangles = 0;
    for (const Mesh& m : recorder.meshes) triangles += m.indices.size() / 3;
    // The camera view clips to its rectangle, the whole screen: the bare loop does so too.
    SDL_Rect clip{0, 0, Width, Height};
    BareLoop bare(sdl, recorder.meshes, canvas->ScaleFactor(), Height, clip);
    std::vector<double> engineTimes, bareTimes, recordedTimes, coldTimes;
    for (int i = 0; i < Frames + WarmUp; ++i) {
        double r = Milliseconds(sdl, [&] {
            renderer.Clear(Color::Black());
            renderer.PushClip(screen);
            for (const Mesh& m : recorder.meshes) renderer.DrawMesh(m);
            renderer.PopClip();
            SDL_RenderFlush(sdl);
        });
        if (i >= WarmUp) recordedTimes.push_back(r);
        // A slow spin keeps about the same half of the globe in view.
        globe->Transform().SetLocalEulerAngles({-20, 30 + 0.2f * (i % 10), 0});
        double e = Milliseconds(sdl, [&] {
            scene.Update(1.f / 30);
            display->DrawFrame();
            scene.EndFrame();
        });
        double b = Milliseconds(sdl, [&] { bare.DrawFrame(); });
        CountingRenderer counter;
        auto start = std::chrono::steady_clock::now();
        camera->Render(counter, screen);
        double m = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i < WarmUp) continue;
        engineTimes.push_back(e);
        bareTimes.push_back(b);
        coldTimes.push_back(m);
    }
    double engineMs = Median(engineTimes), bareMs = Median(bareTimes);
    std::printf("meshes, all, after a drawn frame   median %7.3f ms\n", Median(coldTimes));
    std::printf("the same triangles through the renderer alone   median %7.3f ms/frame\n", Median(recordedTimes));
    std::printf("globe frame   median %7.3f ms/frame   bare SDL loop %7.3f ms   ratio %5.2f   (%zu meshes, %zu triangles, %s)\n",
                engineMs, bareMs, engineMs / bareMs, recorder.meshes.size(), triangles, display->RendererName().c_str());
    return 0;
}
