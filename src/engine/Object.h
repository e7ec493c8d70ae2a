// Scene objects: a named node of the scene tree with a tag, an active flag, a transform, ordered
// children and attached components. Objects are owned by their parent (roots by the scene);
// Destroy removes one at the end of the frame. Instantiate copies a subtree with its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

class Object {
public:
    // Creates an object under a parent, or at the root of the current scene.
    static Object* Create(std::string name, Object* parent = nullptr);
    // Creates an object whose transform is a rectangle (an interface element).
    static Object* CreateRect(std::string name, Object* parent = nullptr);
    // Deep copy of a subtree; references between its objects and components point at the copies.
    static Object* Instantiate(const Object& original, Object* parent);
    // Marks the object for removal at the end of the frame; it is deactivated at once.
    static void Destroy(Object* object);

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    engine::Transform& Transform() { return _transform; }
    const engine::Transform& Transform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    // Hierarchy.
    Object* Parent() const { return _parent; }
    void SetParent(Object* parent, bool keepWorldPosition = false);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object* Child(int index) const { return _children.at(static_cast<std::size_t>(index)).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Object& ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    Object* FindChild(std::string_view nameOrPath) const;
    // The first object of that name anywhere below, depth first.
    Object* FindDescendant(std::string_view name) const;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Remembers each kind asked for until the components change: menus ask every frame.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* kind = &typeid(T);
        for (const Lookup& lookup : _lookups)
            if (lookup.kind == kind) return static_cast<T*>(lookup.found);
        T* found = nullptr;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        _lookups.push_back({kind, found});
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        T* found = nullptr;
        Visit(includeInactive, [&](const Object& o) {
            if (!found) found = o.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        if (!includeInactive && !ActiveInHierarchy()) return found;
        Visit(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    void RemoveComponent(Component* component);

    // Calls visit(object) depth first while it returns true; skips inactive subtrees unless asked.
    template <typename F>
    bool Visit(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_activeSelf) return true;
        if (!visit(*this)) return false;
        for (auto& child : _children)
            if (!child->Visit(includeInactive, visit)) return false;
        return true;
    }

    // The path of names from the root, for messages.
    std::string Path() const;

private:
    friend class Scene;
    Object(std::string name, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActiveState();  // propagates a change of ActiveInHierarchy to components
    static Object* CopyTree(const Object& original, Object* parent, class CloneMap& map,
                            std::vector<Component*>& created);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroyed = false;
    Scene* _scene;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    struct Lookup {
        const std::type_info* kind;
        void* found;  // the component as the kind asked for, or null
    };
    mutable std::vector<Lookup> _lookups;  // emptied whenever _components changes
    engine::Transform _transform;
};

}  // namespace engine
