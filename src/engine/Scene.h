// The scene: the tree of objects, the components' lifecycle and the frame routines. The frame
// loop calls Update once per frame (time, starts, updates, routines, late updates), draws if
// anyone will look, then EndFrame (end-of-frame routines, removal of destroyed objects). When the
// scene ends, every component is disabled and destroyed as if its object were.
#pragma once

#include <cstdint>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {

class Object;
class Component;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene new objects go into: the most recently created scene that still exists.
    static Scene& Current();
    static bool HasCurrent();

    const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
    // The first active object of that name, searching every root depth first.
    Object* Find(std::string_view name, bool includeInactive = false) const;

    void Update(float frameSeconds);
    void EndFrame();

    RoutineScheduler& Routines() { return _routines; }
    // Grows whenever destroyed objects leave the scene; holders of object pointers compare it
    // to know when to look for dangling ones.
    std::uint64_t RemovalCount() const { return _removalCount; }

    // Raised at the start of every frame, before any update (input is read here).
    Event<>& FrameStarted() { return _frameStarted; }

private:
    friend class Object;
    friend class Component;
    void Register(Component* component) { _components.push_back(component); }
    void Unregister(Component* component);
    std::unique_ptr<Object> TakeRoot(Object* object);
    void AddRoot(std::unique_ptr<Object> object, int index = -1);
    std::vector<std::unique_ptr<Object>>& SiblingsOf(Object* parent);
    void DestroyPending();

    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Component*> _components;  // in creation order; null where removed
    std::vector<Object*> _pendingDestroy;
    std::uint64_t _removalCount = 0;
    RoutineScheduler _routines;
    Event<> _frameStarted;
    bool _needsCompact = false;
};

}  // namespace engine
