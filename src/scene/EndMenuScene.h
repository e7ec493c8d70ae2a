// The end menu's objects on the reference canvas: the result line near the top with the fireworks
// bursting from it, the box the end-of-level advertisement shows in, the picture-credits line and
// the rate-app request, and the restart or next-level button low on the screen above the banner.
#pragma once

#include "menus/EndMenu.h"

namespace engine {
class Object;
}
class EndMenu;

struct EndMenuScene {
    EndMenu::SceneReferences references;

    // photoCreditsImage: the object the loader already knows (switched off for editions without
    // credits); it is given its picture and text here.
    static EndMenuScene Build(EndMenu& menu, engine::Object* contentArea, engine::Object* photoCreditsImage);

    static constexpr float ButtonWidth = 860;
    static constexpr float ButtonHeight = 200;
};
