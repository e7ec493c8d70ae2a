// A component is behaviour attached to an object. The scene calls its lifecycle: Awake once the
// object is first active, OnEnable/OnDisable as it becomes active and enabled or stops being so,
// Start before its first Update, Update every frame, LateUpdate after every frame's updates, and
// OnDestroy. Components own the frame routines they start; the routines stop when the object is
// deactivated or destroyed.
#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/Routine.h"

namespace engine {

class Object;
class Transform;

// While a template is copied: maps every object and component of the original subtree to its copy,
// so that references inside the subtree can point at the copies.
class CloneMap {
public:
    void Add(const void* original, void* copy) { _map[original] = copy; }
    // The copy of a referenced object or component, or the reference itself when it points outside.
    template <typename T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        auto it = _map.find(static_cast<const void*>(original));
        return it == _map.end() ? original : static_cast<T*>(it->second);
    }
    template <typename T>
    void RemapInPlace(T*& reference) const { reference = Remap(reference); }

private:
    std::unordered_map<const void*, void*> _map;
};

class Component {
public:
    Component() = default;
    // Copies configuration only: the copy belongs to no object and runs no routines yet.
    Component(const Component& other) : _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& GetObject() const { return *_object; }
    bool HasObject() const { return _object != nullptr; }
    engine::Transform& Transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs the routine's first step at once; refused (an empty handle and an error in the log)
    // while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A copy of this component for template instantiation (see Cloneable).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a copy: point references into the copied subtree at the copies.
    virtual void RemapReferences(const CloneMap& map) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    void Attach(Object& object) { _object = &object; }
    void RefreshEnabledState();  // calls OnEnable/OnDisable when the effective state changed

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _effectiveEnabled = false;
    bool _destroyed = false;
};

// Gives a component a Clone() that copy-constructs the most derived type.
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/Object.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return _object ? _object->GetComponent<T>() : nullptr;
}
}  // namespace engine
