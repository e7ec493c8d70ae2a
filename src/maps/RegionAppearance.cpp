/*
 * Builds the standard appearances, a fresh copy per call, in the order land, water, overlay,
 * outline. Default alone has its outline off; Inactive uses black at opacity 0.15 for land and 0.1
 * for the overlay.
 */
#include "maps/RegionAppearance.h"

#include "core/GameColor.h"

RegionAppearance RegionAppearance::Yellow() {
    return {GameColor::Yellow, GameColor::LightYellow, GameColor::OverlayYellow, true};
}
RegionAppearance RegionAppearance::Green() {
    return {GameColor::BrightGreen, GameColor::LightGreen, GameColor::LightGreenAlpha, true};
}
RegionAppearance RegionAppearance::Default() {
    return {GameColor::ZeroWhite, GameColor::LightBlueFaded, GameColor::LightBlueFaded, false};
}
RegionAppearance RegionAppearance::Red() {
    return {GameColor::BrightRed, GameColor::LightRed, GameColor::LightRedAlpha, true};
}
RegionAppearance RegionAppearance::Inactive() {
    return {{0, 0, 0, 0.15f}, GameColor::InactiveWater, {0, 0, 0, 0.1f}, true};
}
