// The animation routines every screen uses to scale, rotate, move, fade and recolour its
// interface elements. Each is a frame routine holding only its arguments and its progress; it
// finds the element's part (transform, image, raw image, text, outline) on its first step and
// ends by itself when the progress reaches 1, having applied the end value exactly.
#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Object;
namespace ui {
class Outline;
}
}  // namespace engine

class Transitions {
public:
    // Uniform local scale.
    static engine::Routine ScaleLerp(engine::Object* element, float startScale, float endScale, float speed);
    static engine::Routine ScaleLerpNonSmooth(engine::Object* element, float startScale, float endScale, float speed);
    static engine::Routine ScaleLerpCubed(engine::Object* element, float startScale, float endScale, float speed);
    // Start to end and back, numOfRepeats times.
    static engine::Routine RepeatScaleLerp(engine::Object* element, float startScale, float endScale, float speed,
                                           int numOfRepeats);

    // Local z rotation in degrees, the shortest way round.
    static engine::Routine RotateLerp(engine::Object* element, float startRotation, float endRotation, float speed);
    static engine::Routine RotateLerpThroughZero(engine::Object* element, float startRotation, float endRotation,
                                                 float speed);

    // Local position from where the element is now.
    static engine::Routine MoveObject(engine::Object* element, float endPosX, float endPosY, float speed);
    static engine::Routine MoveObjectByVector(engine::Object* element, engine::Vector3 startPos, engine::Vector3 endPos,
                                              float speed);
    // Zooming in starts fast (square root of the progress), zooming out starts slow (its square).
    static engine::Routine MoveObjectByVectorNonLinear(engine::Object* element, engine::Vector3 startPos,
                                                       engine::Vector3 endPos, bool isZoomOut, float speed);
    static engine::Routine MoveObjectByVectorWorldSpace(engine::Object* element, engine::Vector3 startPos,
                                                        engine::Vector3 endPos, float speed);

    // Alpha fades keep the part's own red, green and blue as they are on the first step.
    static engine::Routine FadeImageLerp(engine::Object* element, float startAlpha, float finalAlpha, float speed,
                                         bool enableOutline, bool changeEnable);
    static engine::Routine FadeRawImageLerp(engine::Object* element, float startAlpha, float finalAlpha, float speed);
    static engine::Routine FadeOutlineLerp(engine::ui::Outline* outline, float startAlpha, float finalAlpha,
                                           float speed);
    static engine::Routine FadeNicerOutlineLerp(engine::ui::Outline* softOutline, float startAlpha, float finalAlpha,
                                                float speed);
    static engine::Routine FadeTextLerp(engine::Object* element, float startAlpha, float finalAlpha, float speed,
                                        bool enableOutline);

    static engine::Routine ImageColorLerp(engine::Object* element, engine::Color startColor, engine::Color finalColor,
                                          float speed);
    static engine::Routine TextColorLerp(engine::Object* element, engine::Color startColor, engine::Color finalColor,
                                         float speed);
    static engine::Routine OutlineColorLerp(engine::ui::Outline* outline, engine::Color startColor,
                                            engine::Color finalColor, float speed);

    // Start to end, to minus end, to end, back to start.
    static engine::Routine ShakeLerp(engine::Object* element, float startRotation, float endRotation, float speed);
    // A press-like squash and overshoot that ends at scale 1.
    static engine::Routine BounceLerp(engine::Object* element);

    // 3c² − 2c³ of the progress clamped to 0..1.
    static float Eased(float t);
    // The angle at factor f on the shortest way from start to end.
    static float LerpAngle(float start, float end, float f);
};
