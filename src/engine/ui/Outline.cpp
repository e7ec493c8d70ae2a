/*
 * Gives each outline copy its diagonal shift; with distance (1, -1), copy 0 moves right and down
 * and copy 3 left and up.
 */
#include "engine/ui/Outline.h"

namespace engine::ui {

Vector2 Outline::CopyOffset(int index) const {
    Vector2 d = _effectDistance;
    switch (index) {
        case 0: return {d.x, d.y};
        case 1: return {d.x, -d.y};
        case 2: return {-d.x, d.y};
        default: return {-d.x, -d.y};
    }
}

}  // namespace engine::ui
