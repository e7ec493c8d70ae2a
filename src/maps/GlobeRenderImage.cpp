/*
 * Puts one render texture between a camera and a raw image, and sizes and fades that picture with
 * its halo rings. Initialize comes first: it records the halos' own alphas, picks the size class
 * and the texture for the role, and hands that texture to camera and image alike. Both fades later
 * scale the halos by the recorded alphas. Fade also switches the camera, so that it is off once
 * the view has faded to zero.
 */
#include "maps/GlobeRenderImage.h"

#include "core/GameColor.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/Transitions.h"

namespace {

void SetSquare(engine::ui::Image* ring, float size) {
    if (ring) ring->Transform().SetSizeDelta({size, size});
}

void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

engine::Object* ObjectOf(engine::Component* component) { return component ? &component->GetObject() : nullptr; }

}  // namespace

// The pointers copied from the source still name its objects, so each is swapped for its
// counterpart in the clone. A new pointer to an object or component of the view needs a line here
// too, or the clone would drive the source's view. The textures are not remapped.
void GlobeRenderImage::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(renderImage);
    map.RemapInPlace(innerHaloImage);
    map.RemapInPlace(middleHaloImage);
    map.RemapInPlace(outerHaloImage);
    map.RemapInPlace(backgroundImage);
    map.RemapInPlace(background);
    map.RemapInPlace(_camera);
}

// The halo alphas must be read before the first fade, because fading overwrites the colours they
// come from: after FadeInstant(0) both would be recorded as 0 and the rings would never show
// again. Roles without a case keep their size and texture.
void GlobeRenderImage::Initialize(MapRole primaryMapRole, engine::Camera* camera) {
    if (outerHaloImage) outerHaloAlpha = outerHaloImage->GetColor().a;
    if (middleHaloImage) middleHaloAlpha = middleHaloImage->GetColor().a;
    _camera = camera;
    switch (primaryMapRole) {
        case MapRole::question:
            Resize(MapRole::question);
            ShowTexture(globeRenderTextureQuestion);
            break;
        case MapRole::option1:
        case MapRole::option2:
        case MapRole::option3:
        case MapRole::option4: {
            Resize(MapRole::option);
            const std::shared_ptr<engine::RenderTexture>* textures[] = {&globeRenderTextureOption1, &globeRenderTextureOption2,
                                                                        &globeRenderTextureOption3, &globeRenderTextureOption4};
            // The index relies on option1 to option4 being consecutive in MapRole and on the array
            // having the same order: option3 gives 2, the third texture.
            ShowTexture(*textures[static_cast<int>(primaryMapRole) - static_cast<int>(MapRole::option1)]);
            if (renderImage) renderImage->SetColor(GameColor::ZeroWhite);
            break;
        }
        case MapRole::info:
            Resize(MapRole::info);
            ShowTexture(globeRenderTextureInfo);
            break;
        default:
            break;
    }
}

// Image and camera change together; if only one did, the image would show a texture this camera
// does not draw into.
void GlobeRenderImage::ShowTexture(const std::shared_ptr<engine::RenderTexture>& texture) {
    if (renderImage) renderImage->SetRenderTexture(texture);
    if (_camera) _camera->SetTargetTexture(texture);
}

void GlobeRenderImage::Resize(MapRole mapRole) {
    switch (mapRole) {
        case MapRole::question:
            SetSquare(innerHaloImage, 685);
            SetSquare(middleHaloImage, 725);
            SetSquare(outerHaloImage, 750);
            _scale = QuestionScaleWithAds;
            break;
        case MapRole::option:
            SetSquare(innerHaloImage, 710);
            SetSquare(middleHaloImage, 735);
            SetSquare(outerHaloImage, 770);
            _scale = OptionScale;
            break;
        // The info size leaves the rings as they were and changes only the scale.
        case MapRole::info:
            _scale = InfoScale;
            break;
        case MapRole::levelMenuOption:
            SetSquare(innerHaloImage, 745);
            SetSquare(middleHaloImage, 770);
            SetSquare(outerHaloImage, 795);
            _scale = LevelMenuOptionScale;
            break;
        default:
            break;
    }
    // Reached by unlisted roles too, which apply the previous _scale again (1 at first). The rings
    // take their size from SetSquare alone, not from this scale.
    engine::Vector3 scale{_scale, _scale, _scale};
    if (renderImage) renderImage->Transform().SetLocalScale(scale);
    if (background) background->Transform().SetLocalScale(scale);
}

void GlobeRenderImage::FadeInstant(float endAlpha) {
    SetAlpha(backgroundImage, endAlpha);
    SetAlpha(innerHaloImage, endAlpha);
    SetAlpha(renderImage, endAlpha);
    // A halo fades in proportion to its own alpha: with a middleHaloAlpha of 0.4, an endAlpha of
    // 0.5 gives 0.2, and 1 brings back 0.4.
    SetAlpha(middleHaloImage, middleHaloAlpha * endAlpha);
    SetAlpha(outerHaloImage, outerHaloAlpha * endAlpha);
}

void GlobeRenderImage::Fade(float startFade, float endFade, float speed) {
    if (GetObject().ActiveInHierarchy()) {
        StartRoutine(FadeRoutine(startFade, endFade, speed));
        return;
    }
    // Nothing animates on a hidden view: it takes the end state at once.
    FadeInstant(endFade);
    if (_camera) _camera->SetEnabled(endFade != 0);
}

engine::Routine GlobeRenderImage::FadeRoutine(float startFade, float endFade, float speed) {
    // The fades are started without being awaited, so they run side by side; only the picture's
    // handle is kept, and the loop below follows that one.
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(backgroundImage), startFade, endFade, speed, false, false));
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(innerHaloImage), startFade, endFade, speed, false, false));
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(middleHaloImage), startFade * middleHaloAlpha, endFade * middleHaloAlpha, speed,
                                            false, false));
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(outerHaloImage), startFade * outerHaloAlpha, endFade * outerHaloAlpha, speed,
                                            false, false));
    engine::RoutineHandle picture = StartRoutine(Transitions::FadeRawImageLerp(ObjectOf(renderImage), startFade, endFade, speed));
    // The texture keeps its picture while it fades; a camera with a change still to draw draws it
    // first, so a view never fades in what it showed before.
    while (picture.IsRunning()) {
        if (_camera) _camera->SetEnabled(_camera->NeedsRender());
        co_await engine::NextFrame{};
    }
    // The loop may have left the camera off, so its final state is set here: on for an end value
    // other than zero, off for zero.
    if (_camera) _camera->SetEnabled(endFade != 0);
}
