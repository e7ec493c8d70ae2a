// Turns this frame's touches into pointer events for the interface. It casts a ray under every
// finger, sends down, up and click to the front-most element that handles them (walking up the
// hierarchy, as players expect of a button's label or icon), starts a drag once a finger moved
// past a small threshold, and keeps the selected element. It runs at the start of each frame,
// before the components update, so they see this frame's presses.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
struct Touch;
}

namespace engine::ui {

class EventSystem : public Component {
public:
    static EventSystem* Current() { return _current; }

    // Pixels a finger must move from where it went down before a drag begins.
    float PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(float pixels) { _pixelDragThreshold = pixels; }

    Object* CurrentSelectedObject() const { return _selected; }
    void SetSelectedObject(Object* object);

    // The pointer record of a finger that is down, or null.
    const PointerEventData* Pointer(int fingerId) const;
    bool IsPointerOverElement() const;

    // Reads Input's touches and sends their events; the scene calls it at the start of each frame.
    void Process();

    // Sends an event to the enabled handlers of type H on the object; false when there is none.
    template <typename H, typename F>
    static bool Execute(Object* object, F&& call);
    // The object itself or the nearest ancestor with an enabled handler of type H, or null.
    template <typename H>
    static Object* FindHandler(Object* object);
    // Execute on the nearest object from there upwards that has a handler; returns that object.
    template <typename H, typename F>
    static Object* ExecuteHierarchy(Object* object, F&& call);

    ~EventSystem() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ForgetRemovedObjects();
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);
    void ProcessMove(PointerEventData& data);
    static std::vector<Component*> EnabledComponents(Object* object);

    static inline EventSystem* _current = nullptr;
    float _pixelDragThreshold = 10;
    Object* _selected = nullptr;
    std::uint64_t _seenRemovals = 0;
    std::map<int, PointerEventData> _pointers;
    Event<>::Id _frameListener = 0;
    bool _subscribed = false;
};

template <typename H, typename F>
bool EventSystem::Execute(Object* object, F&& call) {
    if (!object) return false;
    bool handled = false;
    for (Component* c : EnabledComponents(object))
        if (auto* handler = dynamic_cast<H*>(c)) {
            call(*handler);
            handled = true;
        }
    return handled;
}

template <typename H>
Object* EventSystem::FindHandler(Object* object) {
    for (Object* o = object; o; o = o->Parent())
        for (Component* c : EnabledComponents(o))
            if (dynamic_cast<H*>(c)) return o;
    return nullptr;
}

template <typename H, typename F>
Object* EventSystem::ExecuteHierarchy(Object* object, F&& call) {
    Object* target = FindHandler<H>(object);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace engine::ui
