/*
 * Works out the scale for find-on-map questions. FindOnMapScale keeps the plain scale unless the
 * map is a globe and the screen ratio, measured once for all views, is below WideRatio.
 */
#include "core/ZoomParameters.h"

#include <optional>

#include "core/GameController.h"
#include "engine/Screen.h"

namespace {
std::optional<float> measuredScreenRatio;
constexpr float WideRatio = 0.5625f;
constexpr float TallRatio = 0.4614583f;
}  // namespace

ZoomParameters::ZoomParameters(engine::Vector3 localPosition, float scale, bool isZoomed)
    : _scale{scale, scale, scale}, _localPosition(localPosition), _isZoomed(isZoomed) {}

float ZoomParameters::ScreenRatio() {
    if (!measuredScreenRatio) {
        int height = engine::Screen::Height();
        measuredScreenRatio = height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 1.f;
    }
    return *measuredScreenRatio;
}

void ZoomParameters::ResetScreenRatio() { measuredScreenRatio.reset(); }

engine::Vector3 ZoomParameters::NormalizeGlobeFindOnMapScale(float s) {
    // The divisor is negative, so t rises as the screen gets narrower: 0 at WideRatio, about 0.62
    // at a ratio of 0.5, and 1 from TallRatio down.
    float t = engine::math::Clamp01((ScreenRatio() - WideRatio) / (TallRatio - WideRatio));
    // At t = 1 a scale of 2 becomes about 2.19, while 1 stays almost unchanged.
    float cubic = 0.087666f * s * s * s - 0.448343f * s * s + 1.92635f * s - 0.566247f;
    float value = engine::math::Lerp(s, cubic, t);
    return {value, value, value};
}

engine::Vector3 ZoomParameters::FindOnMapScale() {
    // The default vector marks a scale not yet computed. SetScale has to come before the first
    // read to influence the result.
    if (_findOnMapScale != engine::Vector3{}) return _findOnMapScale;
    GameController* controller = GameController::Instance;
    bool globe = controller && controller->IsGlobe();
    _findOnMapScale = globe && ScreenRatio() < WideRatio ? NormalizeGlobeFindOnMapScale(_scale.x) : _scale;
    return _findOnMapScale;
}
