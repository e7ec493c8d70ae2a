// An outline around the graphic of its object (image or text): the graphic drawn again in the
// effect colour, shifted by the distance in the four diagonal directions, behind the graphic.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Outline : public Cloneable<Outline> {
public:
    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { _effectColor = color; }
    // In canvas units; x and y may differ.
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { _effectDistance = distance; }
    // Whether the graphic's own alpha scales the effect's.
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { _useGraphicAlpha = use; }

    // The offsets at which the graphic is drawn again.
    virtual int CopyCount() const { return 4; }
    virtual Vector2 CopyOffset(int index) const;

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

}  // namespace engine::ui
