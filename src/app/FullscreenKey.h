// The desktop's full-screen key: F11 turns the window into full screen and back.
#pragma once

#include "engine/Component.h"

class FullscreenKey : public engine::Component {
public:
    void Update() override;
};
