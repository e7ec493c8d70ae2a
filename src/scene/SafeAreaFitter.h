// Keeps a rectangle on the part of the screen that notches and rounded corners leave free. It
// follows the screen whenever the screen changes, so a window resize or another device profile
// lays the menus out again. The rectangle's parent is expected to span the whole screen.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class SafeAreaFitter : public engine::Cloneable<SafeAreaFitter> {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override;

private:
    std::uint64_t _screenVersion = 0;
};
