/*
 * Builds the five standard appearances by value from whatever palette is current at the call, so
 * one made before a palette change keeps its old colours.
 */
#include "maps/RegionAppearance.h"

#include "core/GameColor.h"
#include "core/GamePalette.h"

RegionAppearance RegionAppearance::Yellow() {
    const GamePalette& p = GamePalette::Current();
    return {p.selectedMap, p.selectedMapWater, p.selectedMapOverlay, true};
}
RegionAppearance RegionAppearance::Green() {
    const GamePalette& p = GamePalette::Current();
    return {p.rightMap, p.rightLight, p.rightMapOverlay, true};
}
// The only one that takes its colours from GameColor rather than the palette, and the only one
// without an outline.
RegionAppearance RegionAppearance::Default() {
    return {GameColor::ZeroWhite, GameColor::LightBlueFaded, GameColor::LightBlueFaded, false};
}
RegionAppearance RegionAppearance::Red() {
    const GamePalette& p = GamePalette::Current();
    return {p.wrongMap, p.wrongLight, p.wrongMapOverlay, true};
}
RegionAppearance RegionAppearance::Inactive() {
    const GamePalette& p = GamePalette::Current();
    return {p.inactiveMap, p.inactiveMapWater, p.inactiveMapOverlay, true};
}
