// The base of every element a player can press: whether it is interactable (and whether the canvas
// groups above allow it), its pressed and selected state, and the colour tint of its target graphic
// for each state. The tint is the graphic's own tint (Graphic::SetTint), drawn over its colour and
// kept apart from it, so code that recolours or fades the graphic never takes the tint in.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

enum class SelectableTransition { None, ColorTint };
enum class SelectionState { Normal, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& other);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return _pressed; }
    // The tint applied to the target graphic now (white when there is no tint).
    Color CurrentTint() const { return _tint; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TargetTint() const;
    void ApplyTint(bool instant);

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    Graphic* _targetGraphic = nullptr;
    bool _pressed = false;
    bool _selected = false;
    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    float _fadeElapsed = 0;
};

}  // namespace engine::ui
