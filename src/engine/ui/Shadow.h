// A drop shadow under the graphic of its object: the graphic drawn once more in the effect
// colour, shifted by the distance, behind it. Shares the settings of Outline.
#pragma once

#include "engine/ui/Outline.h"

namespace engine::ui {

class Shadow : public Cloneable<Shadow, Outline> {
public:
    int CopyCount() const override { return 1; }
    Vector2 CopyOffset(int) const override { return EffectDistance(); }
};

}  // namespace engine::ui
