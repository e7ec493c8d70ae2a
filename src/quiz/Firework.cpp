/*
 * Runs one spark from activation to deactivation. OnEnable draws fresh random values and resets
 * all running state, so the same object can be launched again; Update then counts down the delay,
 * shows the image, and moves, spins and fades it. AngleIndex, DelayIndex and StartPosition must be
 * set before activation, because they are read only there.
 */
#include "quiz/Firework.h"

#include <cmath>
#include <numbers>
#include <random>

#include "core/Utilities.h"
#include "engine/FramePacing.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace {
float Uniform() { return std::uniform_real_distribution<float>(0, 1)(Utilities::RandomEngine()); }
}  // namespace

engine::ui::Image* Firework::Image() {
    if (!_image) _image = GetComponent<engine::ui::Image>();
    return _image;
}

float Firework::Direction() const { return _angle * 180 / std::numbers::pi_v<float>; }

void Firework::OnEnable() {
    engine::Transform& t = Transform();
    t.SetAnchoredPosition(StartPosition);
    t.SetLocalEulerAngles({0, 0, Uniform() * 360});
    if (engine::ui::Image* image = Image()) image->SetColor(image->GetColor().WithAlpha(0));
    // Index 3 gives an angle from 108 up to 144 degrees, stored in radians for the sine and cosine
    // in Update.
    _angle = (Uniform() * 36 + AngleIndex * 36.f) * std::numbers::pi_v<float> / 180;
    // Speed lies between 187.5 and 212.5 units a second, spin between 2.5 and 7.5 degrees a
    // second.
    _velocity = (Uniform() - 0.5f) * 25 + 200;
    _rotationRate = (Uniform() + 0.5f) * 5;
    _elapsed = 0;
    _fastForward = FastForward;
    // Index 0 starts at once; index 3 waits between 0.4 and 0.9 seconds.
    _delay = DelayIndex == 0 ? 0 : Uniform() * 0.5f + DelayIndex / 7.5f;
    _shown = false;
}

void Firework::Update() {
    float dt = engine::Time::DeltaTime();
    if (_delay > _elapsed) {
        _elapsed += dt;
        engine::FramePacing::RequestFrame();  // the delay shows nothing, but it must run out
        return;
    }
    engine::ui::Image* image = Image();
    if (image) {
        engine::Color color = image->GetColor();
        // The first visible frame only sets full opacity. Later frames take off 0.75 a second, so
        // the spark lasts about 1.33 seconds.
        if (!_shown) {
            color.a = 1;
            _shown = true;
        } else {
            color.a -= FadePerSecond * dt;
        }
        image->SetColor(color);
        if (color.a < 0) {
            GetObject().SetActive(false);
            return;
        }
    }
    engine::Transform& t = Transform();
    // The first moving frame adds a quarter second of flight, 50 units at speed 200, so sparks
    // appear already spread out from the start position; the extra is then cleared.
    float step = _velocity * (dt + _fastForward);
    engine::Vector2 position = t.AnchoredPosition();
    t.SetAnchoredPosition({position.x + step * std::cos(_angle), position.y + step * std::sin(_angle)});
    engine::Vector3 euler = t.LocalEulerAngles();
    t.SetLocalEulerAngles({euler.x, euler.y, euler.z + _rotationRate * dt});
    _fastForward = 0;
}
