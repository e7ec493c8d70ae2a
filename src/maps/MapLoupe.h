// The loupe of the location map: a round lens that comes up above a finger held where several
// selectable regions lie within a finger's reach, showing the spot magnified with a mark at its
// centre. The touch handling moves its focus and asks it where that focus is; the lens keeps to
// the screen, going beside the finger where there is no room above.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
namespace ui {
class Magnifier;
}
}  // namespace engine

class MapLoupe : public engine::Component {
public:
    // The lens, and what it shows (the location map's frame with everything in it).
    engine::ui::Magnifier* lens = nullptr;
    const engine::Object* source = nullptr;

    // Shows the lens over a finger (world units) with the focus at the lens's centre.
    void Show(engine::Vector2 fingerWorld, engine::Vector2 focusWorld);
    void Hide();
    bool IsShowing() const;
    engine::Vector2 Focus() const { return _focus; }

    // Sizes in millimetres on the device's screen, so that a finger meets the same lens on
    // every screen.
    static constexpr float DiameterMillimetres = 22;
    static constexpr float ClearanceMillimetres = 10;  // from the finger's point to the lens's edge
    static constexpr float Magnification = 3;

    // Millimetres on the screen in world (canvas) units, at the screen's dots per inch.
    static float MillimetresToWorld(float millimetres);

protected:
    void Awake() override;

private:
    engine::Vector2 _focus;
};
