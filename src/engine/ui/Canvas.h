// The root of a drawn interface: a canvas lays its children out in the units of a reference
// resolution (1125 x 2436 by default), scaled to the screen by its width, and draws them in
// hierarchy order. Canvases draw in ascending sort order; the one with the higher order is in
// front for touches too. A canvas's touch ray caster can be switched off on its own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Canvas : public Cloneable<Canvas> {
public:
    ~Canvas() override;
    static constexpr Vector2 DefaultReferenceResolution{1125, 2436};

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    // Whether the canvas answers touches (its ray caster); drawing is not affected.
    bool RaycasterEnabled() const { return _raycasterEnabled; }
    void SetRaycasterEnabled(bool enabled) { _raycasterEnabled = enabled; }

    // Every enabled canvas of the scene that is active, in drawing order (back to front).
    static std::vector<Canvas*> ActiveCanvases();

    // Screen pixels per canvas unit for a screen of that pixel size (scaled by width).
    float ScaleFactorFor(Vector2 screenPixels) const { return screenPixels.x / _referenceResolution.x; }
    // Pixels per unit for the current engine::Screen.
    float ScaleFactor() const;

    // Makes the canvas's rectangle the whole screen in units (pivot in the middle, positioned at
    // the centre). Done on creation and whenever engine::Screen changes; cheap when it did not.
    void RefreshRect();

protected:
    void Awake() override;
    void Update() override { RefreshRect(); }

private:
    int _sortingOrder = 0;
    Vector2 _referenceResolution = DefaultReferenceResolution;
    bool _raycasterEnabled = true;
    std::uint64_t _screenVersion = 0;
    float _appliedReferenceWidth = 0;
};

}  // namespace engine::ui
