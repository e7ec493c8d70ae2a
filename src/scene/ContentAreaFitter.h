// Keeps a menu's content area, laid out for a phone, whole on shorter screens: when the space
// above the banner strip is lower than the phone layouts need, the area is drawn uniformly
// smaller, centred, so a tablet or a wide window shows the phone layout instead of cutting it.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class ContentAreaFitter : public engine::Cloneable<ContentAreaFitter> {
public:
    // The height, in canvas units, that the screens' layouts need above the strip: what the phone
    // profiles leave there (2132 units on the taller one).
    static constexpr float MinimumHeight = 2130;
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override;

private:
    engine::Vector2 ParentSize() const;
    std::uint64_t _screenVersion = 0;
    engine::Vector2 _parentSize;
};
