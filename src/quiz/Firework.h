// One spark of the fireworks after a run without a wrong answer: when activated it waits its
// delay, flashes up and flies straight out in its own 36° sector, spinning and fading until it
// is gone, and then deactivates itself.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {
class Image;
}

class Firework : public engine::Cloneable<Firework> {
public:
    int AngleIndex = 0;
    int DelayIndex = 0;
    engine::Vector2 StartPosition{0, 0};

    float Delay() const { return _delay; }
    float Speed() const { return _velocity; }
    float Spin() const { return _rotationRate; }
    // Degrees.
    float Direction() const;

    void RemapReferences(const engine::CloneMap& map) override { map.RemapInPlace(_image); }

    static constexpr float FadePerSecond = 0.75f;
    static constexpr float FastForward = 0.25f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::ui::Image* Image();

    engine::ui::Image* _image = nullptr;
    float _rotationRate = 0;
    float _velocity = 0;
    float _angle = 0;  // radians
    float _delay = 0;
    float _elapsed = 0;
    float _fastForward = 0;
    bool _shown = false;
};
