// A round lens that shows part of the interface magnified: when drawn, it draws a sub-tree again
// into a picture of its own, scaled about a focus point, and shows that picture as a disc filling
// its rectangle, ringed. The sub-tree keeps its masks; outside them the lens shows its background.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Object;
class RenderTexture;
}  // namespace engine

namespace engine::ui {

class Magnifier : public Cloneable<Magnifier, Graphic> {
public:
    // What the lens shows, and the point of it (world units) that appears at the lens's centre.
    const Object* source = nullptr;
    Vector2 focus;
    float magnification = 3;
    Color background = Color::White();
    Color ringColor{0.12f, 0.14f, 0.16f, 1};
    float ringWidth = 8;  // world units

    // The lens takes no touches: the finger under it belongs to what lies beneath.
    bool HitTest(Vector2) const override { return false; }
    void Draw(Renderer& renderer) override;
    void RemapReferences(const CloneMap& map) override;

    static constexpr int Segments = 64;

private:
    std::shared_ptr<RenderTexture> _picture;
};

}  // namespace engine::ui
