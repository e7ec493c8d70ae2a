/*
 * Turns each frame's touches into press, drag, release, click and selection events on scene
 * objects. The scene's frame-started event drives Process, which first drops references to removed
 * objects and then feeds each touch through a raycast into Press, ProcessMove and Release. Those
 * three share one PointerEventData per finger, created when the finger is first seen and erased
 * when it lifts or is cancelled. The selection is shared by all fingers.
 */
#include "engine/ui/EventSystem.h"

#include <unordered_set>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Raycaster.h"

namespace engine::ui {

EventSystem::~EventSystem() {
    if (_current == this) _current = nullptr;
}

void EventSystem::Awake() {
    _current = this;
    Scene& scene = GetObject().GetScene();
    // The listener captures this, so OnDestroy has to remove it before the component goes away.
    _frameListener = scene.FrameStarted().Add([this] {
        if (IsActiveAndEnabled()) Process();
    });
    _subscribed = true;
}

void EventSystem::OnDestroy() {
    if (_subscribed) GetObject().GetScene().FrameStarted().Remove(_frameListener);
    _subscribed = false;
    if (_current == this) _current = nullptr;
}

std::vector<Component*> EventSystem::EnabledComponents(Object* object) {
    std::vector<Component*> enabled;
    if (!object || !object->ActiveInHierarchy()) return enabled;
    for (auto& c : object->Components())
        if (c->IsActiveAndEnabled()) enabled.push_back(c.get());
    return enabled;
}

void EventSystem::SetSelectedObject(Object* object) {
    // Selecting the same object again sends no events. Otherwise the new selection is stored
    // before the handlers run, so a handler that reads it already sees the new object.
    if (object == _selected) return;
    Object* previous = _selected;
    _selected = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = _pointers.find(fingerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverElement() const {
    for (auto& [id, data] : _pointers)
        if (data.pointerEnter) return true;
    return false;
}

void EventSystem::ForgetRemovedObjects() {
    // With nothing held there is nothing to clear. Otherwise the scene is walked only when its
    // removal count has changed, which keeps ordinary frames cheap.
    if (!_selected && _pointers.empty()) return;
    std::uint64_t removals = GetObject().GetScene().RemovalCount();
    if (removals == _seenRemovals) return;
    _seenRemovals = removals;
    // Objects destroyed since the last frame are gone from memory: keep only references that are
    // still in the scene.
    std::unordered_set<const Object*> alive;
    for (auto& root : GetObject().GetScene().Roots())
        root->Visit(true, [&](const Object& o) {
            alive.insert(&o);
            return true;
        });
    auto check = [&](Object*& o) {
        // The set lookup must come first: it compares only the address, while IsDestroyed reads
        // the object and would touch freed memory if the object were gone.
        if (o && (!alive.contains(o) || o->IsDestroyed())) o = nullptr;
    };
    check(_selected);
    for (auto& [id, data] : _pointers) {
        check(data.pointerEnter);
        check(data.pointerPress);
        check(data.rawPointerPress);
        check(data.pointerDrag);
        check(data.pointerCurrentRaycast.object);
        check(data.pointerPressRaycast.object);
        // The graphic is cleared along with its object, so a raycast result never keeps one
        // without the other.
        if (!data.pointerCurrentRaycast.object) data.pointerCurrentRaycast.graphic = nullptr;
        if (!data.pointerPressRaycast.object) data.pointerPressRaycast.graphic = nullptr;
        if (!data.pointerDrag) data.dragging = false;
    }
}

void EventSystem::Process() {
    ForgetRemovedObjects();
    for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    PointerEventData& data = _pointers[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.used = false;
    if (touch.phase == TouchPhase::Began) {
        // A new touch starts from a blank record, so nothing from an earlier use of the same
        // finger id leaks in. The id has to be set again afterwards.
        data = PointerEventData{};
        data.pointerId = touch.fingerId;
    }
    // Must run before the position is overwritten, as it still holds last frame's value: from
    // (100, 50) to (104, 47) gives (4, -3).
    data.delta = touch.phase == TouchPhase::Began ? Vector2{} : touch.worldPosition - data.position;
    data.position = touch.worldPosition;
    data.pixelPosition = touch.position;

    std::vector<RaycastResult> hits = Raycaster::RaycastAll(touch.worldPosition);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerEnter = data.pointerCurrentRaycast.object;

    switch (touch.phase) {
        case TouchPhase::Began:
            Press(data);
            ProcessMove(data);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            ProcessMove(data);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // The last movement is handled before the release, so a drag gets its final OnDrag
            // before OnEndDrag, and a finger that crosses the threshold only now ends as a drag,
            // not a click.
            ProcessMove(data);
            Release(data, touch.phase == TouchPhase::Cancelled);
            _pointers.erase(touch.fingerId);
            break;
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pixelPressPosition = data.pixelPosition;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Object* hit = data.pointerCurrentRaycast.object;

    Object* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When no object takes the press-down, the click handler becomes the pressed object, so an
    // element that handles only clicks can still be clicked.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);

    // A press on the interface selects what was pressed; a press on nothing clears the selection.
    SetSelectedObject(pressed);

    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // The drag target is looked up separately from the pressed object, so a press can land on one
    // element while a drag moves another.
    data.pointerDrag = FindHandler<IDragHandler>(hit);
    if (data.pointerDrag)
        Execute<IInitializePotentialDragHandler>(data.pointerDrag,
                                                 [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(PointerEventData& data) {
    if (!data.pointerDrag) return;
    // A target destroyed or switched off in mid-drag ends the drag here; with both fields cleared,
    // Release sends no OnEndDrag.
    if (data.pointerDrag->IsDestroyed() || !data.pointerDrag->ActiveInHierarchy()) {
        data.pointerDrag = nullptr;
        data.dragging = false;
        return;
    }
    if (!data.dragging) {
        // Measured from the press point in screen pixels, not canvas units, so slow movement adds
        // up over frames and the canvas scale does not matter. Reaching the threshold exactly
        // starts the drag.
        float moved = Vector2::Distance(data.pixelPosition, data.pixelPressPosition);
        if (moved < _pixelDragThreshold) return;
        Execute<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag is never a click: the pressed element lets go of the finger.
        if (data.pointerPress && data.pointerPress != data.pointerDrag)
            Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // If the pressed object is also the drag target it is kept, so its OnPointerUp comes at
        // release; clearing eligibleForClick still rules out the click.
        if (data.pointerPress != data.pointerDrag) data.pointerPress = nullptr;
        data.eligibleForClick = false;
        data.rawPointerPress = nullptr;
    }
    if (data.dragging && data.IsPointerMoving())
        Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    Object* hit = data.pointerCurrentRaycast.object;
    if (data.pointerPress) {
        Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        Object* clickTarget = FindHandler<IPointerClickHandler>(hit);
        // A click needs the object under the lifted finger to resolve to the same handler that was
        // pressed. Sliding off a button before lifting therefore sends it OnPointerUp but no
        // click.
        if (!cancelled && data.eligibleForClick && clickTarget && clickTarget == data.pointerPress) {
            double now = Time::UnscaledTime();
            data.clickCount = now - data.clickTime < 0.3 ? data.clickCount + 1 : 1;
            data.clickTime = now;
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    // Runs for cancelled touches too, so an element that began a drag is told that it ended. The
    // state is cleared only afterwards, so handlers still see dragging and pointerDrag set.
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

}  // namespace engine::ui
