/*
 * Start caches the image component of the circle object, and the enabling call switches just that
 * image, doing nothing while none is held.
 */
#include "maps/WhiteCircleController.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"

void WhiteCircleController::Start() {
    if (whiteCircle) whiteCircleImage = whiteCircle->GetComponent<engine::ui::Image>();
}

void WhiteCircleController::EnableWhiteCircleImage(bool isEnable) {
    if (whiteCircleImage) whiteCircleImage->SetEnabled(isEnable);
}

void WhiteCircleController::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(whiteCircle);
    map.RemapInPlace(whiteCircleImage);
}
