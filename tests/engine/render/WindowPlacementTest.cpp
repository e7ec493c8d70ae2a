/*
 * Checks that a remembered window rectangle is moved, and shrunk only where it exceeds the screen,
 * until it lies within one current screen's free area.
 */
#include "engine/render/WindowPlacement.h"

#include <gtest/gtest.h>

using engine::WindowPlacement;

TEST(WindowPlacement, ARememberedPlaceComesBackOntoTheScreensThereAreNow) {
    // Two screens side by side; the right one is smaller, its free part below a top bar.
    const std::vector<WindowPlacement> screens = {{0, 0, 1920, 1080, false}, {1920, 30, 1280, 994, false}};
    struct Case {
        const char* what;
        WindowPlacement remembered, expected;
    };
    // The second screen spans x 1920 to 3200 and y 30 to 1024, so a 400-wide window at 2900 would
    // end at 3300 and must move to 3200 − 400 = 2800.
    const Case cases[] = {
        {"on the first screen", {100, 50, 500, 900, false}, {100, 50, 500, 900, false}},
        {"on the second screen", {2000, 100, 400, 800, true}, {2000, 100, 400, 800, true}},
        {"half off the right edge", {2900, 100, 400, 800, false}, {2800, 100, 400, 800, false}},
        {"under the second screen's bar", {2000, 0, 400, 800, false}, {2000, 30, 400, 800, false}},
        {"taller than the second screen", {2000, 100, 400, 1200, false}, {2000, 30, 400, 994, false}},
        {"on a screen unplugged since", {-2000, -900, 500, 900, false}, {0, 0, 500, 900, false}},
        {"larger than any screen", {10, 10, 5000, 3000, false}, {0, 0, 1920, 1080, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.remembered.FitInto(screens), c.expected) << c.what;
    // An empty list gives no bounds to clamp to, so the place must come back unchanged.
    EXPECT_EQ(cases[0].remembered.FitInto({}), cases[0].remembered) << "no screens known";
}
