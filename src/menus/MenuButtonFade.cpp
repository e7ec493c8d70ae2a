/*
 * Fades all pictures and texts below a button at once, as routines of an owner passed in, or gives
 * a small button a quick press. Nothing here switches the button on or off; that is left to the
 * caller.
 */
#include "menus/MenuButtonFade.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Transitions.h"

namespace {

struct Alphas {
    float start;
    float final;
};

// Parts with the partial tag fade to and from PartialAlpha instead of 1, so they never flash up
// fully opaque.
Alphas AlphasFor(const engine::Object& part, bool isFadeIn) {
    float full = part.CompareTag(MenuButtonFade::PartialFadeTag) ? MenuButtonFade::PartialAlpha : 1.f;
    return isFadeIn ? Alphas{0, full} : Alphas{full, 0};
}

}  // namespace

// The owner must be able to run routines for the whole fade, since it carries them all.
engine::Routine MenuButtonFade::Fade(engine::Component& owner, engine::Object* buttonObj, bool isFadeIn, bool isScale) {
    if (!buttonObj) co_return;
    float speed = isFadeIn ? FadeInSpeed : FadeOutSpeed;
    for (engine::ui::Image* image : buttonObj->GetComponentsInChildren<engine::ui::Image>()) {
        Alphas a = AlphasFor(image->GetObject(), isFadeIn);
        owner.StartRoutine(Transitions::FadeImageLerp(&image->GetObject(), a.start, a.final, speed, false, false));
    }
    for (engine::ui::Text* text : buttonObj->GetComponentsInChildren<engine::ui::Text>()) {
        Alphas a = AlphasFor(text->GetObject(), isFadeIn);
        owner.StartRoutine(Transitions::FadeTextLerp(&text->GetObject(), a.start, a.final, speed, false));
    }
    if (isScale) {
        if (isFadeIn)
            owner.StartRoutine(Transitions::ScaleLerp(buttonObj, 0.4f, 1, speed));
        else
            owner.StartRoutine(Transitions::ScaleLerp(buttonObj, 1, 0.8f, speed));
    }
    // The started fades are not awaited one by one; this wait covers their common length, at a
    // speed of 4 for example 0.25 s.
    co_await engine::WaitSeconds{1 / speed};
}

// Shrinks and grows back in sequence, ending at scale 1 with the colours untouched.
engine::Routine MenuButtonFade::SmallFade(engine::Object* obj, float pressScale, float speed) {
    co_await Transitions::ScaleLerp(obj, 1, pressScale, speed);
    co_await Transitions::ScaleLerp(obj, pressScale, 1, speed);
}
