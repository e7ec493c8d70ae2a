// One language of the language menu: the language's flag and its own name on a card that a dim
// overlay covers unless the card is the selected one. A tap announces the block to the menu,
// which keeps the selection; the block itself only sounds and bounces.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class Language;

class LanguageBlock : public engine::Cloneable<LanguageBlock> {
public:
    struct SceneReferences {
        engine::ui::Button* button = nullptr;
        engine::ui::Image* image = nullptr;
        engine::ui::Image* inactiveImage = nullptr;
        engine::ui::Text* text = nullptr;
    };

    LanguageBlock() = default;
    LanguageBlock(const LanguageBlock& other);
    // Before the block wakes up (on the template, so every copy has them).
    void SetSceneReferences(const SceneReferences& references);

    engine::Event<LanguageBlock*> OnClick;

    ::Language* Language() const { return _language; }
    void SetLanguage(::Language* language) { _language = language; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetName(const std::string& name);
    // Selected exactly while the dimming overlay is off.
    bool IsSelected() const;
    void SetIsSelected(bool isSelected);

    // What a tap does; refused while a menu change runs.
    void ClickButton();

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr float PressScale = 0.9f;
    static constexpr float PressSpeed = 8;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ClickButtonRoutine();

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::ui::Image* _inactiveImage = nullptr;
    engine::ui::Text* _text = nullptr;
    ::Language* _language = nullptr;
    engine::Event<>::Id _buttonListener = 0;
};
