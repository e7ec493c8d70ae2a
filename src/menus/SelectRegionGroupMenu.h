// Chooses the region group of standard play in editions with several groups shown as a menu of
// their own; continue leads to the difficulty and level menu.
#pragma once

#include "menus/Menu.h"

class SelectRegionGroupMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
