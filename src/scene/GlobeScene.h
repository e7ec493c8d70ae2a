// What the scene supplies to the globes of world editions: the template of a globe's camera (its
// first child is the object whose position is the globe's distance), the template of the render
// view (three halo rings, a soft glow behind the globe, the raw image that shows the camera's
// texture), the six textures the views are drawn into, and the ring pictures, painted once.
#pragma once

namespace engine {
class Object;
}

class GlobeScene {
public:
    // Makes the templates under an inactive object and hands them to the maps' references.
    static engine::Object* Build();

    // Sides of the render textures in pixels: the question's is drawn largest, the answer
    // options' smallest; the information panel's also serves the level menu.
    static constexpr int QuestionTextureSize = 700;
    static constexpr int OptionTextureSize = 420;
    static constexpr int InfoTextureSize = 560;
    // The render view's side in layout units before its size class scales it.
    static constexpr float ViewSize = 700;
};
