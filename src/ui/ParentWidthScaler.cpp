#include "ui/ParentWidthScaler.h"

#include "engine/Object.h"

void ParentWidthScaler::Start() {
    thisRect = &Transform();
    engine::Object* parent = GetObject().Parent();
    parentRect = parent ? &parent->Transform() : nullptr;
    ScaleToParentWidth();
}

void ParentWidthScaler::Update() {
    if (parentRect && parentRect->Size().x != parentWidth) ScaleToParentWidth();
}

void ParentWidthScaler::ScaleToParentWidth() {
    if (!thisRect || !parentRect) return;
    parentWidth = parentRect->Size().x;
    float ownWidth = thisRect->Size().x;
    // An element without width has nothing to scale from; an infinite scale would hide it for good.
    if (ownWidth == 0) return;
    float s = parentWidth / ownWidth;
    thisRect->SetLocalScale({s, s, s});
}
