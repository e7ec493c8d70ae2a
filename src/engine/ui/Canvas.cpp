/*
 * Keeps a shared list of canvases and sizes each one to the screen. A canvas joins the list in
 * Awake and leaves it in its destructor, while ActiveCanvases filters and sorts a copy.
 * RefreshRect turns screen pixels into canvas units.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Screen.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& AllCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::Awake() {
    AllCanvases().push_back(this);
    RefreshRect();
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

void Canvas::RefreshRect() {
    if (_screenVersion == Screen::Version() && _appliedReferenceWidth == _referenceResolution.x) return;
    _screenVersion = Screen::Version();
    _appliedReferenceWidth = _referenceResolution.x;
    float scale = ScaleFactor();
    if (scale <= 0) return;
    // On a 750 x 1334 screen with reference width 1125 the scale is 2/3, so the size is 1125 x
    // 2001.
    Vector2 size{Screen::Width() / scale, Screen::Height() / scale};
    engine::Transform& t = Transform();
    t.SetIsRect(true);
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(size / 2);
}

Canvas::~Canvas() { std::erase(AllCanvases(), this); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> active;
    for (Canvas* c : AllCanvases())
        if (c->IsActiveAndEnabled()) active.push_back(c);
    // Stable, so canvases of equal order stay in the order they awoke.
    std::stable_sort(active.begin(), active.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return active;
}

}  // namespace engine::ui
