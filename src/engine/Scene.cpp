#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() : _previous(g_current) { g_current = this; }

Scene::~Scene() {
    _routines.StopAll();
    while (!_roots.empty()) _roots.pop_back();
    if (g_current == this) g_current = _previous;
}

Scene& Scene::Current() {
    assert(g_current && "no scene exists");
    return *g_current;
}

bool Scene::HasCurrent() { return g_current != nullptr; }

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
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_started && c->IsActiveAndEnabled()) {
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
    _routines.RunEndOfFrame();
    DestroyPending();
    if (_needsCompact) {
        std::erase(_components, nullptr);
        _needsCompact = false;
    }
}

void Scene::DestroyPending() {
    if (_pendingDestroy.empty()) return;
    std::vector<Object*> pending = std::move(_pendingDestroy);
    _pendingDestroy.clear();
    // Only the outermost objects need removing: they take their subtrees with them.
    std::vector<Object*> outermost;
    for (Object* object : pending) {
        bool inner = std::find(outermost.begin(), outermost.end(), object) != outermost.end();
        for (Object* other : pending)
            if (other != object && object->IsChildOf(*other)) inner = true;
        if (!inner) outermost.push_back(object);
    }
    for (Object* object : outermost) {
        auto& siblings = SiblingsOf(object->Parent());
        std::erase_if(siblings, [object](const std::unique_ptr<Object>& o) { return o.get() == object; });
    }
}

}  // namespace engine
