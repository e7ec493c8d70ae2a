/*
 * Hands the threshold to the object's image at start; without an image, nothing happens.
 */
#include "ui/AlphaButton.h"

#include "engine/ui/Image.h"

void AlphaButton::Start() {
    if (auto* image = GetComponent<engine::ui::Image>()) image->SetAlphaHitTestMinimumThreshold(AlphaThreshold);
}
