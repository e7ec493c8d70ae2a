/*
 * Paints the image lists of one region from an appearance and remembers a pointer to it. Fading
 * works from that remembered appearance rather than from the images, so repeated fades do not
 * multiply up. A change goes either through SetColor, which acts at once, or through LerpColor,
 * which starts a routine on the image itself.
 */
#include "maps/FlatMapRegion.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "maps/MapReferences.h"
#include "maps/RegionAppearance.h"
#include "ui/Transitions.h"

namespace {
bool IsWhite(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1; }
}  // namespace

// Starts with the default appearance so that a fade before the first SetColors has colours to work
// from.
FlatMapRegion::FlatMapRegion(Region* region)
    : RegionAppearance(&MapReferences::Instance().defaultRegionAppearance), _region(region) {}

void FlatMapRegion::SetColor(const std::vector<engine::ui::Image*>& images, engine::Color color) {
    for (engine::ui::Image* image : images) image->SetColor(color);
}

void FlatMapRegion::LerpColor(const std::vector<engine::ui::Image*>& images, engine::Color target) {
    for (engine::ui::Image* image : images) {
        engine::Color current = image->GetColor();
        if (IsWhite(target)) target = current.WithAlpha(target.a);
        // A white image takes the target's hue at once and keeps its own alpha, so only the alpha
        // is left to animate: white at alpha 0 going to red at alpha 1 starts as red at alpha 0.
        if (IsWhite(current)) {
            current = target.WithAlpha(current.a);
            image->SetColor(current);
        }
        // A hidden map cannot run routines; it takes the end colour at once.
        if (!image->GetObject().ActiveInHierarchy()) {
            image->SetColor(target);
            continue;
        }
        image->StartRoutine(Transitions::ImageColorLerp(&image->GetObject(), current, target, ColorLerpSpeed));
    }
}

// Only the address is kept, so the appearance must outlive its use here. The outlines are switched
// off, which LerpColors does not do.
void FlatMapRegion::SetColors(const ::RegionAppearance& appearance) {
    RegionAppearance = &appearance;
    SetColor(LandImages, appearance.LandColor);
    SetColor(WaterImages, appearance.WaterColor);
    SetColor(OverlayImages, appearance.OverlayColor);
    for (engine::ui::Outline* outline : Outlines) outline->SetEnabled(false);
}

void FlatMapRegion::LerpColors(const ::RegionAppearance& appearance) {
    RegionAppearance = &appearance;
    LerpColor(LandImages, appearance.LandColor);
    LerpColor(WaterImages, appearance.WaterColor);
    LerpColor(OverlayImages, appearance.OverlayColor);
}

void FlatMapRegion::SetAlphas(float alpha) { ApplyAlphas(alpha, false); }
void FlatMapRegion::LerpAlphas(float alpha) { ApplyAlphas(alpha, true); }

void FlatMapRegion::ApplyAlphas(float alpha, bool animated) {
    const ::RegionAppearance& appearance = *RegionAppearance;
    auto apply = [&](const std::vector<engine::ui::Image*>& images, engine::Color c) {
        // An appearance alpha of 0.8 faded by 0.5 gives 0.4, and a second call with 0.5 gives 0.4
        // again.
        float faded = c.a * alpha;
        if (faded == c.a) return;
        if (animated)
            LerpColor(images, c.WithAlpha(faded));
        else
            SetColor(images, c.WithAlpha(faded));
    };
    apply(LandImages, appearance.LandColor);
    apply(WaterImages, appearance.WaterColor);
    apply(OverlayImages, appearance.OverlayColor);
}
