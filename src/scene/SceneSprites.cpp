/*
 * Draws the interface's basic shapes in code as white pictures whose alpha channel carries the
 * form. Each public method hands PaintedPictures::Cached a key, a size and a painter; the key
 * lists every parameter that alters the picture, so different variants do not share an entry. Most
 * painters describe the shape as a signed distance in pixels, which Paint turns into alpha. Shapes
 * are combined by taking the minimum of distances for a union and the maximum for an intersection.
 */
#include "scene/SceneSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

// Coverage of a shape given by its signed distance (negative inside), in pixels, with one pixel
// of smoothing at the edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// Samples the distance at pixel centres, hence the added half. A centre on the outline gets alpha
// 0.5, stored as 128; half a pixel further in is opaque, half a pixel further out is clear.
template <typename Distance>
std::vector<std::uint8_t> Paint(int width, int height, const Distance& distance) {
    // The cast comes first so that the whole product is computed as size_t and not as int. Filling
    // with 255 makes every pixel white, and the loop then writes alpha alone.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float alpha = Coverage(distance(x + 0.5f, y + 0.5f));
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    return rgba;
}

// Projects the point onto the line and clamps to the ends, which gives strokes their round caps.
// For the segment (0,0) to (10,0), the point (3,4) is 4 away and (13,4), clamped to the end, is 5
// away. The two ends must differ, or the division is 0/0.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::shared_ptr<engine::Sprite> SceneSprites::Disc(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("SceneSprites::Disc", size), size, size, "ui_disc", [size] {
        float r = size / 2.f;
        // The radius is one pixel short of the half size, so the smoothed edge fits inside the
        // picture. At size 64 the disc's radius is 31, and the outermost columns are clear.
        return Paint(size, size, [r](float x, float y) { return FastLength(x - r, y - r) - (r - 1); });
    });
}

std::shared_ptr<engine::Sprite> SceneSprites::BackArrow(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("SceneSprites::BackArrow", size), size, size, "ui_back", [size] {
        float s = static_cast<float>(size);
        float stroke = s * 0.06f;
        // A chevron and its shaft, pointing left, with round ends.
        return Paint(size, size, [s, stroke](float x, float y) {
            // At size 100 the tip lies at (22,50), the arms end at (50,23) and (50,77) and the
            // shaft at (80,50). Stroke is half the line's thickness, so the lines are 12 pixels
            // wide and the tip reaches x = 16.
            float tipX = s * 0.22f, midY = s * 0.5f, armX = s * 0.5f, armY = s * 0.27f;
            float d = std::min({SegmentDistance(x, y, tipX, midY, armX, midY - armY),
                                SegmentDistance(x, y, tipX, midY, armX, midY + armY),
                                SegmentDistance(x, y, tipX, midY, s * 0.8f, midY)});
            return d - stroke;
        });
    });
}

std::shared_ptr<engine::Sprite> SceneSprites::Gear(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("SceneSprites::Gear", size), size, size, "ui_gear", [size] {
        float s = static_cast<float>(size);
        float c = s / 2;
        return Paint(size, size, [s, c](float x, float y) {
            float dx = x - c, dy = y - c;
            float r = FastLength(dx, dy);
            float angle = std::atan2(dy, dx);
            // Eight teeth: the outline swings between the rim and the tooth tips with flat tops.
            constexpr int teeth = 8;
            // Position within one tooth period, 0 to 1. fmod keeps the sign of its argument, so
            // adding 100 keeps it positive for angles down to -pi; the quarter turns the teeth by
            // a quarter period. The count must be whole, or a seam would show where atan2 jumps
            // from pi to -pi.
            float phase = std::fmod(angle * teeth / (2 * std::numbers::pi_v<float>) + 100.25f, 1.f);
            // Zero up to phase 0.125, rising to 1 at 0.375, flat until 0.625, then falling back to
            // zero at 0.875.
            float tooth = std::clamp((0.5f - std::abs(phase - 0.5f)) * 4 - 0.5f, 0.f, 1.f);
            float outer = s * (0.33f + 0.1f * tooth);
            // Inside means within the outline and outside the centre hole. At size 100 the hole's
            // radius is 15, the rim's 33 and the tips' 43.
            float ring = std::max(r - outer, s * 0.15f - r);
            return ring;
        });
    });
}

std::shared_ptr<engine::Sprite> SceneSprites::RoundedPanel(int width, int height, int radius) {
    return PaintedPictures::Cached(PaintedPictures::Key("SceneSprites::RoundedPanel", width, height, radius), width, height, "ui_panel", [width, height, radius] {
        float w = static_cast<float>(width), h = static_cast<float>(height), rr = static_cast<float>(radius);
        return Paint(width, height, [w, h, rr](float x, float y) {
            // Taking absolute values folds the panel onto one quarter; q is then measured from the
            // centre of that corner's circle. The radius should not exceed half the shorter side.
            float qx = std::abs(x - w / 2) - (w / 2 - rr), qy = std::abs(y - h / 2) - (h / 2 - rr);
            float outside = FastLength(std::max(qx, 0.f), std::max(qy, 0.f));
            // The first term measures outside the inner rectangle, the second inside it, and the
            // final 1 insets the shape by a pixel. For a 100 by 40 panel with radius 10, the point
            // (95,20) gives 5 + 0 - 10 + 1 = -4, and the edge lies at x = 99.
            return outside + std::min(std::max(qx, qy), 0.f) - rr + 1;
        });
    });
}

std::shared_ptr<engine::Sprite> SceneSprites::Speaker(int size, bool withWaves) {
    return PaintedPictures::Cached(PaintedPictures::Key("SceneSprites::Speaker", size, static_cast<int>(withWaves)), size, size, withWaves ? "ui_speaker_on" : "ui_speaker_off", [size, withWaves] {
        float s = static_cast<float>(size);
        float stroke = s * 0.045f;
        return Paint(size, size, [s, stroke, withWaves](float x, float y) {
            float cy = s * 0.5f;
            // The box and the cone, as one convex outline: a rectangle widening into a trapezoid.
            float boxLeft = s * 0.14f, boxRight = s * 0.3f, coneRight = s * 0.48f;
            float halfBox = s * 0.1f, halfCone = s * 0.25f;
            float dy = std::abs(y - cy);
            // Half the height at this x. At size 100 it is 10 along the box, 17.5 at x = 39 and 25
            // at the mouth, x = 48.
            float halfAt = x <= boxRight ? halfBox : halfBox + (halfCone - halfBox) * (x - boxRight) / (coneRight - boxRight);
            float body = std::max({boxLeft - x, x - coneRight, dy - halfAt});
            float d = body;
            if (withWaves) {
                // Two arcs around the cone's mouth, each limited to a 90 degree opening.
                float r = FastLength(x - s * 0.46f, y - cy);
                float opening = std::abs(std::atan2(y - cy, x - s * 0.46f));
                for (float radius : {s * 0.17f, s * 0.3f}) {
                    float arc = std::abs(r - radius) - stroke;
                    // Past 0.8 radians, about 46 degrees to either side of the axis, the distance
                    // grows with the length along the arc, which cuts the wave off with a smoothed
                    // end.
                    if (opening > 0.8f) arc = std::max(arc, (opening - 0.8f) * r);
                    d = std::min(d, arc);
                }
            } else {
                // Without waves a cross takes their place: at size 100, two diagonals centred on
                // (70,50) that reach 13 pixels each way before the round ends.
                float cx = s * 0.7f, arm = s * 0.13f;
                d = std::min({d, SegmentDistance(x, y, cx - arm, cy - arm, cx + arm, cy + arm) - stroke,
                              SegmentDistance(x, y, cx - arm, cy + arm, cx + arm, cy - arm) - stroke});
            }
            return d;
        });
    });
}

std::shared_ptr<engine::Sprite> SceneSprites::RoundedFrame(int width, int height, int radius, int border, float fillAlpha) {
    return PaintedPictures::Cached(PaintedPictures::Key("SceneSprites::RoundedFrame", width, height, radius, border, fillAlpha), width, height, "ui_frame", [width, height, radius, border, fillAlpha] {
        float w = static_cast<float>(width), h = static_cast<float>(height), rr = static_cast<float>(radius);
        float b = static_cast<float>(border);
        // Paint handles one distance and full opacity; here two coverages are mixed per pixel, so
        // the loop is written out.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                float qx = std::abs(x + 0.5f - w / 2) - (w / 2 - rr), qy = std::abs(y + 0.5f - h / 2) - (h / 2 - rr);
                float d = FastLength(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - rr + 1;
                float shape = Coverage(d);
                float ring = Coverage(d + b);  // 1 inside the inner edge of the border
                // With border 4 and fillAlpha 0.2, a pixel at d = -10 is in the fill and gets 0.2,
                // one at d = -2 is in the border and gets 1, and one at d = 1 is clear. fillAlpha
                // must stay within 0 to 1 for the result to fit a byte.
                float alpha = shape * (fillAlpha * ring + (1 - ring));
                rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
            }
        return rgba;
    });
}
