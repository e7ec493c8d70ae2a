// One frame's drawing as a list: every mesh the canvases drew, in order, in the pixels of the
// screen, with its clip rectangle, its bounds and a hash of everything that decides its pixels
// (geometry, colours, picture and the picture's version). Two frames' lists tell which pixels
// can differ: the bounds of the meshes that are not in both, in the same order. A pixel outside
// them is covered by the same meshes in the same order in both frames, so it is the same.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A rectangle of whole pixels, y down from the top; empty when w or h is not positive.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    PixelRect Intersect(const PixelRect& o) const;
    PixelRect Union(const PixelRect& o) const;
    bool Overlaps(const PixelRect& o) const { return !Intersect(o).Empty(); }
    bool operator==(const PixelRect&) const = default;
};

struct DisplayItem {
    Mesh mesh;
    float unitScale = 1;
    Vector2 viewOffset;
    bool clipped = false;
    PixelRect clip;    // when clipped: the pixels the mesh may touch
    PixelRect bounds;  // the pixels the mesh may touch, clip and screen included
    std::uint64_t hash = 0;
};

class DisplayList {
public:
    std::vector<DisplayItem> items;
    int width = 0, height = 0;

    void Clear(int w, int h);
    // The pixels that may differ between the previous frame and this one, as a few rectangles
    // (merged when they overlap or are many); empty when the frames are the same.
    std::vector<PixelRect> ChangedSince(const DisplayList& previous, std::size_t maxRects = 6) const;
};

// A renderer that draws nothing: it keeps the meshes in a display list, as the screen would get them.
class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(DisplayList& list) : _list(list) {}
    Vector2 PixelSize() const override;
    void Clear(Color) override {}
    void DrawMesh(const Mesh& mesh) override;
    void BeginTarget(RenderTexture&) override {}
    void EndTarget() override {}

protected:
    void ApplyClip() override {}

private:
    DisplayList& _list;
};

}  // namespace engine
