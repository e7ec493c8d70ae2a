/*
 * Connects a card's button to its listeners and keeps its picture, name and overlay. A template
 * receives its references first, copies have them remapped to their own parts, and each block
 * subscribes to its button when it wakes.
 */
#include "menus/LanguageBlock.h"

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuController.h"
#include "quiz/AudioController.h"

// The listener id and the OnClick listeners are left out: they belong to the original, and the
// copy subscribes for itself in Awake.
LanguageBlock::LanguageBlock(const LanguageBlock& other)
    : Cloneable(other),
      _button(other._button),
      _image(other._image),
      _inactiveImage(other._inactiveImage),
      _text(other._text),
      _language(other._language) {}

void LanguageBlock::SetSceneReferences(const SceneReferences& references) {
    _button = references.button;
    _image = references.image;
    _inactiveImage = references.inactiveImage;
    _text = references.text;
}

// Copied pointers still lead to the template's parts until they are remapped here. The language is
// shared, so it stays.
void LanguageBlock::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_button);
    map.RemapInPlace(_image);
    map.RemapInPlace(_inactiveImage);
    map.RemapInPlace(_text);
}

void LanguageBlock::Awake() {
    if (_button) _buttonListener = _button->OnClick().Add([this] { ClickButton(); });
}

void LanguageBlock::OnDestroy() {
    // An id of 0 means that nothing was subscribed.
    if (_button && _buttonListener) _button->OnClick().Remove(_buttonListener);
    _buttonListener = 0;
}

void LanguageBlock::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (_image) _image->SetOverrideSprite(std::move(sprite));
}

void LanguageBlock::SetName(const std::string& name) {
    if (_text) _text->SetText(name);
}

// A card without an overlay counts as selected.
bool LanguageBlock::IsSelected() const { return !_inactiveImage || !_inactiveImage->Enabled(); }

void LanguageBlock::SetIsSelected(bool isSelected) {
    if (_inactiveImage) _inactiveImage->SetEnabled(!isSelected);
}

void LanguageBlock::ClickButton() {
    // The controller runs the routine, so it can turn a tap down.
    if (MenuController* controller = MenuController::Instance) controller->ClickButton(ClickButtonRoutine());
}

engine::Routine LanguageBlock::ClickButtonRoutine() {
    // Listeners hear of the tap at once, before the bounce.
    OnClick.Invoke(this);
    if (AudioController* audio = AudioController::Instance) audio->PlayChangeButtonActivityAudio();
    if (GameController* game = GameController::Instance) co_await game->ClickSmallButtonLerp(&GetObject(), PressScale, PressSpeed);
}
