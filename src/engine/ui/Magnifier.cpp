/*
 * Draws the source sub-tree into a square render texture at a higher unit scale, then puts that
 * texture on a disc over a ring. Draw borrows the renderer in the middle of a frame, so the clips,
 * view offset and unit scale it changes must be put back before the disc is drawn.
 */
#include "engine/ui/Magnifier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Object.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

void Magnifier::RemapReferences(const CloneMap& map) {
    Graphic::RemapReferences(map);
    map.RemapInPlace(source);
}

void Magnifier::Draw(Renderer& renderer) {
    Vector2 corners[4];
    WorldCorners(GetObject().Transform().LocalRect(), corners);
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    float radius = std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y) / 2;
    // Leaves before any renderer state is touched, so nothing needs restoring.
    if (radius <= 0 || !source || magnification <= 0) return;
    float scale = renderer.UnitScale();
    int pixels = std::max(2, static_cast<int>(std::ceil(2 * radius * scale)));
    // The texture is kept between frames and remade only when the lens's size in pixels changes.
    if (!_picture || _picture->Width() != pixels) _picture = RenderTexture::Create(pixels, pixels);

    // Clips are in units of the screen; none of them applies inside the picture.
    std::vector<Rect> clips;
    while (renderer.HasClip()) {
        clips.push_back(renderer.CurrentClip());
        renderer.PopClip();
    }
    Vector2 offset = renderer.ViewOffset();
    renderer.BeginTarget(*_picture);
    // With radius 60, scale 2 and magnification 3, the picture is 240 pixels at 6 per unit and
    // shows 40 units. A focus of (100, 50) gives the offset (-80, -30), which puts it at pixel
    // (120, 120).
    float zoomed = scale * magnification;
    renderer.SetUnitScale(zoomed);
    // The focus lands in the middle of the picture.
    renderer.SetViewOffset(Vector2{pixels / (2 * zoomed), pixels / (2 * zoomed)} - focus);
    renderer.Clear(background);
    CanvasDrawer::DrawSubtree(renderer, *source);
    renderer.EndTarget();
    renderer.SetViewOffset(offset);
    renderer.SetUnitScale(scale);
    // Clips were popped innermost first, so they go back in reverse to restore the nesting.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) renderer.PushClip(*it);

    std::vector<Mesh> meshes(2);
    // The ring is a full disc drawn first; the smaller lens covers all but its rim.
    Mesh& ring = meshes[0];
    Mesh& lens = meshes[1];
    lens.texture.renderTexture = _picture.get();
    Color tint = _color;
    ring.vertices.push_back({centre, ringColor, {0.5f, 0.5f}});
    lens.vertices.push_back({centre, tint, {0.5f, 0.5f}});
    float inner = std::max(0.f, radius - ringWidth);
    // The last step repeats the first direction to close the circle: 65 rim points make 64
    // triangles.
    for (int i = 0; i <= Segments; ++i) {
        float angle = 2 * 3.14159265f * static_cast<float>(i) / Segments;
        Vector2 direction{std::cos(angle), std::sin(angle)};
        ring.vertices.push_back({centre + direction * radius, ringColor, {0.5f, 0.5f}});
        // The picture's rows run from its top, which shows the highest world points.
        Vector2 uv{0.5f + direction.x * inner / (2 * radius), 0.5f - direction.y * inner / (2 * radius)};
        // Texture coordinates shrink with the inner radius, so the ring hides the picture's edge
        // instead of squeezing it.
        lens.vertices.push_back({centre + direction * inner, tint, uv});
        if (i == 0) continue;
        for (Mesh* mesh : {&ring, &lens}) {
            mesh->indices.push_back(0);
            mesh->indices.push_back(i);
            mesh->indices.push_back(i + 1);
        }
    }
    DrawMeshes(renderer, meshes);
}

}  // namespace engine::ui
