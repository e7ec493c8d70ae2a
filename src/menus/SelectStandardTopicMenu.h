// Chooses the question topic of standard levels; continue leads to the region group menu where
// the edition has one, else to the difficulty and level menu.
#pragma once

#include "menus/Menu.h"

class SelectStandardTopicMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
