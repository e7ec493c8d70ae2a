// The colours that carry a meaning: right and wrong answers, the selected region, what cannot be
// chosen, the current level, and the grade of a fraction of right answers. The player picks one
// of three palettes under "Colours": the standard one, a red-green-safe one of blues and oranges
// (chosen so that right, wrong and their neighbours stay far apart under simulated deuteranopia
// and protanopia) and a high-contrast one. The two others also mark every answer with a tick or
// a cross, so colour is never the only cue. Whatever shows such a colour asks the current palette.
#pragma once

#include "engine/Event.h"
#include "engine/Math.h"

enum class PaletteKind { Standard = 0, RedGreenSafe = 1, HighContrast = 2 };

struct GamePalette {
    using Color = engine::Color;

    // Buttons, ticks and crosses, texts that say on or off.
    Color right, wrong;
    // Answer boxes and options, the region card's history, the ends of the grade.
    Color rightLight, wrongLight;
    // The land of a region on a map, and the dot of a tiny one.
    Color rightMap, wrongMap, rightMapOverlay, wrongMapOverlay;
    // The region the player has tapped: land, water and dot.
    Color selectedMap, selectedMapWater, selectedMapOverlay;
    // Regions outside the level: flat-map land, water and dot; globe land.
    Color inactiveMap, inactiveMapWater, inactiveMapOverlay, inactiveGlobeLand;
    // The current level's block in a progress row, pulsing between the two.
    Color currentLevel1, currentLevel2;
    // The middle of the grade (half right).
    Color gradeMiddle;
    // Ticks and crosses on every answer, not only on the pictures that always had them.
    bool marksEveryAnswer = false;
    // The standard grade keeps its own steps (GameColor::ScoreColor).
    bool isStandard = false;

    // wrongLight at 0, rightLight at 1, through gradeMiddle; standard's neutral colour for a
    // value that is not a number.
    Color Grade(float fractionCorrect) const;

    static const GamePalette& Of(PaletteKind kind);
    static const GamePalette& Current() { return Of(_current); }
    static PaletteKind CurrentKind() { return _current; }
    // Changes the palette for everything shown from now on and tells the listeners.
    static void SetCurrent(PaletteKind kind);
    // The stored choice (an unknown or damaged value is the standard palette); Store writes it.
    static PaletteKind Load();
    static void Store(PaletteKind kind);
    // Raised after the palette changed.
    static engine::Event<>& OnChange();

private:
    static inline PaletteKind _current = PaletteKind::Standard;
};
