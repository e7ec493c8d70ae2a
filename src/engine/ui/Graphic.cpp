#include "engine/ui/Graphic.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vector2 worldPoint) const {
    const engine::Transform& t = GetObject().Transform();
    Vector3 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    return t.LocalRect().Contains(local.XY());
}

}  // namespace engine::ui
