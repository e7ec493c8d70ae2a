/*
 * Flattens the object trees of the active canvases into one list in painting order, reverses it
 * and filters it by visibility. The text, clickable and name searches all walk that list, so their
 * first match is the one painted last. Nothing is kept between calls: each search walks the scene
 * afresh, and the object pointers in its results own nothing.
 */
#include "engine/scenario/SceneInspector.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Adds a parent before its children, so children count as painted over it. An enabled nested
// canvas ends the walk there; the caller's loop over active canvases is relied on to visit it as a
// root, otherwise its objects would be listed twice.
void CollectDrawn(Object& object, bool isRoot, std::vector<Object*>& drawn) {
    if (!object.ActiveSelf()) return;
    // The root carries the canvas being walked, so without this exemption every walk would end at
    // once.
    if (!isRoot)
        if (auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) return;
    drawn.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectDrawn(*object.Child(i), false, drawn);
}

ui::Canvas* OwnCanvas(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) return canvas;
    return nullptr;
}

// An empty result means there is nothing to read, and callers skip it. Only the text's own colour
// counts here, not the fading of a group above it.
std::string ShownText(ui::Text& text) {
    if (!text.IsActiveAndEnabled() || text.GetColor().a <= 0) return {};
    return text.VisibleText();
}
}  // namespace

std::vector<Object*> SceneInspector::FrontToBack() {
    std::vector<Object*> drawn;
    for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) CollectDrawn(canvas->GetObject(), true, drawn);
    // With canvas objects a (child a1) and then b, the walk gives a, a1, b and the reversal b, a1,
    // a.
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

bool SceneInspector::IsVisible(const Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    ui::Canvas* canvas = OwnCanvas(object);
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    if (ui::CanvasGroup::AccumulatedAlpha(object) <= 0) return false;
    // Shrunk to nothing (a button scaled away), it covers no pixel.
    if (object.Transform().IsRect()) {
        auto corners = object.Transform().WorldCorners();
        // The cross product of two adjacent edges is the rectangle's area, whatever its rotation:
        // 0.02 by 0.04 gives 0.0008, below the limit, and counts as nothing.
        Vector3 across = corners[1] - corners[0], along = corners[3] - corners[0];
        if (std::fabs(across.x * along.y - across.y * along.x) < 1e-3f) return false;
    }
    // A page beside the view is drawn but off the screen: a player sees nothing of it.
    Vector2 centre = Centre(object);
    // Turns the screen size from pixels into canvas units, those of the centre. Only the centre is
    // tested, so an object half off the screen is visible as long as its middle is on it.
    float units = Input::UnitsPerPixel();
    if (centre.x < 0 || centre.y < 0 || centre.x > Screen::Width() * units || centre.y > Screen::Height() * units) return false;
    return ui::Raycaster::PassesMasks(object, centre);
}

Vector2 SceneInspector::Centre(const Object& object) {
    const engine::Transform& t = object.Transform();
    if (!t.IsRect()) return t.Position().XY();
    auto corners = t.WorldCorners();
    Vector3 sum = corners[0] + corners[1] + corners[2] + corners[3];
    return (sum / 4.f).XY();
}

std::string SceneInspector::TextsBelow(const Object& object) {
    std::string joined;
    for (ui::Text* text : object.GetComponentsInChildren<ui::Text>()) {
        std::string shown = ShownText(*text);
        if (shown.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += shown;
    }
    return joined;
}

std::vector<VisibleText> SceneInspector::Texts() {
    std::vector<VisibleText> texts;
    for (Object* object : FrontToBack()) {
        if (!IsVisible(*object)) continue;
        for (ui::Text* text : object->GetComponents<ui::Text>()) {
            std::string shown = ShownText(*text);
            if (!shown.empty()) texts.push_back({object, shown, Centre(*object)});
        }
    }
    return texts;
}

// The label comes from the whole subtree, so a button is found by a text on its child. Elements
// without text are listed too, with an empty label.
std::vector<Clickable> SceneInspector::Clickables() {
    std::vector<Clickable> clickables;
    for (Object* object : FrontToBack()) {
        if (!IsVisible(*object)) continue;
        for (ui::Selectable* selectable : object->GetComponents<ui::Selectable>())
            if (selectable->IsActiveAndEnabled()) clickables.push_back({selectable, TextsBelow(*object), Centre(*object)});
    }
    return clickables;
}

Object* SceneInspector::FrontMostNamed(std::string_view name) {
    for (Object* object : FrontToBack())
        if (object->Name() == name && IsVisible(*object)) return object;
    return nullptr;
}

// Matches part of a label, so "Play" also finds "Play again". The result points into the caller's
// vector and lasts only until that is changed.
Clickable* SceneInspector::FrontMostClickableWithText(std::vector<Clickable>& clickables, std::string_view text) {
    for (Clickable& c : clickables)
        if (c.text.find(text) != std::string::npos) return &c;
    return nullptr;
}

// Flips y only: at a height of 720 units, 100 from the top becomes 620 from the bottom.
Vector2 SceneInspector::ReferenceToWorld(Vector2 reference) {
    float heightUnits = Screen::Height() * Input::UnitsPerPixel();
    return {reference.x, heightUnits - reference.y};
}

Vector2 SceneInspector::WorldToReference(Vector2 world) {
    float heightUnits = Screen::Height() * Input::UnitsPerPixel();
    return {world.x, heightUnits - world.y};
}

}  // namespace engine
