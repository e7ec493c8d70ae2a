/*
 * Turns changes of activity and enabled state into Awake, OnEnable and OnDisable calls, and
 * registers frame routines with the scene under this component as owner.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

Component::~Component() {
    // Routines are registered under this address and must end before it becomes invalid. The
    // object and its scene must still exist here.
    if (_object) _object->GetScene().Routines().StopAllOf(this);
}

engine::Transform& Component::Transform() const { return _object->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_object) RefreshEnabledState();
}

bool Component::IsActiveAndEnabled() const {
    return _object && _enabled && !_destroyed && _object->ActiveInHierarchy();
}

void Component::RefreshEnabledState() {
    bool objectActive = _object && !_destroyed && _object->ActiveInHierarchy();
    if (objectActive && !_awoken) {
        // Set before the call, so an Awake that calls SetEnabled and re-enters this method does
        // not run twice.
        _awoken = true;
        Awake();
    }
    // Computed after Awake, which may have changed _enabled.
    bool effective = objectActive && _enabled && !_destroyed;
    if (effective == _effectiveEnabled) return;
    _effectiveEnabled = effective;
    if (effective) {
        OnEnable();
    } else {
        // Disabling just the component leaves its routines running as long as the object is
        // active.
        OnDisable();
        // Routines end with the object's activity, as players expect of a hidden screen.
        if (!objectActive) StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object) return {};
    // Routines end when the object goes inactive, so one started on an inactive object never runs.
    if (!_object->ActiveInHierarchy()) {
        Log::Error("Frame routine not started: " + _object->Path() + " is inactive.");
        return {};
    }
    return _object->GetScene().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (_object) _object->GetScene().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_object) _object->GetScene().Routines().StopAllOf(this);
}

}  // namespace engine
