// The fade of a menu's buttons: every picture and text of the button fades, the button scales in
// from 0.4 or out to 0.8, and the routine ends once the fade's time is up while the started fades
// finish on their own. Parts tagged "partialFade" (shadows, faint frames) only reach 0.4.
#pragma once

#include "engine/Routine.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

class MenuButtonFade {
public:
    static constexpr const char* PartialFadeTag = "partialFade";
    static constexpr float PartialAlpha = 0.4f;
    static constexpr float FadeInSpeed = 4;
    static constexpr float FadeOutSpeed = 10;

    // The fades are started on `owner`, so they outlive the routine that started them.
    static engine::Routine Fade(engine::Component& owner, engine::Object* buttonObj, bool isFadeIn, bool isScale);
    // A press: down to pressScale and back to 1.
    static engine::Routine SmallFade(engine::Object* obj, float pressScale, float speed);
};
