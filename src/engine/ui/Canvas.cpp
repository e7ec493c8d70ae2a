#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& AllCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::Awake() { AllCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(AllCanvases(), this); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> active;
    for (Canvas* c : AllCanvases())
        if (c->IsActiveAndEnabled()) active.push_back(c);
    std::stable_sort(active.begin(), active.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return active;
}

}  // namespace engine::ui
