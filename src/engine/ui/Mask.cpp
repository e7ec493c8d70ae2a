/*
 * Answers two questions about a mask's area: the bounds that drawing clips to, and whether a point
 * lies inside for touches. Both start from the object's rectangle, but only the point test
 * respects rotation and the picture's alpha.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace engine::ui {

Rect Mask::WorldClipRect() const {
    auto corners = GetObject().Transform().WorldCorners();
    // Starting from a real corner keeps the origin out of the bounds. A 100 by 100 square turned
    // 45 degrees gives bounds about 141 wide and high.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Mask::Contains(Vector2 worldPoint) const {
    const engine::Transform& t = GetObject().Transform();
    Vector3 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    Rect rect = t.LocalRect();
    if (!rect.Contains(local.XY())) return false;
    if (!_usePictureShape) return true;
    const Image* image = GetObject().GetComponent<Image>();
    // Without a picture to test, the rectangle alone decides.
    if (!image || !image->ActiveSprite()) return true;
    Rect drawn = image->DrawnRect();
    if (!drawn.Contains(local.XY()) || drawn.width <= 0 || drawn.height <= 0) return false;
    float u = (local.x - drawn.x) / drawn.width, v = (local.y - drawn.y) / drawn.height;
    return image->ActiveSprite()->AlphaAt(u, v) > 0;
}

}  // namespace engine::ui
