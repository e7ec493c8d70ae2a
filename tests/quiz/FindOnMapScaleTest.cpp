#include <gtest/gtest.h>

#include "QuizWorld.h"
#include "core/ZoomParameters.h"
#include "engine/Screen.h"

namespace {
float Cubic(float s) { return 0.087666f * s * s * s - 0.448343f * s * s + 1.92635f * s - 0.566247f; }

struct ScreenCase {
    int width, height;
    bool globe;
    float scale;
    float expected;
};

class FindOnMapScale : public testing::TestWithParam<ScreenCase> {};
}  // namespace

TEST_P(FindOnMapScale, FollowsTheScreenOnTheGlobeOnly) {
    const ScreenCase& c = GetParam();
    QuizWorld world;
    world.controller->SetIsGlobe(c.globe);
    engine::Screen::Set(c.width, c.height, 420, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    ZoomParameters::ResetScreenRatio();
    ZoomParameters view({0, 0, 0}, c.scale, false);
    EXPECT_NEAR(view.FindOnMapScale().x, c.expected, 1e-4f);
    EXPECT_NEAR(view.FindOnMapScale().z, c.expected, 1e-4f);
    // Fixed once read, whatever the screen does next
    engine::Screen::Set(1536, 2048, 264, {0, 0, 1536, 2048});
    ZoomParameters::ResetScreenRatio();
    EXPECT_NEAR(view.FindOnMapScale().y, c.expected, 1e-4f);
    ZoomParameters::ResetScreenRatio();
}

INSTANTIATE_TEST_SUITE_P(
    ZoomParameters, FindOnMapScale,
    testing::Values(ScreenCase{1080, 2400, true, 2.f, Cubic(2.f)},    // taller than the tall bound: the cubic alone
                    // 1080 / 2340 is a hair wider than the tall bound, so a trace of the scale itself remains
                    ScreenCase{1080, 2340, true, 2.f, 2.f + (Cubic(2.f) - 2.f) * ((1080.f / 2340 - 0.5625f) / (0.4614583f - 0.5625f))},
                    ScreenCase{1080, 1920, true, 2.f, 2.f},           // 9:16 is the wide bound: the scale itself
                    ScreenCase{1536, 2048, true, 2.f, 2.f},           // wider than 9:16
                    ScreenCase{1080, 2130, true, 2.f, 2.f + (Cubic(2.f) - 2.f) * ((1080.f / 2130 - 0.5625f) / (0.4614583f - 0.5625f))},
                    ScreenCase{1080, 2340, false, 2.f, 2.f}));        // flat maps keep their scale
