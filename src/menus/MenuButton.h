// A single button that a screen shows and hides by itself, with its own fade: its pictures and
// texts fade in or out and it scales in or out. A button that cannot be clicked shows its texts
// at 30 % and a faint overlay, and stays unclickable after it has faded in.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class MenuButton : public engine::Cloneable<MenuButton> {
public:
    MenuButton() = default;
    MenuButton(std::vector<engine::ui::Text*> texts, std::vector<engine::ui::Image*> images,
               engine::ui::Image* overlayImage = nullptr)
        : _texts(std::move(texts)), _images(std::move(images)), _overlayImage(overlayImage) {}

    bool IsClickable = true;
    bool CanShow = true;

    void Hide();
    // Run these from another component: they stop every routine running on the button itself.
    engine::Routine TransitionIn(bool scaleLerp);
    engine::Routine TransitionOut(bool scaleLerp);

    engine::ui::Button* ClickComponent() const { return _button; }

    static constexpr float UnclickableTextFactor = 0.3f;
    static constexpr float UnclickableOverlayFactor = 0.67f;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void Show();
    engine::Routine Transition(bool isTransitionIn, bool scaleLerp);

    std::vector<engine::ui::Text*> _texts;
    std::vector<engine::ui::Image*> _images;
    engine::ui::Image* _overlayImage = nullptr;
    engine::ui::Button* _button = nullptr;
};
