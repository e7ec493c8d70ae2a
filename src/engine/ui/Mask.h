// Clips the sub-tree of its object to the object's rectangle. Drawing clips to the rectangle's
// axis-aligned bounds on screen; a picture-shaped mask (the object's image) is drawn clipped to
// those bounds too, but touches are tested exactly against the picture's alpha.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Mask : public Cloneable<Mask> {
public:
    // Whether the mask's own image is drawn (the clipping works either way).
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }
    // Clip to the alpha of the object's image rather than to its rectangle (for touches).
    bool UsePictureShape() const { return _usePictureShape; }
    void SetUsePictureShape(bool use) { _usePictureShape = use; }

    // Whether a point in canvas units lies inside the clipped area.
    bool Contains(Vector2 worldPoint) const;
    // The axis-aligned bounds of the rectangle in canvas units, as drawing clips them.
    Rect WorldClipRect() const;

private:
    bool _showMaskGraphic = true;
    bool _usePictureShape = false;
};

}  // namespace engine::ui
