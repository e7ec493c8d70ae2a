/*
 * Builds, rearranges, copies and tears down the scene tree. Ownership sits in unique_ptrs held by
 * the parent's child list or by the scene's root list, so the pointers handed out here are plain
 * observers. Changes of activity go through RefreshActiveState, which tells the components of the
 * whole subtree, and edits of a component list empty _lookups so that GetComponent cannot answer
 * from stale entries. Destroy only marks, deactivates and queues an object; the destructor does
 * the freeing later. Instantiate relies on CopyTree to finish the whole copy before any component
 * of it is registered or refreshed.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

Object::Object(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene), _transform(*this) {}

// The child list is cleared by hand so that the children go while this object's components, scene
// pointer and transform still exist.
Object::~Object() {
    // Children go first, then this object's components, newest first.
    _children.clear();
    while (!_components.empty()) {
        Component* c = _components.back().get();
        _scene->Unregister(c);
        // Out of the list before it goes, so that nothing finds it while it is destroyed.
        std::unique_ptr<Component> leaving = std::move(_components.back());
        _components.pop_back();
        // A cached lookup may hold the component just popped, so the cache is emptied before the
        // component's destructor runs.
        _lookups.clear();
        leaving.reset();
    }
}

// With a parent the new object joins the parent's scene, which need not be the current one. The
// constructor is private, so make_unique cannot be used here.
Object* Object::Create(std::string name, Object* parent) {
    Scene& scene = parent ? parent->GetScene() : Scene::Current();
    auto object = std::unique_ptr<Object>(new Object(std::move(name), scene));
    Object* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        scene.AddRoot(std::move(object));
    }
    return raw;
}

Object* Object::CreateRect(std::string name, Object* parent) {
    Object* o = Create(std::move(name), parent);
    o->_transform.SetIsRect(true);
    return o;
}

// One inactive ancestor is enough to make the object inactive. Destroy marks the objects below the
// one it is given as well, so the destroyed flag is read here only and not along the parents.
bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return !_destroyed;
}

// Compares the object's own flag only. Below an inactive parent the refresh still runs, though
// ActiveInHierarchy stays false.
void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveState();
}

// Components of this object are refreshed before those of its children, so a change travels from
// the top of the subtree down.
void Object::RefreshActiveState() {
    // Snapshot: lifecycle calls may add or remove components and children.
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.push_back(c.get());
    for (Component* c : components) c->RefreshEnabledState();
    std::vector<Object*> children;
    for (auto& child : _children) children.push_back(child.get());
    for (Object* child : children) child->RefreshActiveState();
}

// The component knows its object before it can be found in the list, and it is listed and
// registered before RefreshEnabledState, so whatever that call sets off can already look it up.
void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(*this);
    _components.push_back(std::move(component));
    _lookups.clear();
    _scene->Register(raw);
    raw->RefreshEnabledState();
}

// A pointer that is not in this object's list is ignored. The destroyed flag is set before the
// refresh so that the refresh sees it, and OnDestroy is called only for a component that was
// awoken.
void Object::RemoveComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return;
    component->_destroyed = true;
    component->RefreshEnabledState();
    if (component->_awoken) component->OnDestroy();
    component->StopAllRoutines();
    _scene->Unregister(component);
    std::unique_ptr<Component> leaving = std::move(*it);
    _components.erase(it);
    _lookups.clear();
    leaving.reset();
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    assert(parent != this && (!parent || !parent->IsChildOf(*this)));
    // The world values are read before the move, since afterwards they would be worked out against
    // the new parent.
    Vector3 world = _transform.Position();
    Quaternion worldRotation = _transform.Rotation();
    Vector3 worldScale = _transform.LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::unique_ptr<Object> self;
    auto& siblings = _scene->SiblingsOf(_parent);
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == this) {
            // Ownership is taken out before the erase; erasing a slot that still owned the object
            // would delete it.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    _parent = parent;
    if (parent)
        parent->_children.push_back(std::move(self));
    else
        _scene->AddRoot(std::move(self));

    if (keepWorldPosition) {
        _transform.SetPosition(world);
        _transform.SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->Transform().LossyScale() : Vector3::One();
        // The local scale is the world scale divided by the parent's: 6 under a parent of 2
        // becomes 3. An axis on which the parent's scale is 0 takes the world scale as it is,
        // which avoids dividing by zero.
        _transform.SetLocalScale({parentScale.x ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y ? worldScale.y / parentScale.y : worldScale.y,
                                  parentScale.z ? worldScale.z / parentScale.z : worldScale.z});
    }
    if (wasActive != ActiveInHierarchy()) RefreshActiveState();
}

int Object::SiblingIndex() const {
    auto& siblings = _scene->SiblingsOf(_parent);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = _scene->SiblingsOf(_parent);
    int current = SiblingIndex();
    // Past this check the list holds at least this object, so the upper bound of the clamp is
    // never below 0.
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_scene->SiblingsOf(_parent).size()) - 1); }

// The walk starts at the parent, so an object is not a child of itself.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

// Takes one name per round: "a/b" looks for a, then for b below it. An empty path gives this
// object. Among children of the same name the first is taken, with no return to the others if the
// rest of the path fails.
Object* Object::FindChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& child : at->_children)
            if (child->_name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDescendant(std::string_view name) const {
    for (auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

// Records each object, transform and component with its copy in the map. The clones are attached
// and listed but neither registered nor refreshed, which Instantiate does once the tree is
// complete.
Object* Object::CopyTree(const Object& original, Object* parent, CloneMap& map, std::vector<Component*>& created) {
    // Taken first: a copy placed inside the original must not be copied again.
    std::vector<const Object*> children;
    for (auto& child : original._children) children.push_back(child.get());
    Object* copy = Create(original._name, parent);
    copy->_tag = original._tag;
    copy->_activeSelf = original._activeSelf;
    copy->_transform.CopyValuesFrom(original._transform);
    map.Add(&original, copy);
    map.Add(&original._transform, &copy->_transform);
    for (auto& component : original._components) {
        const Component& source = *component;
        std::unique_ptr<Component> clone = source.Clone();
        if (!clone) {
            Log::Error("Template " + original.Path() + " holds a component that cannot be copied: " +
                       typeid(source).name());
            continue;
        }
        Component* raw = clone.get();
        // Catches a component class that inherits Clone from its base and so yields an object of
        // the base type.
        assert(typeid(*raw) == typeid(source));
        raw->Attach(*copy);
        copy->_components.push_back(std::move(clone));
        copy->_lookups.clear();
        map.Add(component.get(), raw);
        created.push_back(raw);
    }
    for (const Object* child : children) CopyTree(*child, copy, map, created);
    return copy;
}

Object* Object::Instantiate(const Object& original, Object* parent) {
    CloneMap map;
    std::vector<Component*> created;
    // Build the whole copy inactive, point references at the copies, then wake it up.
    Object* copy = CopyTree(original, parent, map, created);
    bool active = copy->_activeSelf;
    copy->_activeSelf = false;
    // References may point at any part of the subtree, so remapping waits until the map holds all
    // the copies.
    for (Component* c : created) {
        c->RemapReferences(map);
        copy->_scene->Register(c);
    }
    copy->_activeSelf = active;
    copy->RefreshActiveState();
    return copy;
}

void Object::Destroy(Object* object) {
    if (!object || object->_destroyed) return;
    // Read before the marking, because a marked object already reports itself inactive.
    bool wasActive = object->ActiveInHierarchy();
    object->Visit(true, [](const Object& o) {
        const_cast<Object&>(o)._destroyed = true;
        return true;
    });
    if (wasActive) object->RefreshActiveState();
    // OnDestroy runs in a second pass, when the whole subtree is already marked and deactivated.
    // The early return at the top keeps a repeated Destroy from calling it again.
    object->Visit(true, [](const Object& o) {
        for (auto& c : o._components) {
            c->_destroyed = true;
            c->StopAllRoutines();
            if (c->_awoken) c->OnDestroy();
        }
        return true;
    });
    object->_scene->_pendingDestroy.push_back(object);
}

}  // namespace engine
