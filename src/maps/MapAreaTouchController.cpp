/*
 * Keeps two lists that Update rebuilds together from the device's current touches: the ids of the
 * fingers on the map, and the positions of the first two of them in the touch list. Ids carry over
 * from frame to frame, while positions hold just until the touch list changes, so readers check
 * TouchCount and then use TouchOne and TouchTwo.
 */
#include "maps/MapAreaTouchController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "maps/IMapTouchController.h"
#include "maps/MapReferences.h"

MapAreaTouchController::~MapAreaTouchController() {
    if (Instance == this) Instance = nullptr;
}

void MapAreaTouchController::AddMapTouchIndex(int fingerId) {
    if (std::find(_mapFingerIds.begin(), _mapFingerIds.end(), fingerId) == _mapFingerIds.end())
        _mapFingerIds.push_back(fingerId);
}

const engine::Touch& MapAreaTouchController::TouchOne() const { return engine::Input::GetTouch(_chosenMapTouchIndexes.at(0)); }
const engine::Touch& MapAreaTouchController::TouchTwo() const { return engine::Input::GetTouch(_chosenMapTouchIndexes.at(1)); }

void MapAreaTouchController::Update() {
    // Forgets the remembered ids once no finger is left, so that a finger id used again later
    // counts as new.
    if (_mapFingerIds.empty() && _chosenMapTouchIndexes.empty()) {
        _previousTouchOneFingerId = -1;
        _previousTouchTwoFingerId = -1;
        return;
    }
    std::vector<int> chosen;
    std::vector<int> fingers;
    int count = engine::Input::TouchCount();
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        int finger = engine::Input::GetTouch(i).fingerId;
        if (std::find(_mapFingerIds.begin(), _mapFingerIds.end(), finger) == _mapFingerIds.end()) continue;
        if (chosen.size() < 2) chosen.push_back(i);
        int* previous = i == 0 ? &_previousTouchOneFingerId : (i == 1 ? &_previousTouchTwoFingerId : nullptr);
        if (previous && *previous != finger) {
            *previous = finger;
            changed = true;
        }
        // Only fingers still in the touch list are carried over, so a lifted one drops out without
        // a call.
        fingers.push_back(finger);
    }
    _chosenMapTouchIndexes = std::move(chosen);
    _mapFingerIds = std::move(fingers);
    if (changed && _chosenMapTouchIndexes.size() == 2)
        if (IMapTouchController* touch = MapReferences::Instance().mapTouchController) {
            touch->ResetMultiTouchDrag();
            touch->ResetMultiTouchZoom();
        }
}
