/*
 * Animates interface elements through routines that run over several frames. The basic ones share
 * a loop: Advance adds to a progress value, the interpolated state is applied, and the routine
 * waits a frame until progress reaches 1. An animation therefore lasts about 1/speed seconds, and
 * speed must be positive or the loop never ends. Composite routines await the basic ones in
 * sequence. Components are held across frames, so the element must stay alive while its routine is
 * being resumed.
 */
#include "ui/Transitions.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::Time;
using engine::Vector3;
using engine::math::Clamp01;

namespace {

// At a factor of 1 the end value itself, so that a finished animation leaves no rounding behind.
float Lerp(float a, float b, float f) {
    // The last step usually carries progress past 1; clamping keeps the value from overshooting.
    f = Clamp01(f);
    return f >= 1 ? b : a + (b - a) * f;
}
Vector3 Lerp(Vector3 a, Vector3 b, float f) {
    f = Clamp01(f);
    return f >= 1 ? b : a + (b - a) * f;
}
Color Lerp(Color a, Color b, float f) {
    f = Clamp01(f);
    return f >= 1 ? b : Color::Lerp(a, b, f);
}

// Progress is left unclamped, since the loops test it against 1 to finish. At speed 2, frames of
// 0.25 s add 0.5 each, so two steps complete the animation.
void Advance(float& t, float speed) { t += Time::DeltaTime() * speed; }

void SetUniformScale(engine::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }

// A search for Outline can also return Shadow effects; the cast filters them out so that only real
// outlines are switched on.
bool IsOutlineKind(const engine::ui::Outline* effect) {
    return effect && !dynamic_cast<const engine::ui::Shadow*>(effect);
}

// A null element ends quietly, but an element without the wanted component is logged under the
// calling routine's name. Callers stop on null in both cases.
template <typename Part>
Part* FindPart(Object* element, const char* routine) {
    if (!element) return nullptr;
    Part* part = element->GetComponent<Part>();
    if (!part) engine::Log::Error(std::string(routine) + ": nothing to animate on " + element->Path());
    return part;
}

}  // namespace

float Transitions::Eased(float t) { return engine::math::SmoothStep01(t); }

// Turns the shorter way round. From 350 to 10 the difference of -340 becomes 20, so halfway is 360
// rather than 180; from 10 to 350 it becomes -20. A difference of exactly 180 stays positive. The
// finished value is the end angle as given, not an equivalent such as 370.
float Transitions::LerpAngle(float start, float end, float f) {
    f = Clamp01(f);
    if (f >= 1) return end;
    float d = std::fmod(end - start, 360.f);
    if (d < 0) d += 360;
    if (d > 180) d -= 360;
    return start + d * f;
}

Routine Transitions::ScaleLerp(Object* element, float startScale, float endScale, float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    float t = 0;
    do {
        // Progress moves before the first write, so the first frame already shows a step away from
        // the start scale. The end value is written before the last wait, and the routine finishes
        // one frame later.
        Advance(t, speed);
        SetUniformScale(transform, Lerp(startScale, endScale, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::ScaleLerpNonSmooth(Object* element, float startScale, float endScale, float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    float t = 0;
    do {
        Advance(t, speed);
        // Raw progress gives a constant rate of change; Lerp does the clamping.
        SetUniformScale(transform, Lerp(startScale, endScale, t));
        co_await NextFrame{};
    } while (t < 1);
}

// Despite its name it eases like ScaleLerp; callers rely on the two matching.
Routine Transitions::ScaleLerpCubed(Object* element, float startScale, float endScale, float speed) {
    return ScaleLerp(element, startScale, endScale, speed);
}

Routine Transitions::RepeatScaleLerp(Object* element, float startScale, float endScale, float speed,
                                     int numOfRepeats) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    // Each cycle goes to the end scale and back, so the element finishes at startScale. Three
    // repeats at speed 4 make six phases of about 0.25 s, or 1.5 s in all. A count of zero or less
    // leaves the scale untouched.
    for (int cycle = 0; cycle < numOfRepeats; ++cycle) {
        for (int phase = 0; phase < 2; ++phase) {
            float from = phase == 0 ? startScale : endScale;
            float to = phase == 0 ? endScale : startScale;
            float t = 0;
            do {
                Advance(t, speed);
                SetUniformScale(transform, Lerp(from, to, Eased(t)));
                co_await NextFrame{};
            } while (t < 1);
        }
    }
}

Routine Transitions::RotateLerp(Object* element, float startRotation, float endRotation, float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    float t = 0;
    do {
        Advance(t, speed);
        // Sets the x and y angles to zero, so any tilt on those axes is lost.
        transform.SetLocalEulerAngles({0, 0, LerpAngle(startRotation, endRotation, Eased(t))});
        co_await NextFrame{};
    } while (t < 1);
}

// Goes by way of zero because a direct turn takes the shorter side: from 100 to -100 that would
// pass through 180. Each part runs at half the given speed, so at speed 2 each takes about one
// second and the whole about two.
Routine Transitions::RotateLerpThroughZero(Object* element, float startRotation, float endRotation, float speed) {
    co_await RotateLerp(element, startRotation, 0, speed * 0.5f);
    co_await RotateLerp(element, 0, endRotation, speed * 0.5f);
}

Routine Transitions::MoveObject(Object* element, float endPosX, float endPosY, float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    Vector3 start = transform.LocalPosition();
    // The target depth is zero, so an element with another z drifts there during the move.
    Vector3 end{endPosX, endPosY, 0};
    float t = 0;
    do {
        Advance(t, speed);
        transform.SetLocalPosition(Lerp(start, end, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::MoveObjectByVector(Object* element, Vector3 startPos, Vector3 endPos, float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    float t = 0;
    do {
        Advance(t, speed);
        transform.SetLocalPosition(Lerp(startPos, endPos, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::MoveObjectByVectorNonLinear(Object* element, Vector3 startPos, Vector3 endPos, bool isZoomOut,
                                                 float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    float t = 0;
    do {
        Advance(t, speed);
        float c = Clamp01(t);
        // Squaring starts slowly and ends fast, the root does the reverse: a quarter of the way
        // through time, they have covered 0.0625 and 0.5 of the distance. Progress is clamped
        // beforehand because Lerp would see it only after the curve.
        transform.SetLocalPosition(Lerp(startPos, endPos, isZoomOut ? c * c : std::sqrt(c)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::MoveObjectByVectorWorldSpace(Object* element, Vector3 startPos, Vector3 endPos, float speed) {
    if (!element) co_return;
    engine::Transform& transform = element->Transform();
    float t = 0;
    do {
        Advance(t, speed);
        // Writes the world position, so both end points must be given in world space, unlike in
        // MoveObjectByVector.
        transform.SetPosition(Lerp(startPos, endPos, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::FadeImageLerp(Object* element, float startAlpha, float finalAlpha, float speed,
                                   bool enableOutline, bool changeEnable) {
    auto* image = FindPart<engine::ui::Image>(element, "FadeImageLerp");
    if (!image) co_return;
    // Red, green and blue are captured once here and written back every frame, so a colour set
    // elsewhere during the fade is overwritten. The image's current alpha is ignored in favour of
    // startAlpha.
    Color start = image->GetColor().WithAlpha(startAlpha);
    Color final = image->GetColor().WithAlpha(finalAlpha);
    float t = 0;
    do {
        Advance(t, speed);
        image->SetColor(Lerp(start, final, t));
        co_await NextFrame{};
    } while (t < 1);
    if (enableOutline) {
        for (auto* effect : element->GetComponents<engine::ui::Outline>())
            if (IsOutlineKind(effect)) {
                effect->SetEnabled(true);
                // Only the first real outline is enabled here, whereas FadeTextLerp enables them
                // all.
                break;
            }
    }
    // Needs a final alpha of exactly zero. Nothing here enables the image again, so a later
    // fade-in has to be preceded by that.
    if (changeEnable && finalAlpha == 0) image->SetEnabled(false);
}

Routine Transitions::FadeRawImageLerp(Object* element, float startAlpha, float finalAlpha, float speed) {
    auto* image = FindPart<engine::ui::RawImage>(element, "FadeRawImageLerp");
    if (!image) co_return;
    Color start = image->GetColor().WithAlpha(startAlpha);
    Color final = image->GetColor().WithAlpha(finalAlpha);
    float t = 0;
    do {
        Advance(t, speed);
        image->SetColor(Lerp(start, final, t));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::FadeOutlineLerp(engine::ui::Outline* outline, float startAlpha, float finalAlpha, float speed) {
    if (!outline) co_return;
    Color start = outline->EffectColor().WithAlpha(startAlpha);
    Color final = outline->EffectColor().WithAlpha(finalAlpha);
    float t = 0;
    do {
        Advance(t, speed);
        outline->SetEffectColor(Lerp(start, final, t));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::FadeNicerOutlineLerp(engine::ui::Outline* softOutline, float startAlpha, float finalAlpha,
                                          float speed) {
    return FadeOutlineLerp(softOutline, startAlpha, finalAlpha, speed);
}

Routine Transitions::FadeTextLerp(Object* element, float startAlpha, float finalAlpha, float speed,
                                  bool enableOutline) {
    auto* text = FindPart<engine::ui::Text>(element, "FadeTextLerp");
    if (!text) co_return;
    Color start = text->GetColor().WithAlpha(startAlpha);
    Color final = text->GetColor().WithAlpha(finalAlpha);
    float t = 0;
    do {
        Advance(t, speed);
        text->SetColor(Lerp(start, final, t));
        co_await NextFrame{};
    } while (t < 1);
    // Waits until the text has finished fading, so the outline does not show around half-faded
    // letters.
    if (enableOutline)
        for (auto* effect : element->GetComponents<engine::ui::Outline>())
            if (IsOutlineKind(effect)) effect->SetEnabled(true);
}

Routine Transitions::ImageColorLerp(Object* element, Color startColor, Color finalColor, float speed) {
    auto* image = FindPart<engine::ui::Image>(element, "ImageColorLerp");
    if (!image) co_return;
    float t = 0;
    do {
        Advance(t, speed);
        // The given colours replace the image's own entirely, alpha included, so a start colour
        // that differs from the current one shows as a jump.
        image->SetColor(Lerp(startColor, finalColor, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::TextColorLerp(Object* element, Color startColor, Color finalColor, float speed) {
    auto* text = FindPart<engine::ui::Text>(element, "TextColorLerp");
    if (!text) co_return;
    float t = 0;
    do {
        Advance(t, speed);
        text->SetColor(Lerp(startColor, finalColor, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

Routine Transitions::OutlineColorLerp(engine::ui::Outline* outline, Color startColor, Color finalColor, float speed) {
    if (!outline) co_return;
    float t = 0;
    do {
        Advance(t, speed);
        outline->SetEffectColor(Lerp(startColor, finalColor, Eased(t)));
        co_await NextFrame{};
    } while (t < 1);
}

// Swings to endRotation, to its mirror image about zero, back again and home: 0 and 10 give 0, 10,
// -10, 10, 0. The four turns take about 4/speed seconds. Keep endRotation within 90 degrees of
// zero; beyond that, the shorter way between the two extremes leads through 180.
Routine Transitions::ShakeLerp(Object* element, float startRotation, float endRotation, float speed) {
    co_await RotateLerp(element, startRotation, endRotation, speed);
    co_await RotateLerp(element, endRotation, -endRotation, speed);
    co_await RotateLerp(element, -endRotation, endRotation, speed);
    co_await RotateLerp(element, endRotation, startRotation, speed);
}

// Starts from scale 1 whatever the element's current scale, and returns to 1. Each step begins
// where the previous one ended, which avoids jumps; together they take about 0.45 s (0.1 + 0.125 +
// 0.125 + 0.1).
Routine Transitions::BounceLerp(Object* element) {
    co_await ScaleLerp(element, 1, 0.9f, 10);
    co_await ScaleLerp(element, 0.9f, 1.2f, 8);
    co_await ScaleLerp(element, 1.2f, 0.9f, 8);
    co_await ScaleLerp(element, 0.9f, 1, 10);
}
