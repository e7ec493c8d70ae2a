// Once the first screen has been drawn, workers decode the pictures from files that the other
// screens show, at the size each shows them, so that a screen does not wait for them when it first
// comes: the maps first (at the location quiz's size: the smaller maps take theirs from those),
// then everything else the scene holds, hidden or not. Pictures of a few megabytes or more and
// anything beyond a budget are left to the screen that shows them. Then the component goes.
#pragma once

#include <cstddef>

#include "engine/Component.h"

class PicturesAhead : public engine::Component {
public:
    static constexpr std::size_t MaxBytesEach = 2u << 20;
    static constexpr std::size_t MaxBytes = 16u << 20;
    // Makes the component on an object of its own.
    static void Begin();
    // The bytes of the pictures it set decoding (for the start-up figures).
    static std::size_t LastBytes();

protected:
    void Update() override;

private:
    int _updates = 0;
};
