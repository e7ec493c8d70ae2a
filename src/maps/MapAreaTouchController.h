// Knows which fingers belong to the location map: a finger joins when it goes down on one of the
// map's clickable pictures and stays until it lifts. Every frame it offers at most two of them,
// in the device's order, and makes a second finger start a fresh pinch.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
struct Touch;
}

class MapAreaTouchController : public engine::Component {
public:
    static inline MapAreaTouchController* Instance = nullptr;
    ~MapAreaTouchController() override;

    void AddMapTouchIndex(int fingerId);

    int TouchCount() const { return static_cast<int>(_chosenMapTouchIndexes.size()); }
    const engine::Touch& TouchOne() const;
    const engine::Touch& TouchTwo() const;
    const std::vector<int>& MapFingerIds() const { return _mapFingerIds; }

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    std::vector<int> _mapFingerIds;
    std::vector<int> _chosenMapTouchIndexes;
    int _previousTouchOneFingerId = -1;
    int _previousTouchTwoFingerId = -1;
};
