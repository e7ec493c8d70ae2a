/*
 * Walks from an object up through its parents and combines the enabled groups it meets. The three
 * queries share that walk and differ only in what they gather.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Object.h"

namespace engine::ui {
namespace {
// Calls visit for every enabled group from the object upwards, stopping after one that ignores
// its parents' groups.
template <typename F>
void ForEachGroup(const Object& object, F&& visit) {
    for (const Object* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its IgnoreParentGroups does not stop the walk
        // either.
        if (!group || !group->Enabled()) continue;
        if (!visit(*group)) return;
        if (group->IgnoreParentGroups()) return;
    }
}
}  // namespace

float CanvasGroup::AccumulatedAlpha(const Object& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); return true; });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    bool allowed = true;
    // Stops at the first refusal, so a permissive group higher up cannot overwrite it.
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = g.BlocksRaycasts(); return allowed; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = g.Interactable(); return allowed; });
    return allowed;
}

}  // namespace engine::ui
