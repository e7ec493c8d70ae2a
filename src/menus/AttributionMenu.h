// The picture credits of the edition with their licences, reached from the end menu; back returns
// to the menu it was opened from. The rows are built once while loading; each time the menu opens
// their photographer titles take the current language, and the title fades in.
#pragma once

#include "menus/Menu.h"

class AttributionMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;
    engine::Routine CustomTransitionIn() override;

private:
    void HandleShow();
};
