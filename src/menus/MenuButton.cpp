/*
 * Fades a button's listed pictures and texts together and ties its clickability to the fade. Both
 * transitions do nothing while CanShow is false; otherwise they stop older routines, start the new
 * fades side by side and wait for them.
 */
#include "menus/MenuButton.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Transitions.h"

void MenuButton::Awake() { _button = GetComponent<engine::ui::Button>(); }

void MenuButton::Hide() { GetObject().SetActive(false); }

void MenuButton::Show() {
    if (CanShow) GetObject().SetActive(true);
}

engine::Routine MenuButton::TransitionIn(bool scaleLerp) {
    if (!CanShow) co_return;
    Show();
    // Ends a fade still running from an earlier transition, which would otherwise write the same
    // colours as the new one.
    StopAllRoutines();
    co_await Transition(true, scaleLerp);
    // Clicks are allowed only after the fade, and only for a clickable button.
    if (_button) _button->SetEnabled(IsClickable);
}

engine::Routine MenuButton::TransitionOut(bool scaleLerp) {
    if (!CanShow) co_return;
    // Off before the fade, so a button on its way out takes no taps.
    if (_button) _button->SetEnabled(false);
    StopAllRoutines();
    // A button that is not on screen has nothing to fade.
    if (GetObject().ActiveInHierarchy()) co_await Transition(false, scaleLerp);
    Hide();
}

engine::Routine MenuButton::Transition(bool isTransitionIn, bool scaleLerp) {
    float speed = isTransitionIn ? 4.f : 10.f;
    float start = isTransitionIn ? 0.f : 1.f;
    float final = isTransitionIn ? 1.f : 0.f;
    for (engine::ui::Image* image : _images)
        if (image) StartRoutine(Transitions::FadeImageLerp(&image->GetObject(), start, final, speed, false, false));
    // An unclickable button's texts fade between 0 and 0.3 instead of 0 and 1.
    float textFactor = IsClickable ? 1.f : UnclickableTextFactor;
    for (engine::ui::Text* text : _texts)
        if (text)
            StartRoutine(Transitions::FadeTextLerp(&text->GetObject(), start * textFactor, final * textFactor, speed, false));
    if (scaleLerp) {
        if (isTransitionIn)
            StartRoutine(Transitions::ScaleLerp(&GetObject(), 0.4f, 1, speed));
        else
            StartRoutine(Transitions::ScaleLerp(&GetObject(), 1, 0.8f, speed));
    }
    if (_overlayImage) {
        if (!IsClickable)
            StartRoutine(Transitions::FadeImageLerp(&_overlayImage->GetObject(), start * UnclickableOverlayFactor,
                                                    final * UnclickableOverlayFactor, speed, false, false));
        else
            _overlayImage->SetColor({0, 0, 0, 0});
    }
    // Lasts as long as the fades started above: 1/4 = 0.25 s in, 1/10 = 0.1 s out.
    co_await engine::WaitSeconds{1 / speed};
}

void MenuButton::RemapReferences(const engine::CloneMap& map) {
    for (engine::ui::Text*& text : _texts) map.RemapInPlace(text);
    for (engine::ui::Image*& image : _images) map.RemapInPlace(image);
    map.RemapInPlace(_overlayImage);
}
