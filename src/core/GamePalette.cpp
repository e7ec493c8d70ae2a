/*
 * Builds the three palettes, keeps track of the current one and tells listeners when it changes.
 * The palettes form a chain, each copying the one before and replacing some colours, so an edit to
 * an earlier palette reaches the later ones wherever they don't override it. Load and Store touch
 * only the stored preference and SetCurrent only the running game, so a choice that should last
 * needs both SetCurrent and Store.
 */
#include "core/GamePalette.h"

#include <cmath>

#include "core/GameColor.h"
#include "core/PreferenceKey.h"
#include "platform/PreferenceStore.h"

namespace {

using Color = engine::Color;

// The root of the chain, which sets every colour; a new colour field needs its value here first.
GamePalette Standard() {
    GamePalette p;
    p.right = GameColor::Green;
    p.wrong = GameColor::Red;
    p.rightLight = GameColor::LightGreen;
    p.wrongLight = GameColor::LightRed;
    p.rightMap = GameColor::BrightGreen;
    p.wrongMap = GameColor::BrightRed;
    p.rightMapOverlay = GameColor::LightGreenAlpha;
    p.wrongMapOverlay = GameColor::LightRedAlpha;
    p.selectedMap = GameColor::Yellow;
    p.selectedMapWater = GameColor::LightYellow;
    p.selectedMapOverlay = GameColor::OverlayYellow;
    p.inactiveMap = {0, 0, 0, 0.15f};
    p.inactiveMapWater = GameColor::InactiveWater;
    p.inactiveMapOverlay = {0, 0, 0, 0.1f};
    p.inactiveGlobeLand = GameColor::InactiveLand;
    p.currentLevel1 = {0.614f, 0.776f, 0.583f, 1};
    p.currentLevel2 = {0.644f, 0.812f, 0.614f, 1};
    p.gradeMiddle = {1, 1, 0.5f, 1};
    p.isStandard = true;
    return p;
}

// Blue for right, orange for wrong: the pair that keeps apart for every kind of red-green
// blindness; the selected region stays yellow, lighter than the orange.
GamePalette RedGreenSafe() {
    GamePalette p = Standard();
    // The copy carries the flag along; left true, Grade would go on using the standard steps.
    p.isStandard = false;
    p.right = {0, 0.447f, 0.698f, 1};
    p.wrong = {0.835f, 0.369f, 0, 1};
    p.rightLight = {0.55f, 0.75f, 1, 1};
    p.wrongLight = {1, 0.72f, 0.4f, 1};
    p.rightMap = {0.1f, 0.45f, 0.95f, 1};
    p.wrongMap = {0.93f, 0.55f, 0, 1};
    // Derived from the light colours set above, so these lines must follow them.
    p.rightMapOverlay = p.rightLight.WithAlpha(0.6f);
    p.wrongMapOverlay = p.wrongLight.WithAlpha(0.6f);
    p.selectedMap = {1, 1, 0.3f, 1};
    p.currentLevel1 = {0.5f, 0.68f, 0.88f, 1};
    p.currentLevel2 = {0.55f, 0.73f, 0.92f, 1};
    p.gradeMiddle = {0.93f, 0.93f, 0.93f, 1};
    p.marksEveryAnswer = true;
    return p;
}

// Deep blue and deep orange-red on light grounds, regions outside the level much darker.
GamePalette HighContrast() {
    // Keeps what it does not replace, such as the marks on every answer and the two water colours.
    GamePalette p = RedGreenSafe();
    p.right = {0, 0.35f, 0.9f, 1};
    p.wrong = {0.85f, 0.2f, 0, 1};
    p.rightLight = {0.45f, 0.7f, 1, 1};
    p.wrongLight = {1, 0.55f, 0.3f, 1};
    p.rightMap = {0, 0.3f, 1, 1};
    p.wrongMap = {0.8f, 0.1f, 0, 1};
    // Made anew, since the copied overlays come from the other palette's light colours.
    p.rightMapOverlay = p.rightLight.WithAlpha(0.8f);
    p.wrongMapOverlay = p.wrongLight.WithAlpha(0.8f);
    p.selectedMap = {1, 0.95f, 0, 1};
    p.selectedMapOverlay = {1, 0.95f, 0, 0.8f};
    p.inactiveMap = {0, 0, 0, 0.4f};
    p.inactiveMapOverlay = {0, 0, 0, 0.3f};
    p.inactiveGlobeLand = {0, 0, 0, 0.3f};
    p.currentLevel1 = {0.2f, 0.45f, 0.85f, 1};
    p.currentLevel2 = {0.25f, 0.5f, 0.9f, 1};
    p.gradeMiddle = {1, 1, 1, 1};
    return p;
}

}  // namespace

Color GamePalette::Grade(float f) const {
    // A value that is not a number fails every comparison below and would end up in the last Lerp,
    // so it is caught here.
    if (isStandard || std::isnan(f)) return GameColor::ScoreColor(f);
    if (f <= 0) return wrongLight;
    if (f >= 1) return rightLight;
    // Each half is stretched to 0 to 1: 0.25 lies midway between wrongLight and gradeMiddle, 0.75
    // midway between gradeMiddle and rightLight, and 0.5 is gradeMiddle itself.
    if (f < 0.5f) return Color::Lerp(wrongLight, gradeMiddle, 2 * f);
    return Color::Lerp(gradeMiddle, rightLight, 2 * (f - 0.5f));
}

const GamePalette& GamePalette::Of(PaletteKind kind) {
    // The order must match the values of PaletteKind, which serve as the index. A further palette
    // also needs the limit 3 raised here, in SetCurrent and in Load.
    static const GamePalette palettes[] = {Standard(), RedGreenSafe(), HighContrast()};
    int index = static_cast<int>(kind);
    return palettes[index >= 0 && index < 3 ? index : 0];
}

void GamePalette::SetCurrent(PaletteKind kind) {
    int index = static_cast<int>(kind);
    PaletteKind checked = index >= 0 && index < 3 ? kind : PaletteKind::Standard;
    if (checked == _current) return;
    // Set before the event, so that listeners asking for Current get the new colours. Choosing the
    // palette already in use raises nothing.
    _current = checked;
    OnChange().Invoke();
}

PaletteKind GamePalette::Load() {
    int stored = platform::PreferenceStore::Current().GetInt(PreferenceKey::ColorPalette, 0);
    return stored >= 0 && stored < 3 ? static_cast<PaletteKind>(stored) : PaletteKind::Standard;
}

void GamePalette::Store(PaletteKind kind) {
    platform::PreferenceStore::Current().SetInt(PreferenceKey::ColorPalette, static_cast<int>(kind));
}

engine::Event<>& GamePalette::OnChange() {
    // Created on first use, so listeners can register at any point of start-up.
    static engine::Event<> event;
    return event;
}
