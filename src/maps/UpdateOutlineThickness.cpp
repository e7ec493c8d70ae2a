/*
 * Sorts the outlines below its object by the tag "thin" and derives their effect distance from the
 * x scale of the parent's transform; Initialize has to run first, as Update does nothing without
 * that transform and otherwise reapplies the distances only when the scale has changed.
 */
#include "maps/UpdateOutlineThickness.h"

#include "engine/Object.h"
#include "engine/ui/Outline.h"

void UpdateOutlineThickness::Initialize() {
    engine::Object* parent = GetObject().Parent();
    correspondingMap = parent ? &parent->Transform() : nullptr;
    thickBorderOutlines.clear();
    thinBorderOutlines.clear();
    for (engine::ui::Outline* outline : GetObject().GetComponentsInChildren<engine::ui::Outline>(true))
        (outline->GetObject().CompareTag("thin") ? thinBorderOutlines : thickBorderOutlines).push_back(outline);
    ResetOutlineScaleFactor();
}

void UpdateOutlineThickness::ResetOutlineScaleFactor() {
    if (!correspondingMap) return;
    previousFrameScale = correspondingMap->LocalScale().x;
    engine::Object* grandparent = correspondingMap->Owner().Parent();
    float roleScale = grandparent ? grandparent->Transform().LocalScale().x : LocationsScale;
    scaleFactor = roleScale / LocationsScale;
    ApplyThickness(previousFrameScale);
}

void UpdateOutlineThickness::ApplyThickness(float zoomScale) {
    // At zoom 2 and factor 1, v is 0.5, so thick lines get 0.5 and thin ones 0.125. Above zoom 4 v
    // is negative and the clamps hold 0.3 and 0.
    float v = (1 - 0.25f * zoomScale) / scaleFactor;
    float thick = engine::math::Clamp(v, 0.3f, 1);
    float thin = engine::math::Clamp(0.25f * v, 0, 1);
    for (engine::ui::Outline* outline : thickBorderOutlines) outline->SetEffectDistance({thick, -thick});
    for (engine::ui::Outline* outline : thinBorderOutlines) outline->SetEffectDistance({thin, -thin});
}

void UpdateOutlineThickness::Update() {
    if (!correspondingMap) return;
    float scale = correspondingMap->LocalScale().x;
    if (scale != previousFrameScale) ApplyThickness(scale);
    previousFrameScale = scale;
}
