// The view of a globe that is not drawn straight onto the screen (question box, answer options,
// information panel, level menu): its camera draws the globe into a render texture, and this
// component shows that texture as a raw image over a background, framed by three halo rings. Its
// size class sets how large the globe and its rings appear; it fades them all together.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "maps/MapRole.h"

namespace engine {
class Camera;
class Object;
class RenderTexture;
namespace ui {
class Image;
class RawImage;
}
}  // namespace engine

class GlobeRenderImage : public engine::Cloneable<GlobeRenderImage> {
public:
    engine::ui::RawImage* renderImage = nullptr;
    engine::ui::Image* innerHaloImage = nullptr;
    engine::ui::Image* middleHaloImage = nullptr;
    engine::ui::Image* outerHaloImage = nullptr;
    engine::ui::Image* backgroundImage = nullptr;
    engine::Object* background = nullptr;
    std::shared_ptr<engine::RenderTexture> globeRenderTextureOption1, globeRenderTextureOption2, globeRenderTextureOption3,
        globeRenderTextureOption4, globeRenderTextureQuestion, globeRenderTextureInfo;
    float outerHaloAlpha = 0;
    float middleHaloAlpha = 0;

    static constexpr float LevelMenuOptionScale = 0.875f;
    static constexpr float QuestionScaleWithAds = 1;
    static constexpr float OptionScale = 0.7f;
    static constexpr float InfoScale = 0.886f;

    void Initialize(MapRole primaryMapRole, engine::Camera* camera);
    void Resize(MapRole mapRole);
    float Scale() const { return _scale; }
    engine::Camera* Camera() const { return _camera; }
    void Fade(float startFade, float endFade, float speed);
    void FadeInstant(float endAlpha);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine FadeRoutine(float startFade, float endFade, float speed);
    void ShowTexture(const std::shared_ptr<engine::RenderTexture>& texture);

    float _scale = 1;
    engine::Camera* _camera = nullptr;
};
