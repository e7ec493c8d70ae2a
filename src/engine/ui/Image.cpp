/*
 * Turns a sprite and the object's rectangle into a textured mesh, and tests touches against the
 * same picture area. Draw and DecodeAhead both go through BuildMesh, which takes its area from
 * DrawnRect and its picture from CutoffSprite, so measuring for a decode matches what would be
 * drawn. HitTest shares DrawnRect but reads alpha from the uncut sprite. The cut copy is cached in
 * mutable members, which is why const methods can change the image's state.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine::ui {
namespace {
// Radians counter-clockwise from the right, with y pointing up; a value outside the enum counts as
// Right.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom: return -math::Pi / 2;
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return math::Pi / 2;
        case FillOrigin::Left: return math::Pi;
    }
    return 0;
}

// Point on the boundary of the square [-1, 1]² in the direction of the angle.
Vector2 SquareBoundary(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // Dividing by the larger component pushes the unit vector out to the square: at 45 degrees
    // both are about 0.707, so the point is (1, 1). The divisor cannot reach zero, since sine and
    // cosine never vanish together.
    float t = 1.f / std::max(std::fabs(c), std::fabs(s));
    return {c * t, s * t};
}
}  // namespace

void Image::SetAlphaCutoff(float cutoff) { _alphaCutoff = math::Clamp01(cutoff); }

void Image::SetNativeSize() {
    // The scale divides: a sprite 200 pixels wide at 2 pixels per unit becomes 100 units wide.
    // Without a sprite the size stays as it was.
    if (const auto& sprite = ActiveSprite()) Transform().SetSize(sprite->Size() / _pixelsPerUnit);
}

Rect Image::DrawnRect() const {
    Rect r = GetObject().Transform().LocalRect();
    const auto& sprite = ActiveSprite();
    if (!_preserveAspect || !sprite || _type == ImageType::Sliced || sprite->Height() == 0 || r.height <= 0) return r;
    float spriteAspect = static_cast<float>(sprite->Width()) / sprite->Height();
    float rectAspect = r.width / r.height;
    // A 200 by 100 sprite in a 100 by 100 rectangle keeps the full width, gets height 50 and moves
    // up 25 to stay centred.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
}

std::shared_ptr<Sprite> Image::CutoffSprite() const {
    const auto& sprite = ActiveSprite();
    if (!sprite || !UseAlphaClip()) return sprite;
    // Quantised, so that a cut-off that follows a zoom does not remake the picture every frame.
    float cut = std::round(_alphaCutoff * 64) / 64;
    // The source pointer is only compared, never followed, so it may outlive its sprite. The
    // version is part of the key because a sprite can change while its address stays the same.
    if (_cutSprite && _cutSource == sprite.get() && _cutValue == cut && _cutVersion == sprite->Version())
        return _cutSprite;
    const auto& pixels = sprite->Pixels();
    if (pixels.empty()) return sprite;
    std::vector<std::uint8_t> copy = pixels;
    // A cut-off of 0.3 rounds to 19/64, which gives the limit 76: alpha 75 is cleared and 76
    // stays. Under 1/128 the cut-off rounds to 0 and clears nothing.
    auto limit = static_cast<std::uint8_t>(std::lround(cut * 255));
    for (std::size_t i = 3; i < copy.size(); i += 4)
        if (copy[i] < limit) copy[i] = 0;
    _cutSprite = Sprite::FromPixels(sprite->Width(), sprite->Height(), std::move(copy), sprite->Name() + " (cut)");
    _cutSource = sprite.get();
    _cutValue = cut;
    _cutVersion = sprite->Version();
    return _cutSprite;
}

std::size_t Image::DecodeAhead(float magnification, std::size_t maxBytes) const {
    const auto& sprite = ActiveSprite();
    const Canvas* canvas = GetCanvas();
    // An alpha-clipped image draws a copy made from Pixels(), so it is left out here.
    if (!sprite || !sprite->IsPng() || !canvas || UseAlphaClip() || sprite->DecodingAhead()) return 0;
    Mesh mesh = BuildMesh();
    if (mesh.vertices.empty()) return 0;
    float pixelsPerUnit = canvas->ScaleFactorFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    float pixelsPerTexel = mesh.PixelsPerTexel(pixelsPerUnit, sprite->Width(), sprite->Height()) * magnification;
    // Written as a negation so that NaN is turned away as well as zero.
    if (!(pixelsPerTexel > 0)) return 0;
    int level = picture::LevelFor(pixelsPerTexel);
    // Widened before multiplying so that large sides do not overflow an int; a level of 512 by 256
    // counts 524288 bytes.
    std::size_t bytes = static_cast<std::size_t>(picture::HalvedSide(sprite->Width(), level)) * picture::HalvedSide(sprite->Height(), level) * 4;
    if (bytes > maxBytes || sprite->ReadyAtLevel(level)) return 0;
    sprite->DecodeAhead(level);
    return sprite->DecodingAhead() ? bytes : 0;
}

Mesh Image::BuildMesh() const {
    Mesh mesh;
    std::shared_ptr<Sprite> sprite = CutoffSprite();
    // The mesh gets a bare pointer and the image's members keep the sprite alive, so use the mesh
    // before the sprite or cut-off changes.
    mesh.texture.sprite = sprite.get();
    Rect r = DrawnRect();
    Matrix4x4 m = GetObject().Transform().LocalToWorld();
    auto world = [&](float x, float y) { return m.MultiplyPoint({x, y, 0}).XY(); };

    if (_type == ImageType::Sliced && sprite) {
        float w = static_cast<float>(sprite->Width()), h = static_cast<float>(sprite->Height());
        float l = _border.left / _pixelsPerUnit, rt = _border.right / _pixelsPerUnit;
        float b = _border.bottom / _pixelsPerUnit, t = _border.top / _pixelsPerUnit;
        // Borders shrink together when the rectangle is smaller than both of them.
        if (l + rt > r.width && l + rt > 0) { float k = r.width / (l + rt); l *= k; rt *= k; }
        // Borders of 30 and 30 in a height of 40 shrink by 2/3 to 20 each, leaving an empty middle
        // row that the loop below skips.
        if (b + t > r.height && b + t > 0) { float k = r.height / (b + t); b *= k; t *= k; }
        const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
        const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
        // Texture borders come from the unshrunk pixel sizes, so a shrunken border shows its whole
        // strip squeezed, not cropped.
        const float us[4] = {0, _border.left / w, 1 - _border.right / w, 1};
        const float vs[4] = {0, _border.bottom / h, 1 - _border.top / h, 1};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const Vector2 corners[4] = {world(xs[i], ys[j]), world(xs[i], ys[j + 1]), world(xs[i + 1], ys[j + 1]),
                                            world(xs[i + 1], ys[j])};
                mesh.AddQuad(corners, Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, DrawnColor());
            }
        return mesh;
    }

    if (_type == ImageType::Filled && _fillAmount < 1) {
        // An empty fill gives a mesh without vertices; a full one skips this branch and becomes
        // the plain quad below.
        if (_fillAmount <= 0) return mesh;
        float start = OriginAngle(_fillOrigin);
        float sweep = _fillAmount * 2 * math::Pi;
        float dir = _fillClockwise ? -1.f : 1.f;
        // The fan's outer points: where the sweep starts and ends, and every corner in between.
        std::vector<float> angles{0};
        for (int k = 0; k < 4; ++k) {
            float cornerAngle = math::Pi / 4 + k * math::Pi / 2;
            // How far along the sweep the corner lies. From Top going clockwise, the corner at 45
            // degrees lies 45 along and the one at 135 lies 315 along, so a fill of 0.25 (90
            // degrees) takes only the first. The added two turns keep fmod's result from going
            // negative.
            float along = std::fmod((cornerAngle - start) * dir + 4 * math::Pi, 2 * math::Pi);
            if (along > 0 && along < sweep) angles.push_back(along);
        }
        angles.push_back(sweep);
        // Neighbouring points form the fan's triangles, so they must follow the sweep; the corners
        // were found in a fixed order instead.
        std::sort(angles.begin(), angles.end());
        Color drawn = DrawnColor();
        auto vertexAt = [&](Vector2 unit) {
            float u = (unit.x + 1) / 2, v = (unit.y + 1) / 2;
            return Vertex{world(r.x + u * r.width, r.y + v * r.height), drawn, {u, 1 - v}};
        };
        mesh.vertices.push_back(vertexAt({0, 0}));
        for (float along : angles) mesh.vertices.push_back(vertexAt(SquareBoundary(start + dir * along)));
        for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
            mesh.indices.push_back(0);
            mesh.indices.push_back(i);
            mesh.indices.push_back(i + 1);
        }
        return mesh;
    }

    const Vector2 corners[4] = {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
                                world(r.x + r.width, r.y)};
    mesh.AddQuad(corners, Rect{0, 0, 1, 1}, DrawnColor());
    return mesh;
}

void Image::Draw(Renderer& renderer) {
    std::vector<Mesh> meshes;
    meshes.push_back(BuildMesh());
    DrawMeshes(renderer, meshes);
}

bool Image::HitTest(Vector2 worldPoint) const {
    if (!Graphic::HitTest(worldPoint)) return false;
    const auto& sprite = ActiveSprite();
    float threshold = std::max(_alphaHitThreshold, _alphaCutoff);
    if (!sprite || threshold <= 0) return true;
    const engine::Transform& t = GetObject().Transform();
    Vector2 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, 0}).XY();
    Rect drawn = DrawnRect();
    // With the aspect preserved, the empty margins beside the picture do not take touches. The
    // size checks also guard the divisions below.
    if (!drawn.Contains(local) || drawn.width <= 0 || drawn.height <= 0) return false;
    float u = (local.x - drawn.x) / drawn.width, v = (local.y - drawn.y) / drawn.height;
    return sprite->AlphaAt(u, v) >= threshold;
}

}  // namespace engine::ui
