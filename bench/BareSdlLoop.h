// What the drawing benchmarks share: a renderer that records one frame's meshes, and the bare SDL
// loop that draws those same triangles straight through SDL_RenderGeometry, the lower bound every
// frame time is compared with.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"
#include "engine/render/Renderer.h"

namespace bench {

// Keeps the meshes of one frame instead of drawing them.
class RecordingRenderer : public engine::Renderer {
public:
    RecordingRenderer(int width, int height) : _size{float(width), float(height)} {}
    engine::Vector2 PixelSize() const override { return _size; }
    void Clear(engine::Color) override {}
    void DrawMesh(const engine::Mesh& mesh) override { meshes.push_back(mesh); }
    void BeginTarget(engine::RenderTexture&) override {}
    void EndTarget() override {}
    std::vector<engine::Mesh> meshes;

protected:
    void ApplyClip() override {}

private:
    engine::Vector2 _size;
};

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Waits until the renderer has finished the frame (one pixel read back) so GPU time counts.
inline void Finish(SDL_Renderer* sdl) {
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

// A mesh's picture as an SDL texture, uploaded on first use and kept in the cache by sprite id.
inline SDL_Texture* UploadedTexture(SDL_Renderer* sdl, std::unordered_map<std::uint64_t, SDL_Texture*>& cache,
                                    const engine::Mesh& mesh) {
    const engine::Sprite* sprite = mesh.texture.sprite;
    if (!sprite) return nullptr;
    SDL_Texture*& t = cache[sprite->Id()];
    if (!t) {
        t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, sprite->Width(), sprite->Height());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_UpdateTexture(t, nullptr, sprite->Pixels().data(), sprite->Width() * 4);
    }
    return t;
}

// A mesh's vertices in pixels, y downwards, as SDL_RenderGeometry takes them.
inline std::vector<SDL_Vertex> SdlVertices(const engine::Mesh& mesh, float unitScale, int height) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const engine::Vertex& v : mesh.vertices)
        vertices.push_back({{v.position.x * unitScale, float(height) - v.position.y * unitScale},
                            {Uint8(v.color.r * 255), Uint8(v.color.g * 255), Uint8(v.color.b * 255), Uint8(v.color.a * 255)},
                            {v.uv.x, v.uv.y}});
    return vertices;
}

// The same triangles as the engine draws, uploaded once, drawn straight through SDL, through the
// same clip rectangle when the engine clips.
class BareLoop {
public:
    BareLoop(SDL_Renderer* sdl, const std::vector<engine::Mesh>& meshes, float unitScale, int height,
             std::optional<SDL_Rect> clip = std::nullopt)
        : _sdl(sdl), _clip(clip) {
        for (const engine::Mesh& mesh : meshes) {
            Batch batch{nullptr, {}, mesh.indices};
            batch.texture = UploadedTexture(sdl, _textures, mesh);
            batch.vertices = SdlVertices(mesh, unitScale, height);
            _batches.push_back(std::move(batch));
        }
    }
    ~BareLoop() {
        for (auto& [id, t] : _textures) SDL_DestroyTexture(t);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    void DrawFrame() {
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        if (_clip) SDL_RenderSetClipRect(_sdl, &*_clip);
        for (const Batch& b : _batches)
            SDL_RenderGeometry(_sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                               static_cast<int>(b.indices.size()));
        if (_clip) SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_RenderFlush(_sdl);
    }

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    SDL_Renderer* _sdl;
    std::optional<SDL_Rect> _clip;
    std::unordered_map<std::uint64_t, SDL_Texture*> _textures;
    std::vector<Batch> _batches;
};

// Milliseconds of one frame, the renderer's work included.
template <typename F>
double Milliseconds(SDL_Renderer* sdl, F&& frame) {
    auto start = std::chrono::steady_clock::now();
    frame();
    Finish(sdl);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
