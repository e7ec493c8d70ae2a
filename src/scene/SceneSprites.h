// The few pictures of the menu frame that no edition ships: a soft disc behind the corner
// buttons, the back arrow, the settings gear and a rounded panel. They are drawn once, with
// smooth edges, at the size they are shown at on a phone.
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

class SceneSprites {
public:
    static std::shared_ptr<engine::Sprite> Disc(int size);
    static std::shared_ptr<engine::Sprite> BackArrow(int size);
    static std::shared_ptr<engine::Sprite> Gear(int size);
    static std::shared_ptr<engine::Sprite> RoundedPanel(int width, int height, int radius);
    // A rounded rectangle drawn as a border of the given width around a faint fill.
    static std::shared_ptr<engine::Sprite> RoundedFrame(int width, int height, int radius, int border, float fillAlpha);
    // A loudspeaker with sound waves, or crossed out for silence.
    static std::shared_ptr<engine::Sprite> Speaker(int size, bool withWaves);
};
