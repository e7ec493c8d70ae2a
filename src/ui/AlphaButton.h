// Makes the transparent parts of a button's picture ignore touches, so that irregularly shaped
// buttons (a region's silhouette, a round badge) answer only where they are drawn.
#pragma once

#include "engine/Component.h"

class AlphaButton : public engine::Cloneable<AlphaButton> {
public:
    float AlphaThreshold = 0.1f;

protected:
    void Start() override;
};
