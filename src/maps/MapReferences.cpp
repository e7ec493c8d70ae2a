/*
 * Holds the one shared set of map references, made on first use, and rebuilds its standard region
 * appearances from the palette.
 */
#include "maps/MapReferences.h"

#include "core/GameColor.h"
#include "core/GamePalette.h"

namespace {
std::unique_ptr<MapReferences>& Storage() {
    static std::unique_ptr<MapReferences> references = std::make_unique<MapReferences>();
    return references;
}
}  // namespace

MapReferences& MapReferences::Instance() { return *Storage(); }

// The old set is destroyed here, so a reference taken from Instance earlier must not be used
// afterwards.
void MapReferences::Reset() { Storage() = std::make_unique<MapReferences>(); }

void MapReferences::ApplyPalette() {
    yellowRegionAppearance = RegionAppearance::Yellow();
    greenRegionAppearance = RegionAppearance::Green();
    defaultRegionAppearance = RegionAppearance::Default();
    redRegionAppearance = RegionAppearance::Red();
    inactiveRegionAppearance = RegionAppearance::Inactive();
    // Flat maps stop here; for globes three of the five are then replaced, while yellow and
    // inactive stay standard.
    if (!_globeAppearances) return;
    const GamePalette& p = GamePalette::Current();
    greenRegionAppearance = RegionAppearance(p.rightMap, p.rightLight, p.rightLight, true);
    defaultRegionAppearance = RegionAppearance(engine::Color::Clear(), GameColor::LightBlueFaded, engine::Color{0, 0.728f, 1, 0.15f}, false);
    redRegionAppearance = RegionAppearance(p.wrongMap, p.wrongLight, p.wrongLight, true);
}

void MapReferences::UseGlobeAppearances() {
    // Set first, since ApplyPalette tests it; it then holds for later palette changes until Reset.
    _globeAppearances = true;
    ApplyPalette();
}
