// The main canvas behind every menu: the background colour, the safe area and content area the
// layout refers to, and the falling silhouettes of the edition's regions. Silhouette pictures
// are made as the loader hands out the sprites and spread evenly over the fall.
#pragma once

#include <memory>

namespace engine {
class Object;
class Sprite;
}  // namespace engine
class BackgroundController;

struct BackgroundScene {
    engine::Object* mainCanvas = nullptr;
    engine::Object* background = nullptr;
    engine::Object* safeArea = nullptr;
    engine::Object* contentArea = nullptr;
    BackgroundController* controller = nullptr;

    static BackgroundScene Build();

    // The loader's UpdateBackgroundSprite: makes picture `index` when it does not exist yet.
    void UpdateSprite(const std::shared_ptr<engine::Sprite>& sprite, int index);

    static constexpr float SilhouetteSize = 430;
    static constexpr float SilhouetteAlpha = 0.12f;
};
