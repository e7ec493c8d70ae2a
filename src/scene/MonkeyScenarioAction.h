// A random player for scenario scripts: "monkey SEED EVENTS" plays that many random taps (on
// clickable elements, anywhere, on the edges and just off the canvas), drags, pinches, back keys
// and pauses, the same ones for the same seed. It fails when the click lock stays taken for
// longer than any change of screen lasts, and at the end it walks back to the start menu the way
// a player would, failing when some screen does not lead there.
#pragma once

class MonkeyScenarioAction {
public:
    static void Register();

    // Frame time after which a click lock still taken counts as stuck.
    static constexpr float StuckSeconds = 30;
};
