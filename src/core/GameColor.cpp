/*
 * Blends linearly from red through yellow to green, with fixed palette colours at both ends.
 */
#include "core/GameColor.h"

#include <cmath>

engine::Color GameColor::ScoreColor(float f) {
    if (std::isnan(f)) return Active;
    if (f == 0) return LightRed;
    if (f == 1) return LightGreen;
    if (f < 0.5f) return {1, 0.75f + 0.5f * f, 0.5f, 1};
    return {1 - 0.5f * (f - 0.5f), 1, 0.5f, 1};
}
