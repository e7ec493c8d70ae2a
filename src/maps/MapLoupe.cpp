/*
 * Sizes, places and shows the round lens over the map. Show works in world units: it turns
 * millimetres into units, picks a spot above or beside the finger and clamps it to the screen
 * before switching the object on.
 */
#include "maps/MapLoupe.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Magnifier.h"

float MapLoupe::MillimetresToWorld(float millimetres) {
    // An inch is 25.4 mm: at 254 dots per inch and 0.5 units per pixel, 22 mm give 220 pixels or
    // 110 units.
    return millimetres / 25.4f * engine::Screen::Dpi() * engine::Input::UnitsPerPixel();
}

void MapLoupe::Awake() {
    if (lens) {
        lens->magnification = Magnification;
        lens->source = source;
    }
}

bool MapLoupe::IsShowing() const { return GetObject().ActiveSelf(); }

void MapLoupe::Show(engine::Vector2 finger, engine::Vector2 focus) {
    _focus = focus;
    float diameter = MillimetresToWorld(DiameterMillimetres);
    // From finger to lens centre: 10 mm clearance plus the 11 mm radius make 21 mm.
    float reach = MillimetresToWorld(ClearanceMillimetres) + diameter / 2;
    float width = engine::Screen::Width() * engine::Input::UnitsPerPixel();
    float height = engine::Screen::Height() * engine::Input::UnitsPerPixel();
    engine::Vector2 centre{finger.x, finger.y + reach};
    // No room above: beside the finger, on the side with more room.
    if (centre.y + diameter / 2 > height) centre = {finger.x + (finger.x < width / 2 ? reach : -reach), finger.y};
    // The inner max keeps the upper bound from dropping below the lower one on a screen narrower
    // than the lens, which std::clamp does not allow.
    centre.x = std::clamp(centre.x, diameter / 2, std::max(diameter / 2, width - diameter / 2));
    centre.y = std::clamp(centre.y, diameter / 2, std::max(diameter / 2, height - diameter / 2));
    engine::Transform& rect = Transform();
    // The lens's parent may be scaled (a content area fitted to a tablet).
    float parentScale = GetObject().Parent() ? GetObject().Parent()->Transform().LossyScale().x : 1.f;
    if (parentScale <= 0) parentScale = 1;
    rect.SetSizeDelta({diameter / parentScale, diameter / parentScale});
    rect.SetPosition({centre.x, centre.y, rect.Position().z});
    if (lens) {
        lens->source = source;
        lens->focus = focus;
    }
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}

void MapLoupe::Hide() {
    if (GetObject().ActiveSelf()) GetObject().SetActive(false);
}
