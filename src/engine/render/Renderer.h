// The drawing interface every graphic calls: textured triangles with per-vertex colour, in the
// units of the canvas (origin bottom-left, y up), with a stack of clip rectangles for masks and
// a stack of alpha multipliers for faded sub-trees. One back end draws with SDL (SdlRenderer).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Sprite;
class RenderTexture;

struct Vertex {
    Vector2 position;  // canvas units
    Color color;
    Vector2 uv;        // 0..1, v downwards from the top of the picture
};

// What a triangle list is textured with: nothing (plain colour), a sprite or a render texture.
struct TextureSource {
    const Sprite* sprite = nullptr;
    const RenderTexture* renderTexture = nullptr;
    bool IsNone() const { return !sprite && !renderTexture; }
    bool operator==(const TextureSource&) const = default;
};

// A batch of triangles with one texture; indices into vertices, three per triangle.
struct Mesh {
    TextureSource texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Adds a quad (corners bottom-left, top-left, top-right, bottom-right) with a uv rectangle
    // whose origin is the picture's bottom-left, as sprite coordinates usually are.
    void AddQuad(const Vector2 (&corners)[4], Rect uv, Color color);
    void AddQuad(const Vector2 (&corners)[4], Rect uv, const Color (&colors)[4]);
    bool Empty() const { return indices.empty(); }
    // Screen pixels per texel of a picture of that size drawn by the mesh at that many pixels per
    // unit: the larger of the two directions; 0 when the mesh covers no texels.
    float PixelsPerTexel(float unitScale, int pictureWidth, int pictureHeight) const;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the current target in pixels.
    virtual Vector2 PixelSize() const = 0;
    // Pixels per canvas unit; set by whoever draws a canvas.
    float UnitScale() const { return _unitScale; }
    void SetUnitScale(float pixelsPerUnit) { _unitScale = pixelsPerUnit; }
    // Added to every position before scaling: moves the view over the canvas (render textures).
    Vector2 ViewOffset() const { return _viewOffset; }
    void SetViewOffset(Vector2 offset) { _viewOffset = offset; }

    virtual void Clear(Color color) = 0;
    virtual void DrawMesh(const Mesh& mesh) = 0;

    // Clipping to an axis-aligned rectangle in canvas units; nested clips intersect.
    void PushClip(Rect worldRect);
    void PopClip();
    bool HasClip() const { return !_clips.empty(); }
    Rect CurrentClip() const { return _clips.empty() ? Rect{} : _clips.back(); }
    // True when the current clip hides every vertex of the mesh, so drawing it can be skipped.
    bool IsClippedAway(const Mesh& mesh) const;

    // Alpha of the sub-tree being drawn (canvas groups); graphics multiply their colours by it.
    void PushAlpha(float alpha) { _alphas.push_back(Alpha() * alpha); }
    void PopAlpha() { if (!_alphas.empty()) _alphas.pop_back(); }
    float Alpha() const { return _alphas.empty() ? 1.f : _alphas.back(); }

    // Draws into a render texture until EndTarget; null draws to the screen again.
    virtual void BeginTarget(RenderTexture& target) = 0;
    virtual void EndTarget() = 0;

    // Converts canvas units to pixels of the current target (y down from the top).
    Vector2 ToPixels(Vector2 world) const {
        return {(world.x + _viewOffset.x) * _unitScale, PixelSize().y - (world.y + _viewOffset.y) * _unitScale};
    }

protected:
    virtual void ApplyClip() = 0;

private:
    float _unitScale = 1;
    Vector2 _viewOffset;
    std::vector<Rect> _clips;
    std::vector<float> _alphas;
};

}  // namespace engine
