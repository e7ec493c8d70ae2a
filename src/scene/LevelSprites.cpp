/*
 * Paints small icons from distance functions measured in pixels: negative inside a shape, positive
 * outside. Shapes are joined with min and cut with max, and Paint turns the resulting distance
 * into the alpha of a single-coloured picture. Coordinates are fractions of the side, so a shape
 * scales with the requested size while its soft edge stays one pixel wide. The cache key holds
 * whatever changes the pixels.
 */
#include "scene/LevelSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

// Samples at pixel centres: an edge through the centre gives alpha 0.5, half a pixel further in is
// opaque, half a pixel further out is clear. The colour is written at full strength even where
// alpha is 0, so the channels are not premultiplied.
template <typename Distance>
std::vector<std::uint8_t> Paint(int size, const Distance& distance, engine::Color color = engine::Color::White()) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float alpha = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            pixel[0] = channel(color.r), pixel[1] = channel(color.g), pixel[2] = channel(color.b);
            pixel[3] = channel(alpha * color.a);
        }
    return rgba;
}

// Shrinks the box by the radius, measures to that, then takes the radius off again, which rounds
// the corners. For a plain box from 0 to 10, the point (13, 5) gives 3 and the centre gives -5.
float Box(float x, float y, float left, float top, float right, float bottom, float radius = 0) {
    float cx = (left + right) / 2, cy = (top + bottom) / 2;
    float qx = std::abs(x - cx) - ((right - left) / 2 - radius), qy = std::abs(y - cy) - ((bottom - top) / 2 - radius);
    return FastLength(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

// Clamping t makes the ends round. The two ends must differ, as the squared length is the divisor.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return FastLength(px - (ax + t * vx), py - (ay + t * vy));
}

}  // namespace

std::shared_ptr<engine::Sprite> LevelSprites::Trophy(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("LevelSprites::Trophy", size), size, size, "ui_trophy", [size] {
        float s = static_cast<float>(size);
        return Paint(size, [s](float x, float y) {
            // A cup under its rim, two handles, a stem and a foot; rows count from the top.
            float cup = std::max(FastLength(x - s * 0.5f, y - s * 0.2f) - s * 0.3f, s * 0.2f - y);
            float rim = Box(x, y, s * 0.18f, s * 0.12f, s * 0.82f, s * 0.22f, s * 0.03f);
            // The distance to a circle's line, less half the thickness, makes a ring: radius 0.1
            // and thickness 0.07 of the side.
            float handleLeft = std::abs(FastLength(x - s * 0.2f, y - s * 0.3f) - s * 0.1f) - s * 0.035f;
            float handleRight = std::abs(FastLength(x - s * 0.8f, y - s * 0.3f) - s * 0.1f) - s * 0.035f;
            float stem = Box(x, y, s * 0.45f, s * 0.45f, s * 0.55f, s * 0.74f);
            float foot = Box(x, y, s * 0.28f, s * 0.72f, s * 0.72f, s * 0.86f, s * 0.03f);
            return std::min({cup, rim, handleLeft, handleRight, stem, foot});
        });
    });
}

std::shared_ptr<engine::Sprite> LevelSprites::Lock(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("LevelSprites::Lock", size), size, size, "ui_lock", [size] {
        float s = static_cast<float>(size);
        return Paint(size, [s](float x, float y) {
            float body = Box(x, y, s * 0.2f, s * 0.45f, s * 0.8f, s * 0.9f, s * 0.07f);
            float ring = std::abs(FastLength(x - s * 0.5f, y - s * 0.42f) - s * 0.2f) - s * 0.06f;
            // Keeps the ring's part above 0.48 of the height. The body starts at 0.45, so the two
            // overlap without a gap.
            float shackle = std::max(ring, y - s * 0.48f);
            float keyhole = FastLength(x - s * 0.5f, y - s * 0.63f) - s * 0.06f;
            // The negated distance cuts the keyhole out, leaving it transparent.
            return std::max(std::min(body, shackle), -keyhole);
        });
    });
}

std::shared_ptr<engine::Sprite> LevelSprites::Check(int size, engine::Color color) {
    // Colour is part of the key, or a check in a second colour would get the first one's picture.
    return PaintedPictures::Cached(PaintedPictures::Key("LevelSprites::Check", size, color.r, color.g, color.b, color.a), size, size, "ui_check", [size, color] {
        float s = static_cast<float>(size);
        return Paint(size, [s](float x, float y) {
            float d = std::min(Segment(x, y, s * 0.18f, s * 0.55f, s * 0.42f, s * 0.78f), Segment(x, y, s * 0.42f, s * 0.78f, s * 0.84f, s * 0.26f));
            return d - s * 0.08f;
        }, color);
    });
}
