// The three palettes of the colours setting, looked at through simulated red-green blindness:
// right and wrong, and a region against its neighbour in its ordinary colour, must stay apart by
// at least a stated difference for deuteranopia and protanopia alike. Also the stored choice and
// the grade of a fraction right.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "core/GameColor.h"
#include "core/GamePalette.h"
#include "core/PreferenceKey.h"
#include "platform/PreferenceStore.h"

namespace {

using engine::Color;

// sRGB to linear light and back.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Encoded(float c) {
    c = std::clamp(c, 0.f, 1.f);
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
using Matrix = float[3][3];
constexpr Matrix Deuteranopia{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}};
constexpr Matrix Protanopia{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}};

Color Simulated(Color c, const Matrix& m) {
    float l[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    float o[3];
    for (int i = 0; i < 3; ++i) o[i] = m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2];
    return {Encoded(o[0]), Encoded(o[1]), Encoded(o[2]), 1};
}

struct Lab {
    double L, a, b;
};

Lab ToLab(Color c) {
    double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 colour difference: about 1 is the least a person notices; 10 and more is plainly a
// different colour side by side.
double DeltaE2000(Color first, Color second) {
    constexpr double Pi = std::numbers::pi;
    auto rad = [](double degrees) { return degrees * Pi / 180; };
    Lab p = ToLab(first), q = ToLab(second);
    double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
    double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        double h = std::atan2(b, a) * 180 / std::numbers::pi;
        return h < 0 ? h + 360 : h;
    };
    double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dL = q.L - p.L, dC = c2p - c1p, dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    double lMean = (p.L + q.L) / 2, cpMean = (c1p + c2p) / 2, hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
        else hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) + 0.32 * std::cos(rad(3 * hMean + 6)) -
               0.20 * std::cos(rad(4 * hMean - 63));
    double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

// The smaller difference of the two simulations.
double RedGreenBlindDifference(Color first, Color second) {
    return std::min(DeltaE2000(Simulated(first, Deuteranopia), Simulated(second, Deuteranopia)),
                    DeltaE2000(Simulated(first, Protanopia), Simulated(second, Protanopia)));
}

// What a land colour shows over the ground it paints on.
Color Over(Color color, Color ground) {
    return {color.r * color.a + ground.r * (1 - color.a), color.g * color.a + ground.g * (1 - color.a),
            color.b * color.a + ground.b * (1 - color.a), 1};
}

// The ordinary look of a region: the flat maps' land (the template's grey under transparent
// region pictures) and the globe's ground.
constexpr Color FlatLand{0.93f, 0.93f, 0.93f, 1};
constexpr Color GlobeLand{0.98f, 0.97f, 0.91f, 1};

}  // namespace

TEST(GamePaletteTest, RightWrongAndEveryRegionAgainstItsOrdinaryNeighbourStayApartForRedGreenBlindEyes) {
    // Thresholds in CIEDE2000 under both simulations. The standard colours are the game's own
    // and barely apart under deuteranopia: the reason for the other two palettes.
    struct Case {
        PaletteKind kind;
        const char* name;
        double rightWrong;     // answers, marks and map land, right against wrong
        double againstOrdinary;  // right, wrong and selected land against an ordinary neighbour
        double inactive;       // land outside the level against an ordinary neighbour
    };
    for (const Case& c : {Case{PaletteKind::Standard, "standard", 10, 20, 5}, Case{PaletteKind::RedGreenSafe, "red-green safe", 40, 20, 5},
                          Case{PaletteKind::HighContrast, "high contrast", 40, 20, 15}}) {
        const GamePalette& p = GamePalette::Of(c.kind);
        struct Pair {
            const char* what;
            Color first, second;
            double threshold;
        };
        const Pair pairs[] = {
            {"right and wrong answers", p.rightLight, p.wrongLight, c.rightWrong},
            {"right and wrong marks", p.right, p.wrong, c.rightWrong},
            {"right and wrong regions", Over(p.rightMap, FlatLand), Over(p.wrongMap, FlatLand), c.rightWrong},
            {"the grade's ends", p.Grade(0), p.Grade(1), c.rightWrong},
            {"a right region on a flat map", Over(p.rightMap, FlatLand), FlatLand, c.againstOrdinary},
            {"a wrong region on a flat map", Over(p.wrongMap, FlatLand), FlatLand, c.againstOrdinary},
            {"the selected region on a flat map", Over(p.selectedMap, FlatLand), FlatLand, c.againstOrdinary},
            {"a right region on the globe", Over(p.rightMap, GlobeLand), GlobeLand, c.againstOrdinary},
            {"a wrong region on the globe", Over(p.wrongMap, GlobeLand), GlobeLand, c.againstOrdinary},
            {"the selected region on the globe", Over(p.selectedMap, GlobeLand), GlobeLand, c.againstOrdinary},
            {"a region outside the level on a flat map", Over(p.inactiveMap, FlatLand), FlatLand, c.inactive},
            {"a region outside the level on the globe", Over(p.inactiveGlobeLand, GlobeLand), GlobeLand, c.inactive},
        };
        double smallestRatio = 1e9;
        const char* closest = "";
        for (const Pair& pair : pairs) {
            double difference = RedGreenBlindDifference(pair.first, pair.second);
            EXPECT_GE(difference, pair.threshold) << c.name << ": " << pair.what;
            if (difference / pair.threshold < smallestRatio) {
                smallestRatio = difference / pair.threshold;
                closest = pair.what;
            }
        }
        std::printf("%s: right/wrong %.1f (threshold %.0f), closest to its threshold: %s at %.2f times it\n", c.name,
                    RedGreenBlindDifference(p.rightLight, p.wrongLight), c.rightWrong, closest, smallestRatio);
        EXPECT_EQ(p.marksEveryAnswer, c.kind != PaletteKind::Standard) << c.name;
    }
    // The measure itself: the standard red and green, plain to most eyes, come close for a
    // deuteranope; the same colour is no difference at all.
    const GamePalette& standard = GamePalette::Of(PaletteKind::Standard);
    EXPECT_GT(DeltaE2000(standard.rightLight, standard.wrongLight), 50);
    EXPECT_LT(DeltaE2000(Simulated(standard.rightLight, Deuteranopia), Simulated(standard.wrongLight, Deuteranopia)), 15);
    EXPECT_NEAR(RedGreenBlindDifference(standard.right, standard.right), 0, 1e-9);
}

TEST(GamePaletteTest, TheStandardPaletteIsTheGamesOwnColoursAndItsGradeKeepsItsSteps) {
    const GamePalette& p = GamePalette::Of(PaletteKind::Standard);
    EXPECT_EQ(p.rightLight, GameColor::LightGreen);
    EXPECT_EQ(p.wrongLight, GameColor::LightRed);
    EXPECT_EQ(p.rightMap, GameColor::BrightGreen);
    EXPECT_EQ(p.selectedMap, GameColor::Yellow);
    for (float f : {0.f, 0.2f, 0.5f, 0.8f, 1.f, std::nanf("")}) EXPECT_EQ(p.Grade(f), GameColor::ScoreColor(f)) << f;
    // The others run from the wrong colour through their middle to the right one.
    const GamePalette& safe = GamePalette::Of(PaletteKind::RedGreenSafe);
    EXPECT_EQ(safe.Grade(0), safe.wrongLight);
    EXPECT_EQ(safe.Grade(0.5f), safe.gradeMiddle);
    EXPECT_EQ(safe.Grade(1), safe.rightLight);
    EXPECT_EQ(safe.Grade(std::nanf("")), GameColor::Active);
}

TEST(GamePaletteTest, TheChoiceIsStoredAndADamagedValueIsTheStandardPalette) {
    auto store = platform::PreferenceStore::InMemory();
    platform::PreferenceStore::SetCurrent(store.get());
    EXPECT_EQ(GamePalette::Load(), PaletteKind::Standard) << "nothing stored";
    GamePalette::Store(PaletteKind::HighContrast);
    EXPECT_EQ(store->GetInt(PreferenceKey::ColorPalette, -1), 2);
    EXPECT_EQ(GamePalette::Load(), PaletteKind::HighContrast);
    for (int damaged : {-1, 3, 99}) {
        store->SetInt(PreferenceKey::ColorPalette, damaged);
        EXPECT_EQ(GamePalette::Load(), PaletteKind::Standard) << damaged;
    }
    platform::PreferenceStore::SetCurrent(nullptr);

    // A change is told once; choosing the palette in use again tells nothing.
    int told = 0;
    auto id = GamePalette::OnChange().Add([&told] { ++told; });
    GamePalette::SetCurrent(PaletteKind::RedGreenSafe);
    GamePalette::SetCurrent(PaletteKind::RedGreenSafe);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(GamePalette::Current().right, GamePalette::Of(PaletteKind::RedGreenSafe).right);
    GamePalette::SetCurrent(PaletteKind::Standard);
    EXPECT_EQ(told, 2);
    GamePalette::OnChange().Remove(id);
}
