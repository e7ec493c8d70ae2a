// A corner button of the menu frame (back, settings) that grows in when shown and shrinks away
// when hidden. It starts invisible; a new request takes over from the scale the last one reached.
#pragma once

#include "engine/Routine.h"
#include "engine/ui/Button.h"

class SymbolButton : public engine::Cloneable<SymbolButton, engine::ui::Button> {
public:
    SymbolButton() = default;
    // The copy runs no scale routine of the original.
    SymbolButton(const SymbolButton& other) : Cloneable(other) {}

    // True shows (and makes clickable), false hides.
    void SetIsVisible(bool visible);

    static constexpr float ScaleSpeed = 3.5f;

protected:
    void Start() override;

private:
    engine::RoutineHandle _scaleRoutine;
};
