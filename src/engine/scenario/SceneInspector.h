// Reads the interface as a player sees it: the objects of the active canvases front to back,
// which of them are visible, the texts on screen and the elements that can be pressed, with their
// centres. Scenario scripts find what to tap and what to expect through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

namespace ui {
class Selectable;
}

struct VisibleText {
    Object* object = nullptr;
    std::string text;
    Vector2 centre;  // canvas units
};

struct Clickable {
    ui::Selectable* selectable = nullptr;
    std::string text;  // the texts of the element and its children, joined by spaces
    Vector2 centre;
};

class SceneInspector {
public:
    // Every active object of the active canvases, the front-most first.
    static std::vector<Object*> FrontToBack();
    // Active, inside an active canvas, not faded out by a canvas group, not clipped away by a mask.
    static bool IsVisible(const Object& object);
    // The centre of the object's rectangle (or its position) in canvas units.
    static Vector2 Centre(const Object& object);

    static std::vector<VisibleText> Texts();
    static std::vector<Clickable> Clickables();
    // The shown texts of the object and everything below it.
    static std::string TextsBelow(const Object& object);

    static Object* FrontMostNamed(std::string_view name);
    static Clickable* FrontMostClickableWithText(std::vector<Clickable>& clickables, std::string_view text);

    // Reference-canvas coordinates with the origin at the top-left, as scripts write them.
    static Vector2 ReferenceToWorld(Vector2 reference);
    static Vector2 WorldToReference(Vector2 world);
};

}  // namespace engine
