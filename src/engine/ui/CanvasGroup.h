// Settings for a whole sub-tree of the interface: an alpha that multiplies every graphic below,
// whether the sub-tree takes touches, and whether its elements are interactable.
#pragma once

#include "engine/Component.h"

namespace engine::ui {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Whether groups above this one are ignored (their alpha and flags stop here).
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The product of the enabled groups' alphas from the object up to the canvas.
    static float AccumulatedAlpha(const Object& object);
    // False when an enabled group on the object or above has BlocksRaycasts off.
    static bool AllowsRaycasts(const Object& object);
    // False when an enabled group on the object or above is not interactable.
    static bool AllowsInteraction(const Object& object);

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
