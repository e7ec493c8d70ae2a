// Shows or hides a white circle picture of the map's content on a user-interface event of that
// content; the game itself never calls it.
#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Image;
}

class WhiteCircleController : public engine::Cloneable<WhiteCircleController> {
public:
    engine::Object* whiteCircle = nullptr;
    engine::ui::Image* whiteCircleImage = nullptr;

    void EnableWhiteCircleImage(bool isEnable);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
};
