#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.f)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : _spriteTextures) SDL_DestroyTexture(cached.texture);
    for (auto& [id, texture] : _targetTextures) SDL_DestroyTexture(texture);
}

Vector2 SdlRenderer::PixelSize() const {
    if (!_targets.empty()) return {static_cast<float>(_targets.back()->Width()), static_cast<float>(_targets.back()->Height())};
    if (_outputSize.x > 0) return _outputSize;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Clear(Color color) {
    if (_targets.empty()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        _outputSize = {static_cast<float>(w), static_cast<float>(h)};
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

SDL_Texture* SdlRenderer::TextureFor(const TextureSource& source) {
    if (source.renderTexture) {
        auto it = _targetTextures.find(source.renderTexture->Id());
        if (it != _targetTextures.end()) return it->second;
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                                 source.renderTexture->Width(), source.renderTexture->Height());
        if (!texture) {
            Log::Error(std::string("Could not create a render texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A new render texture shows nothing until something draws into it.
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, texture);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderTarget(_renderer, previous);
        _targetTextures[source.renderTexture->Id()] = texture;
        return texture;
    }
    if (!source.sprite) return nullptr;
    const Sprite& sprite = *source.sprite;
    CachedTexture& cached = _spriteTextures[sprite.Id()];
    if (cached.texture && cached.version == sprite.Version()) return cached.texture;
    const auto& pixels = sprite.Pixels();
    if (pixels.empty()) return nullptr;
    int first = 0, last = 0;
    if (cached.texture && sprite.ChangedRowsSince(cached.version, first, last)) {
        SDL_Rect rows{0, first, sprite.Width(), last - first + 1};
        SDL_UpdateTexture(cached.texture, &rows, pixels.data() + static_cast<std::size_t>(first) * sprite.Width() * 4,
                          sprite.Width() * 4);
        cached.version = sprite.Version();
        return cached.texture;
    }
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           sprite.Width(), sprite.Height());
        if (!cached.texture) {
            Log::Error("Could not create a texture for " + sprite.Name() + ": " + SDL_GetError());
            _spriteTextures.erase(sprite.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(cached.texture, nullptr, pixels.data(), sprite.Width() * 4);
    cached.version = sprite.Version();
    return cached.texture;
}

void SdlRenderer::DrawMesh(const Mesh& mesh) {
    if (mesh.Empty()) return;
    SDL_Texture* texture = nullptr;
    if (!mesh.texture.IsNone()) {
        texture = TextureFor(mesh.texture);
        if (!texture) return;
    }
    float scale = UnitScale();
    float height = PixelSize().y;
    Vector2 offset = ViewOffset();
    _scratch.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        SDL_Vertex& out = _scratch[i];
        out.position = {(v.position.x + offset.x) * scale, height - (v.position.y + offset.y) * scale};
        out.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out.tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
    ++_drawCalls;
}

void SdlRenderer::ApplyClip() {
    if (!HasClip()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    Rect c = CurrentClip();
    Vector2 bottomLeft = ToPixels(c.Min()), topRight = ToPixels(c.Max());
    int x0 = static_cast<int>(std::lround(bottomLeft.x));
    int x1 = static_cast<int>(std::lround(topRight.x));
    int y0 = static_cast<int>(std::lround(topRight.y));
    int y1 = static_cast<int>(std::lround(bottomLeft.y));
    // SDL treats an empty clip rectangle as no clipping at all; clip to one pixel off screen instead.
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void SdlRenderer::BeginTarget(RenderTexture& target) {
    TextureSource source;
    source.renderTexture = &target;
    SDL_Texture* texture = TextureFor(source);
    if (!texture) return;
    _targets.push_back(&target);
    _savedScales.push_back(UnitScale());
    SDL_SetRenderTarget(_renderer, texture);
    ApplyClip();
}

void SdlRenderer::EndTarget() {
    if (_targets.empty()) return;
    _targets.pop_back();
    SetUnitScale(_savedScales.back());
    _savedScales.pop_back();
    SDL_Texture* texture = nullptr;
    if (!_targets.empty()) texture = _targetTextures[_targets.back()->Id()];
    SDL_SetRenderTarget(_renderer, texture);
    ApplyClip();
}

void SdlRenderer::ReleaseUnused() {
    for (std::uint64_t id : Sprite::TakeReleased()) {
        auto it = _spriteTextures.find(id);
        if (it == _spriteTextures.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        _spriteTextures.erase(it);
    }
    for (std::uint64_t id : RenderTexture::TakeReleased()) {
        auto it = _targetTextures.find(id);
        if (it == _targetTextures.end()) continue;
        SDL_DestroyTexture(it->second);
        _targetTextures.erase(it);
    }
}

}  // namespace engine
