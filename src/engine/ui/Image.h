// A picture on the canvas: a sprite (or an override sprite) tinted by the colour, drawn simple,
// nine-sliced or filled (radial around the centre, for progress circles). Touches honour a
// minimum alpha, and an alpha cut-off hides (and makes untouchable) the faint pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
struct Mesh;
}

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Cloneable<Image, Graphic> {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const std::shared_ptr<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _overrideSprite = std::move(sprite); }
    // The sprite that is drawn: the override when there is one.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Filled images: the share of the full turn that shows, starting at the origin.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = math::Clamp01(amount); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }

    // Sliced images: borders in sprite pixels (left, bottom, right, top) kept unscaled.
    struct Border { float left = 0, bottom = 0, right = 0, top = 0; };
    Border SliceBorder() const { return _border; }
    void SetSliceBorder(Border border) { _border = border; }
    // Canvas units per sprite pixel for the borders of sliced images.
    void SetPixelsPerUnit(float ppu) { _pixelsPerUnit = ppu; }

    // Touches hit only where the picture's alpha is at least this (0 tests the rectangle only).
    float AlphaHitTestMinimumThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitThreshold = threshold; }

    // The alpha-clip material: pixels whose alpha is under the cut-off are neither drawn nor hit.
    bool UseAlphaClip() const { return _alphaCutoff > 0; }
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff);

    // Starts decoding the picture on a worker at the size it would be drawn at now, magnified that
    // many times, for a screen about to show it (hidden images too). The bytes the decoded pixels
    // take; 0 when nothing was started (no picture from a PNG, no size, or larger than maxBytes).
    std::size_t DecodeAhead(float magnification = 1, std::size_t maxBytes = SIZE_MAX) const;

    // Makes the rectangle the sprite's size in canvas units.
    void SetNativeSize();

    bool HitTest(Vector2 worldPoint) const override;
    void Draw(Renderer& renderer) override;

    // The triangles the image draws, in canvas units, before effects and sub-tree alpha.
    Mesh BuildMesh() const;
    // The rectangle the picture covers inside the object's rectangle (local units).
    Rect DrawnRect() const;

private:
    std::shared_ptr<Sprite> CutoffSprite() const;
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    FillOrigin _fillOrigin = FillOrigin::Top;
    Border _border;
    float _pixelsPerUnit = 1;
    float _alphaHitThreshold = 0;
    float _alphaCutoff = 0;
    // The picture with pixels under the cut-off made transparent, made once per sprite and cut-off.
    mutable std::shared_ptr<Sprite> _cutSprite;
    mutable const Sprite* _cutSource = nullptr;
    mutable float _cutValue = 0;
    mutable std::uint64_t _cutVersion = 0;
};

}  // namespace engine::ui
