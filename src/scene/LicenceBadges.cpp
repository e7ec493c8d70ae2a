/*
 * Draws text badges without a font: letters are polylines in units of the capital height, which
 * Badge lays out in a row, scales to pixels and centres. It then records each pixel's distance to
 * the nearest stroke and mixes a dark fill with white for the letters and the rim. The finished
 * picture is cached under its text and name. The public badges differ in just these two strings.
 */
#include "scene/LicenceBadges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

struct Point {
    float x, y;
};
using Stroke = std::vector<Point>;

// A letter as strokes in units of the capital height, y downwards, and its advance.
struct Letter {
    std::vector<Stroke> strokes;
    // Zero marks a character without a drawing, which Badge skips; a space has no strokes but a
    // width, so it still takes up room.
    float width = 0;
};

// Points along an elliptical arc; angles in degrees, 0 to the right, 90 downwards.
Stroke Arc(Point centre, float rx, float ry, float fromDegrees, float toDegrees, Stroke before = {}, const Stroke& after = {}) {
    // Gives 25 points, both ends included. The points in before and after are joined to the arc as
    // one unbroken stroke, and a falling angle runs the arc the other way round.
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * std::numbers::pi_v<float> / 180;
        before.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

Letter LetterOf(char c) {
    switch (c) {
        case 'A': return {{{{0, 1}, {0.3f, 0}, {0.6f, 1}}, {{0.12f, 0.64f}, {0.48f, 0.64f}}}, 0.6f};
        case 'B':
            return {{{{0, 0}, {0, 1}},
                     Arc({0.25f, 0.24f}, 0.24f, 0.24f, -90, 90, {{0, 0}, {0.25f, 0}}, {{0, 0.48f}}),
                     Arc({0.28f, 0.74f}, 0.26f, 0.26f, -90, 90, {{0, 0.48f}, {0.28f, 0.48f}}, {{0, 1}})},
                    0.54f};
        // Runs from the upper right over the top, the left and the bottom to the lower right,
        // leaving a 96-degree opening on the right.
        case 'C': return {{Arc({0.34f, 0.5f}, 0.34f, 0.5f, -48, -312)}, 0.6f};
        case 'D': return {{Arc({0.18f, 0.5f}, 0.38f, 0.5f, -90, 90, {{0, 1}, {0, 0}, {0.18f, 0}}, {{0, 1}})}, 0.56f};
        case 'P': return {{Arc({0.28f, 0.26f}, 0.26f, 0.26f, -90, 90, {{0, 1}, {0, 0}, {0.28f, 0}}, {{0, 0.52f}})}, 0.54f};
        case 'S':
            // The upper arc is passed as the start of the lower one. It ends at (0.28, 0.5),
            // exactly where the lower begins, so the letter is one stroke.
            return {{Arc({0.28f, 0.75f}, 0.28f, 0.25f, -90, 150, Arc({0.28f, 0.25f}, 0.28f, 0.25f, -25, -270))}, 0.56f};
        case 'Y': return {{{{0, 0}, {0.3f, 0.5f}, {0.6f, 0}}, {{0.3f, 0.5f}, {0.3f, 1}}}, 0.6f};
        case '-': return {{{{0.02f, 0.56f}, {0.3f, 0.56f}}}, 0.32f};
        case ' ': return {{}, 0.3f};
        default: return {{}, 0};
    }
}

float SegmentDistance(Point p, Point a, Point b) {
    float vx = b.x - a.x, vy = b.y - a.y;
    float lengthSquared = vx * vx + vy * vy;
    // Neighbouring points can coincide where a straight part meets an arc, as in B, D and P; t = 0
    // then measures to the point itself instead of dividing by zero.
    float t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / lengthSquared, 0.f, 1.f) : 0;
    return FastLength(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// The rectangle starts at the origin and the result is negative inside: the centre of a 330 by 96
// badge gives -48, half its height.
float RoundedRectDistance(float x, float y, float w, float h, float r) {
    float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - h / 2) - (h / 2 - r);
    return FastLength(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

}  // namespace

std::shared_ptr<engine::Sprite> LicenceBadges::Badge(std::string_view text, std::string_view name) {
    // The painter owns a copy of the text, as a string_view does not keep its characters alive.
    return PaintedPictures::Cached(PaintedPictures::Key("LicenceBadges::Badge", std::string(text), std::string(name)), Width, Height, std::string(name), [text = std::string(text)] {
        constexpr float capital = 50, stroke = capital * 0.075f, gap = 0.16f, rim = 5, radius = 22;
        constexpr float fill[] = {0.17f, 0.19f, 0.21f};

        // Lay the strokes out in pixels, centred in the badge.
        std::vector<Stroke> strokes;
        float advance = 0;
        for (char c : text) {
            Letter letter = LetterOf(c);
            if (letter.width == 0) continue;
            // The gap goes between characters, not before the first. "CC BY" adds up to 2.64 of
            // widths and four gaps of 0.16, so 3.28 capitals or 164 pixels, and starts at x = 83.
            if (advance > 0) advance += gap;
            for (Stroke& s : letter.strokes) {
                for (Point& p : s) p.x += advance;
                strokes.push_back(std::move(s));
            }
            advance += letter.width;
        }
        float left = (Width - advance * capital) / 2, top = (Height - capital) / 2;
        for (Stroke& s : strokes)
            for (Point& p : s) p = {left + p.x * capital, top + p.y * capital};

        // Distance to the nearest stroke, computed only near each segment: a full search per pixel
        // would cost more than the rest of the screen.
        std::vector<float> nearest(static_cast<std::size_t>(Width) * Height, 1e9f);
        // Letters fade out at stroke + 0.5, so pixels beyond this reach can keep their huge
        // starting distance and still come out right.
        constexpr float reach = stroke + 2;
        for (const Stroke& s : strokes)
            for (std::size_t i = 0; i + 1 < s.size(); ++i) {
                Point a = s[i], b = s[i + 1];
                // The limits are clamped to the picture, so text wider than the badge is cropped
                // instead of written outside the buffer.
                int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
                int x1 = std::min(Width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
                int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
                int y1 = std::min(Height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        float& d = nearest[static_cast<std::size_t>(y) * Width + x];
                        d = std::min(d, SegmentDistance({x + 0.5f, y + 0.5f}, a, b));
                    }
            }

        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width) * Height * 4);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                std::size_t at = static_cast<std::size_t>(y) * Width + x;
                // The added 1 pulls the outline in by a pixel, leaving room for its soft edge
                // inside the picture. Halfway up the left side, pixel 0 is clear and pixel 1 is
                // opaque.
                float edge = RoundedRectDistance(x + 0.5f, y + 0.5f, Width, Height, radius) + 1;
                float shape = Coverage(edge);
                float inner = Coverage(edge + rim);  // 1 inside the rim
                // Rim and letters are both white, so the stronger of the two wins; adding them
                // could exceed 1 and overflow the byte below.
                float light = std::max(1 - inner, Coverage(nearest[at] - stroke));
                std::uint8_t* out = &rgba[at * 4];
                for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>((fill[k] + (1 - fill[k]) * light) * 255 + 0.5f);
                out[3] = static_cast<std::uint8_t>(shape * 255 + 0.5f);
            }
        return rgba;
    });
}

std::shared_ptr<engine::Sprite> LicenceBadges::PublicDomain() { return Badge("PD", "licence_public_domain"); }
std::shared_ptr<engine::Sprite> LicenceBadges::Attribution() { return Badge("CC BY", "licence_cc_by"); }
std::shared_ptr<engine::Sprite> LicenceBadges::ShareAlike() { return Badge("CC BY-SA", "licence_cc_by_sa"); }
