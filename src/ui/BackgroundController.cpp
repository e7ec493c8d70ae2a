/*
 * Start decides once, from the device, whether the pictures may move; if not, Update does nothing.
 * Otherwise each frame first adjusts one speed shared by the whole list, then lowers each picture
 * by it. UpdateSprite and RemapReferences work on that same list, whose entries may be null.
 */
#include "ui/BackgroundController.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "platform/DeviceInfo.h"

BackgroundController::~BackgroundController() {
    // A newer controller may have taken over Instance in its Awake, and the end of an older one
    // must not clear that.
    if (Instance == this) Instance = nullptr;
}

bool BackgroundController::IsHardwareQualityGood(const platform::DeviceInfo& device) {
    return !(device.platform == platform::Platform::Android && device.systemMemoryMegabytes <= 1024);
}

void BackgroundController::Start() { _moveImagesDown = IsHardwareQualityGood(platform::DeviceInfo::Current()); }

void BackgroundController::Update() {
    if (!_moveImagesDown) return;
    float dt = engine::Time::DeltaTime();
    if (PlayerAway()) {
        if (_speed <= 0) return;  // at rest: nothing changes, nothing is drawn
        // From 50 units per second, braking at 25 takes about two seconds; the clamp at 0 keeps
        // the pictures from moving upwards.
        _speed = std::max(0.f, _speed - Braking * dt);
    } else if (_speed < MaximumSpeed) {
        _speed += Acceleration * dt;
        if (_speed > MaximumSpeed) _speed = MaximumSpeed;
    }
    // Scales only the step, so _speed keeps its value and the full pace is back at once after the
    // quiz menu.
    _speedAdjust = IsQuizMenuCurrent && IsQuizMenuCurrent() ? 0.5f : 1.f;
    for (engine::Object* image : _backgroundImages) {
        if (!image) continue;
        engine::Transform& rect = image->Transform();
        engine::Vector3 position = rect.LocalPosition();
        // A picture at -1530 goes to 1650 and still takes this frame's step; its 5 units of
        // overshoot are dropped.
        float y = position.y < WrapBelowY ? WrapToY : position.y;
        rect.SetLocalPosition({position.x, y - _speed * _speedAdjust * dt, position.z});
    }
}

bool BackgroundController::PlayerAway() { return engine::Input::SecondsWithoutInput() >= RestAfterSeconds; }

void BackgroundController::UpdateSprite(const std::shared_ptr<engine::Sprite>& sprite, int index) {
    if (index < 0 || index >= static_cast<int>(_backgroundImages.size()) || !_backgroundImages[index]) {
        engine::Log::Error("The background has no picture " + std::to_string(index) + " for a silhouette");
        return;
    }
    auto* image = _backgroundImages[index]->GetComponent<engine::ui::Image>();
    if (!image) {
        engine::Log::Error("Background picture " + std::to_string(index) + " has no image");
        return;
    }
    image->SetSprite(sprite);
    // Every sprite here is a whole picture of its own, so its place in the texture is all of it.
    if (sprite && sprite->Width() > 0 && sprite->Height() > 0) {
        engine::Rect inTexture{0, 0, static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
        float w = static_cast<float>(sprite->Width()), h = static_cast<float>(sprite->Height());
        // With the whole picture as its place, this comes to (0, 0, 1, 1).
        image->SetColor({inTexture.x / w, inTexture.y / h, (inTexture.x + inTexture.width) / w,
                         (inTexture.y + inTexture.height) / h});
    }
}

void BackgroundController::RemapReferences(const engine::CloneMap& map) {
    for (engine::Object*& image : _backgroundImages) map.RemapInPlace(image);
}
