/*
 * Builds quads for triangle batches, measures how densely a batch samples its picture, and keeps
 * the stack of clip rectangles that back ends obey. Each clip is stored already intersected with
 * the one below it, so the top entry alone describes what may show. Pushing and popping both end
 * in ApplyClip, which lets the back end follow the stack at once.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Mesh::AddQuad(const Vector2 (&corners)[4], Rect uv, Color color) {
    const Color colors[4] = {color, color, color, color};
    AddQuad(corners, uv, colors);
}

void Mesh::AddQuad(const Vector2 (&corners)[4], Rect uv, const Color (&colors)[4]) {
    int base = static_cast<int>(vertices.size());
    // Texture rows run top to bottom, so v flips.
    const Vector2 uvs[4] = {{uv.x, 1 - uv.y}, {uv.x, 1 - (uv.y + uv.height)},
                            {uv.x + uv.width, 1 - (uv.y + uv.height)}, {uv.x + uv.width, 1 - uv.y}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], colors[i], uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

// Clips {0,0,10,10} and {6,6,10,10} leave {6,6,4,4}. Rectangles that do not meet give a size of 0,
// never a negative one.
void Renderer::PushClip(Rect worldRect) {
    if (!_clips.empty()) {
        Rect c = _clips.back();
        float x0 = std::max(c.x, worldRect.x), y0 = std::max(c.y, worldRect.y);
        float x1 = std::min(c.x + c.width, worldRect.x + worldRect.width);
        float y1 = std::min(c.y + c.height, worldRect.y + worldRect.height);
        worldRect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    _clips.push_back(worldRect);
    ApplyClip();
}

// Compares the bounding box of the vertices with the clip, so a mesh whose box touches it counts
// as visible even when its triangles miss it.
bool Renderer::IsClippedAway(const Mesh& mesh) const {
    if (_clips.empty() || mesh.vertices.empty()) return false;
    const Rect& clip = _clips.back();
    Vector2 low = mesh.vertices.front().position, high = low;
    for (const Vertex& v : mesh.vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    // A margin keeps the shifted copies of outlines and shadows of a mesh just outside.
    constexpr float Margin = 8;
    return high.x < clip.x - Margin || high.y < clip.y - Margin || low.x > clip.x + clip.width + Margin ||
           low.y > clip.y + clip.height + Margin;
}

void Renderer::PopClip() {
    if (_clips.empty()) return;
    _clips.pop_back();
    ApplyClip();
}

// A quad of 100 by 50 units showing a whole 200 by 200 picture at unitScale 2 gives max(0.5, 0.25)
// * 2 = 1.
float Mesh::PixelsPerTexel(float unitScale, int pictureWidth, int pictureHeight) const {
    if (vertices.empty()) return 0;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, minU = 1e30f, maxU = -1e30f, minV = 1e30f, maxV = -1e30f;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    float texelsX = (maxU - minU) * static_cast<float>(pictureWidth), texelsY = (maxV - minV) * static_cast<float>(pictureHeight);
    if (!(texelsX > 0 && texelsY > 0)) return 0;
    return std::max((maxX - minX) / texelsX, (maxY - minY) / texelsY) * unitScale;
}

}  // namespace engine
