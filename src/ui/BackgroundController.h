// The slowly falling background of region silhouettes behind every menu. The pictures start at
// rest, speed up over a few seconds, fall at half speed during a quiz and wrap from the bottom
// back to the top; on weak phones they stand still to save the frame budget. When the player has
// not touched the screen for a while they slow down to rest, so a screen that waits for the
// player costs nothing to show; the next touch sets them falling again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
class Sprite;
}
namespace platform {
class DeviceInfo;
}

class BackgroundController : public engine::Cloneable<BackgroundController> {
public:
    static inline BackgroundController* Instance = nullptr;
    ~BackgroundController() override;

    // Whether the quiz menu is the current menu; set by the menu framework (unset: never).
    static inline std::function<bool()> IsQuizMenuCurrent;

    // False only on an Android player with at most 1024 MB of memory.
    static bool IsHardwareQualityGood(const platform::DeviceInfo& device);

    // Shows the silhouette on background picture `index`, with its place in the texture as colour.
    void UpdateSprite(const std::shared_ptr<engine::Sprite>& sprite, int index);

    void SetBackgroundImages(std::vector<engine::Object*> images) { _backgroundImages = std::move(images); }
    const std::vector<engine::Object*>& BackgroundImages() const { return _backgroundImages; }
    bool MovesImagesDown() const { return _moveImagesDown; }
    float Speed() const { return _speed; }

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr float MaximumSpeed = 50;
    static constexpr float Acceleration = 12;
    static constexpr float WrapBelowY = -1525;
    static constexpr float WrapToY = 1650;
    // Seconds without a touch or key before the pictures brake, and how hard they brake. Other
    // endless animations of a waiting screen rest after the same time (PlayerAway).
    static constexpr float RestAfterSeconds = 6;
    static constexpr float Braking = 25;
    static bool PlayerAway();

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Object*> _backgroundImages;
    bool _moveImagesDown = false;
    float _speed = 0;
    float _speedAdjust = 1;
};
