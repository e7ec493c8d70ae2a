/*
 * Runs a scene's life: it registers itself as the newest scene, drives its components and routines
 * frame by frame, and frees destroyed objects at the end of the frame. Update walks the component
 * list by index while callbacks may add to it or blank its slots; EndFrame later closes the gaps.
 * Root objects are owned here, whereas the component and pending lists hold plain pointers that
 * must be dropped once their targets are gone.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {
namespace {
// Scenes that exist, oldest first; they need not end in the order they began.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}
}  // namespace

Scene::Scene() { LiveScenes().push_back(this); }

Scene::~Scene() {
    // Everything leaves as if destroyed, so components see OnDisable and OnDestroy.
    std::vector<Object*> roots;
    for (auto& root : _roots) roots.push_back(root.get());
    // Walks a copy of the pointers, so the loop stays valid if _roots changes during the
    // callbacks.
    for (Object* root : roots) Object::Destroy(root);
    // The roots are freed directly below, so queued pointers would only dangle. Routines stop
    // first, while their owners still exist.
    _pendingDestroy.clear();
    _routines.StopAll();
    while (!_roots.empty()) _roots.pop_back();
    // Comes last, so Current still works for code that runs while the objects are freed.
    std::erase(LiveScenes(), this);
}

Scene& Scene::Current() {
    assert(!LiveScenes().empty() && "no scene exists");
    return *LiveScenes().back();
}

bool Scene::HasCurrent() { return !LiveScenes().empty(); }

Object* Scene::Find(std::string_view name, bool includeInactive) const {
    Object* found = nullptr;
    for (auto& root : _roots) {
        root->Visit(includeInactive, [&](const Object& o) {
            if (o.Name() == name && (includeInactive || o.ActiveInHierarchy())) found = const_cast<Object*>(&o);
            return !found;
        });
        if (found) break;
    }
    return found;
}

void Scene::Unregister(Component* component) {
    for (auto& c : _components)
        if (c == component) {
            // Blanked, not erased: Update may be looping over these indices, and shifting them
            // would skip a component.
            c = nullptr;
            _needsCompact = true;
            break;
        }
}

std::unique_ptr<Object> Scene::TakeRoot(Object* object) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it)
        if (it->get() == object) {
            auto owned = std::move(*it);
            _roots.erase(it);
            return owned;
        }
    return nullptr;
}

// A negative index or one past the last root appends: with 3 roots, 1 inserts before the second
// and 3 goes to the end.
void Scene::AddRoot(std::unique_ptr<Object> object, int index) {
    if (index < 0 || index >= static_cast<int>(_roots.size()))
        _roots.push_back(std::move(object));
    else
        _roots.insert(_roots.begin() + index, std::move(object));
}

std::vector<std::unique_ptr<Object>>& Scene::SiblingsOf(Object* parent) {
    return parent ? parent->_children : _roots;
}

void Scene::Update(float frameSeconds) {
    Time::BeginFrame(frameSeconds);
    _frameStarted.Invoke();

    // Components added during this frame start next frame, as they would in any engine.
    std::size_t count = _components.size();
    // Every due Start runs before the first Update. Access by index survives a reallocation when a
    // callback registers a component.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_started && c->IsActiveAndEnabled()) {
            // Set before the call, so Start is not entered again even if it throws.
            c->_started = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) c->Update();
    }
    _routines.RunFrame();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::EndFrame() {
    // Routines go first, so what they queue for removal leaves in this same frame; compaction
    // follows the slots blanked by freeing.
    _routines.RunEndOfFrame();
    DestroyPending();
    if (_needsCompact) {
        std::erase(_components, nullptr);
        _needsCompact = false;
    }
}

void Scene::DestroyPending() {
    if (_pendingDestroy.empty()) return;
    // The queue is emptied up front, so anything queued while these objects are freed waits for
    // the next call.
    std::vector<Object*> pending = std::move(_pendingDestroy);
    _pendingDestroy.clear();
    ++_removalCount;
    // Only the outermost objects need removing: they take their subtrees with them.
    std::vector<Object*> outermost;
    for (Object* object : pending) {
        // Catches an object queued twice. With A, its child B and A again pending, only the first
        // A is kept.
        bool inner = std::find(outermost.begin(), outermost.end(), object) != outermost.end();
        for (Object* other : pending)
            if (other != object && object->IsChildOf(*other)) inner = true;
        if (!inner) outermost.push_back(object);
    }
    // Taken out of the tree first, so that nothing freed meanwhile sees a half-changed list.
    std::vector<std::unique_ptr<Object>> removed;
    for (Object* object : outermost) {
        auto& siblings = SiblingsOf(object->Parent());
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == object) {
                removed.push_back(std::move(*it));
                siblings.erase(it);
                break;
            }
    }
    removed.clear();
}

}  // namespace engine
