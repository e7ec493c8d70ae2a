/*
 * Draws meshes through SDL, turning canvas units into target pixels and keeping one SDL texture
 * per sprite or render texture id. DrawMesh picks the resolution a picture needs, TextureFor finds
 * or uploads it, and the triangles then go to SDL_RenderGeometry. Replay repaints chosen
 * rectangles from a display list through that same path, and the frame texture can hold the result
 * between frames. Render targets nest on a stack, which also decides the size used for flipping y.
 * ReleaseUnused advances the counter by which textures age and drops those whose owners are gone.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// Rounds half up without a library call: this runs four times for every vertex of a frame.
Uint8 ToByte(float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); }

}  // namespace

// The software flag is read once here; DrawMesh uses it to decide whether triangles must be cut to
// the target first.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

namespace {
SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix8 = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b), mix8(a.color.a, b.color.a)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}
}  // namespace

// Cuts the triangles to the target one edge at a time, each pass feeding the next. It reads the
// pixel positions DrawMesh left in _scratch and leaves its result in _clipped and _clippedIndices,
// which are overwritten by the next call.
void SdlRenderer::ClipToTarget(const std::vector<int>& indices) {
    Vector2 size = PixelSize();
    _clipped.clear();
    _clippedIndices.clear();
    std::vector<SDL_Vertex> polygon, next;
    // Each edge of the target as (axis, bound, keep below).
    const struct { int axis; float bound; bool below; } edges[] = {
        {0, 0, false}, {0, size.x, true}, {1, 0, false}, {1, size.y, true}};
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        polygon = {_scratch[indices[t]], _scratch[indices[t + 1]], _scratch[indices[t + 2]]};
        for (const auto& edge : edges) {
            next.clear();
            auto coord = [&](const SDL_Vertex& v) { return edge.axis == 0 ? v.position.x : v.position.y; };
            auto inside = [&](const SDL_Vertex& v) { return edge.below ? coord(v) <= edge.bound : coord(v) >= edge.bound; };
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const SDL_Vertex& a = polygon[i];
                const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
                if (inside(a)) next.push_back(a);
                // A side that crosses the edge gains a corner exactly on it: from x = -10 to x =
                // 30 with the bound 0, t is 10 / 40 = 0.25. The two coordinates differ whenever
                // this runs, so the division is never by zero.
                if (inside(a) != inside(b)) next.push_back(Mix(a, b, (edge.bound - coord(a)) / (coord(b) - coord(a))));
            }
            polygon.swap(next);
            if (polygon.empty()) break;
        }
        if (polygon.size() < 3) continue;
        int base = static_cast<int>(_clipped.size());
        _clipped.insert(_clipped.end(), polygon.begin(), polygon.end());
        // The cut polygon stays convex, so a fan from its first corner covers it: five corners
        // give (0,1,2), (0,2,3) and (0,3,4).
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
            _clippedIndices.push_back(base);
            _clippedIndices.push_back(base + i);
            _clippedIndices.push_back(base + i + 1);
        }
    }
}

// The SDL renderer is not destroyed here and must outlive this object, because SDL frees a
// renderer's textures along with it.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : _spriteTextures) SDL_DestroyTexture(cached.texture);
    for (auto& [id, texture] : _targetTextures) SDL_DestroyTexture(texture);
    if (_frameTexture) SDL_DestroyTexture(_frameTexture);
}

// Sends drawing into a texture as large as the output, recreated only when that size changes. On
// false, _inFrameTexture is not set by this call, and EndFrameTexture does nothing unless it was
// set before.
bool SdlRenderer::BeginFrameTexture() {
    int w = 0, h = 0;
    // The target is reset before measuring, since SDL reports the size of the current target while
    // one is set.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (w <= 0 || h <= 0) return false;
    if (_frameTexture && (w != _frameWidth || h != _frameHeight)) {
        SDL_DestroyTexture(_frameTexture);
        _frameTexture = nullptr;
    }
    if (!_frameTexture) {
        _frameTexture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!_frameTexture) return false;
        // Without blending, the final copy replaces what the output held, whatever alpha the frame
        // has.
        SDL_SetTextureBlendMode(_frameTexture, SDL_BLENDMODE_NONE);
        _frameWidth = w, _frameHeight = h;
    }
    if (SDL_SetRenderTarget(_renderer, _frameTexture) != 0) return false;
    _outputSize = {static_cast<float>(w), static_cast<float>(h)};
    _inFrameTexture = true;
    return true;
}

// Copies the frame to the output. The texture is kept, so its pixels are still there for a later
// frame that repaints only parts of it.
void SdlRenderer::EndFrameTexture() {
    if (!_inFrameTexture) return;
    _inFrameTexture = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    // A clip left on the output would cut the copy short.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _frameTexture, nullptr, nullptr);
}

void SdlRenderer::DecodeTogether(const DisplayList& list, const std::vector<PixelRect>& rects) {
    // Pictures this frame shows for the first time (or larger) are decoded by the workers side by
    // side; drawing then takes each as it comes instead of decoding them one after the other.
    std::vector<std::pair<const Sprite*, int>> wanted;
    for (const DisplayItem& item : list.items) {
        const Sprite* sprite = item.mesh.texture.sprite;
        if (!sprite || !sprite->IsPng() || sprite->DecodingAhead()) continue;
        if (std::none_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return item.bounds.Overlaps(r); })) continue;
        // A picture already held is sharpened in the background in a window: nothing to do here,
        // which is every picture of nearly every frame.
        auto cached = _spriteTextures.find(sprite->Id());
        // Held means a texture made from the sprite's present version; one from an older version
        // has to be uploaded again and counts as missing.
        bool held = cached != _spriteTextures.end() && cached->second.texture && cached->second.version == sprite->Version();
        if (held && _sharpenInBackground) continue;
        float pixelsPerTexel = item.mesh.PixelsPerTexel(item.unitScale, sprite->Width(), sprite->Height());
        if (!(pixelsPerTexel > 0)) continue;
        int level = picture::LevelFor(pixelsPerTexel);
        // Lower levels are sharper: a texture at level 1 serves a request for level 2, but a
        // request for level 0 needs a new decode.
        if ((held && cached->second.level <= level) || sprite->ReadyAtLevel(level)) continue;
        wanted.emplace_back(sprite, level);
    }
    // A single picture gains nothing from working side by side, so it is left to TextureFor when
    // it is drawn.
    if (wanted.size() < 2) return;
    for (const auto& [sprite, level] : wanted) sprite->DecodeAhead(level);
}

// Repaints only the given rectangles: each is filled with the background, then every item touching
// it is drawn in list order, clipped to it. An item that spans two rectangles is therefore drawn
// twice, once for each.
void SdlRenderer::Replay(const DisplayList& list, const std::vector<PixelRect>& rects, Color background) {
    float savedScale = UnitScale();
    Vector2 savedOffset = ViewOffset();
    DecodeTogether(list, rects);
    for (const PixelRect& rect : rects) {
        SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
        SDL_RenderSetClipRect(_renderer, &area);
        // The fill must replace old pixels; blending a translucent background would let the
        // previous frame show through.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), ToByte(background.a));
        SDL_RenderFillRect(_renderer, &area);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        for (const DisplayItem& item : list.items) {
            if (!item.bounds.Overlaps(rect)) continue;
            PixelRect clip = item.clipped ? item.clip.Intersect(rect) : rect;
            if (clip.Empty()) continue;
            SDL_Rect c{clip.x, clip.y, clip.w, clip.h};
            SDL_RenderSetClipRect(_renderer, &c);
            // Each item carries the scale and offset it was recorded with, and DrawMesh reads both
            // from the renderer, so they are set before the call.
            SetUnitScale(item.unitScale);
            SetViewOffset(item.viewOffset);
            DrawMesh(item.mesh);
        }
    }
    SetUnitScale(savedScale);
    SetViewOffset(savedOffset);
    // Comes after scale and offset are restored, because the clip is converted to pixels with
    // them.
    ApplyClip();
}

// The innermost render target wins, then the size remembered by Clear or BeginFrameTexture; SDL is
// asked only before either has set one.
Vector2 SdlRenderer::PixelSize() const {
    if (!_targets.empty()) return {static_cast<float>(_targets.back()->Width()), static_cast<float>(_targets.back()->Height())};
    if (_outputSize.x > 0) return _outputSize;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The output is measured again only outside render targets, so clearing a render texture leaves
// the remembered size alone. The clip is lifted for the clear and put back from the stack
// afterwards.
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

// Returns the texture for a source, creating or refreshing it as needed, or null when there is
// nothing to draw with. The level counts halvings, applies only to sprites that can be decoded
// again, and is ignored for render textures.
SDL_Texture* SdlRenderer::TextureFor(const TextureSource& source, int level) {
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
        // Clearing needs the new texture as target. The previous one is put back because this can
        // run in the middle of DrawMesh, while something else is being drawn into.
        SDL_SetRenderTarget(_renderer, texture);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderTarget(_renderer, previous);
        _targetTextures[source.renderTexture->Id()] = texture;
        return texture;
    }
    if (!source.sprite) return nullptr;
    const Sprite& sprite = *source.sprite;
    // This adds an entry even when no pixels turn up later, so an entry may hold a null texture;
    // the code that reads entries tests for that.
    CachedTexture& cached = _spriteTextures[sprite.Id()];
    cached.lastShown = _draws;
    cached.sprite = &sprite;
    bool fromFile = sprite.CanDecodeAgain();
    if (!fromFile) level = 0;
    bool current = cached.texture && cached.version == sprite.Version();
    // A texture at least as sharp as asked is reused, so a picture that shrinks on screen causes
    // no new upload.
    if (current && cached.level <= level) return cached.texture;
    if (current && fromFile && sprite.IsPng() && !sprite.ReadyAtLevel(level)) {
        if (_sharpenInBackground) {
            // Shown larger than its texture: drawn from it until the sharper copy comes.
            sprite.DecodeAhead(level);
            // If no decode is under way after the request, control falls through and the picture
            // is decoded right here.
            if (sprite.DecodingAhead()) {
                auto [it, added] = _sharpening.try_emplace(sprite.Id(), Sharpening{&sprite, level});
                // Several meshes may show one sprite at different sizes; the smallest level asked
                // for, the sharpest, is the one waited for.
                if (!added) it->second.level = std::min(it->second.level, level);
                return cached.texture;
            }
        }
    }
    Sprite::View pixels;
    if (fromFile) {
        pixels = sprite.PixelsAtLevel(level);
    } else if (const auto& whole = sprite.Pixels(); !whole.empty()) {
        pixels = {whole.data(), sprite.Width(), sprite.Height()};
    }
    if (!pixels.rgba) return nullptr;
    int width = pixels.width, height = pixels.height;
    if (cached.texture && (cached.width != width || cached.height != height)) {
        SDL_DestroyTexture(cached.texture);  // resized, or shown at another resolution
        cached.texture = nullptr;
    }
    int first = 0, last = 0;
    // When the sprite can name the rows changed since the uploaded version, only those are sent:
    // rows 10 to 14 make a strip 5 high, starting 10 * width * 4 bytes into the pixels.
    if (cached.texture && !fromFile && sprite.ChangedRowsSince(cached.version, first, last)) {
        SDL_Rect rows{0, first, width, last - first + 1};
        SDL_UpdateTexture(cached.texture, &rows, pixels.rgba + static_cast<std::size_t>(first) * width * 4, width * 4);
        cached.version = sprite.Version();
        return cached.texture;
    }
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!cached.texture) {
            Log::Error("Could not create a texture for " + sprite.Name() + ": " + SDL_GetError());
            // The entry goes too, so no half-made one is left; cached is dangling after this and
            // must not be used.
            _spriteTextures.erase(sprite.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        cached.width = width;
        cached.height = height;
    }
    SDL_UpdateTexture(cached.texture, nullptr, pixels.rgba, width * 4);
    cached.version = sprite.Version();
    cached.level = level;
    cached.fromFile = fromFile;
    // The texture holds the picture now; one that can be decoded or painted again is, at whatever
    // size it is next asked for.
    if (fromFile) sprite.ReleasePixels();
    sprite.NoteUploaded(level);
    return cached.texture;
}

// Marks the sprites of a list as shown without drawing them, so that textures still visible in an
// unchanged frame do not age in ReleaseUnused.
void SdlRenderer::NoteShown(const DisplayList& list) {
    for (const DisplayItem& item : list.items) {
        if (!item.mesh.texture.sprite) continue;
        auto it = _spriteTextures.find(item.mesh.texture.sprite->Id());
        if (it != _spriteTextures.end()) it->second.lastShown = _draws;
    }
}

// Counts sprite textures at 4 bytes a pixel; render targets and the frame texture are not
// included.
std::size_t SdlRenderer::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, cached] : _spriteTextures) bytes += static_cast<std::size_t>(cached.width) * cached.height * 4;
    return bytes;
}

namespace {
// How many times a picture from a file can be halved and still give every pixel the mesh covers
// at least one texel of its own.
int LevelFor(const Sprite& sprite, const Mesh& mesh, float unitScale) {
    // Pictures that cannot be decoded again exist at full size only.
    if (!sprite.CanDecodeAgain()) return 0;
    return picture::LevelFor(mesh.PixelsPerTexel(unitScale, sprite.Width(), sprite.Height()));
}
}  // namespace

// Converts all vertices to pixels in _scratch, finds the texture, drops triangles with far points
// and submits the rest. The far test must follow the conversion, as it works on pixel positions.
void SdlRenderer::DrawMesh(const Mesh& mesh) {
    if (mesh.Empty()) return;
    float scale = UnitScale();
    float height = PixelSize().y;
    Vector2 offset = ViewOffset();
    // SDL's rasterisers overflow on far-away points; such triangles are dropped.
    constexpr float Far = 1 << 16;
    bool anyFar = false;
    _scratch.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        SDL_Vertex& out = _scratch[i];
        // SDL's y runs downwards: on a target 720 high at scale 2 with no offset, y = 100 lands at
        // 720 - 200 = 520.
        out.position = {(v.position.x + offset.x) * scale, height - (v.position.y + offset.y) * scale};
        out.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out.tex_coord = {v.uv.x, v.uv.y};
        // Written as a negated test so that a NaN position also counts as far; a plain >= would
        // let it pass.
        if (!(std::fabs(out.position.x) < Far && std::fabs(out.position.y) < Far)) anyFar = true;
    }
    SDL_Texture* texture = nullptr;
    if (!mesh.texture.IsNone()) {
        texture = TextureFor(mesh.texture, mesh.texture.sprite ? LevelFor(*mesh.texture.sprite, mesh, scale) : 0);
        // A textured mesh without its texture is skipped, since SDL would take null as plain
        // colour and fill the shape.
        if (!texture) return;
    }
    const std::vector<int>* indices = &mesh.indices;
    std::vector<int> near;
    if (anyFar) {
        auto farAway = [&](int i) {
            const SDL_FPoint& p = _scratch[static_cast<std::size_t>(i)].position;
            return !(std::fabs(p.x) < Far && std::fabs(p.y) < Far);
        };
        // Only the index list is filtered. The vertices stay where they are, so the surviving
        // indices remain valid.
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            if (!farAway(mesh.indices[t]) && !farAway(mesh.indices[t + 1]) && !farAway(mesh.indices[t + 2]))
                near.insert(near.end(), mesh.indices.begin() + static_cast<long>(t), mesh.indices.begin() + static_cast<long>(t) + 3);
        if (near.empty()) return;
        indices = &near;
    }
    if (_software) {
        Vector2 size = PixelSize();
        bool outside = false;
        for (const SDL_Vertex& v : _scratch)
            if (v.position.x < 0 || v.position.y < 0 || v.position.x > size.x || v.position.y > size.y) outside = true;
        // The cut is made only when some vertex lies beyond the target, so meshes wholly inside go
        // straight to SDL.
        if (outside) {
            ClipToTarget(*indices);
            if (!_clippedIndices.empty())
                SDL_RenderGeometry(_renderer, texture, _clipped.data(), static_cast<int>(_clipped.size()),
                                   _clippedIndices.data(), static_cast<int>(_clippedIndices.size()));
            ++_drawCalls;
            return;
        }
    }
    SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()), indices->data(),
                       static_cast<int>(indices->size()));
    ++_drawCalls;
}

// Converts the top clip to whole pixels. With height 100 and scale 2, a clip from y = 10 to y = 30
// becomes rows 40 to 80, the canvas top giving the smaller pixel y.
void SdlRenderer::ApplyClip() {
    if (!HasClip()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    Rect c = CurrentClip();
    Vector2 bottomLeft = ToPixels(c.Min()), topRight = ToPixels(c.Max());
    // Edges are rounded rather than the width, so two clips that share an edge meet on the same
    // pixel without a gap.
    int x0 = static_cast<int>(std::lround(bottomLeft.x));
    int x1 = static_cast<int>(std::lround(topRight.x));
    int y0 = static_cast<int>(std::lround(topRight.y));
    int y1 = static_cast<int>(std::lround(bottomLeft.y));
    // SDL treats an empty clip rectangle as no clipping at all; clip to one pixel off screen instead.
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &rect);
}

// The target is pushed before ApplyClip because the conversion to pixels depends on the height of
// the new target.
void SdlRenderer::BeginTarget(RenderTexture& target) {
    TextureSource source;
    source.renderTexture = &target;
    SDL_Texture* texture = TextureFor(source);
    if (!texture) return;
    _targets.push_back(&target);
    target.MarkDrawn();
    _savedScales.push_back(UnitScale());
    SDL_SetRenderTarget(_renderer, texture);
    ApplyClip();
}

void SdlRenderer::EndTarget() {
    if (_targets.empty()) return;
    _targets.pop_back();
    SetUnitScale(_savedScales.back());
    _savedScales.pop_back();
    // Leaving the outermost target returns to the frame texture if one is in use, otherwise to the
    // output; an inner one returns to the target around it.
    SDL_Texture* texture = _inFrameTexture ? _frameTexture : nullptr;
    if (!_targets.empty()) texture = _targetTextures[_targets.back()->Id()];
    SDL_SetRenderTarget(_renderer, texture);
    ApplyClip();
}

// Ages and frees textures. Ids of released sprites are handled first, because the loops below
// follow the sprite pointers stored in the remaining entries.
void SdlRenderer::ReleaseUnused() {
    ++_draws;
    for (std::uint64_t id : Sprite::TakeReleased()) {
        _sharpening.erase(id);
        auto it = _spriteTextures.find(id);
        if (it == _spriteTextures.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        _spriteTextures.erase(it);
    }
    for (auto it = _spriteTextures.begin(); it != _spriteTextures.end();) {
        CachedTexture& c = it->second;
        bool large = static_cast<std::size_t>(c.width) * c.height * 4 >= UnshownBytes;
        // Only large textures that can be decoded again are dropped for going unshown. One being
        // sharpened stays, as it is what gets drawn until the sharper copy arrives.
        if (c.texture && c.fromFile && large && _draws - c.lastShown > UnshownDraws && !_sharpening.count(it->first)) {
            SDL_DestroyTexture(c.texture);
            c.sprite->NoteUploaded(-1);
            it = _spriteTextures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _sharpening.begin(); it != _sharpening.end();) {
        const Sprite& sprite = *it->second.sprite;
        // An entry waits only while its decode is running and the wanted level is not ready;
        // either change ends the wait.
        if (sprite.DecodingAhead() && !sprite.ReadyAtLevel(it->second.level)) {
            ++it;
            continue;
        }
        // Come (or given up: the next frame that shows it decodes it itself).
        sprite.MarkSharper();
        it = _sharpening.erase(it);
    }
    for (std::uint64_t id : RenderTexture::TakeReleased()) {
        auto it = _targetTextures.find(id);
        if (it == _targetTextures.end()) continue;
        SDL_DestroyTexture(it->second);
        _targetTextures.erase(it);
    }
}

}  // namespace engine
