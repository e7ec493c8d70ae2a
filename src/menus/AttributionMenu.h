// The picture credits of the edition with their licences, reached from the end menu; back returns
// to the menu it was opened from.
#pragma once

#include "menus/Menu.h"

class AttributionMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
