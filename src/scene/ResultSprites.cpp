/*
 * Draws small interface pictures in code by measuring, at every pixel centre, a signed distance to
 * a shape and turning it into edge coverage. A method of ResultSprites works out its proportions
 * from the requested size and hands a painter lambda to Sprite::FromPainter or
 * PaintedPictures::Cached; most painters call Paint with one of the distance helpers, while Badge
 * and Gradient fill their own bytes. Pixels are four bytes each, red, green, blue, alpha, row by
 * row with y growing downwards. The painters capture their inputs by value, so they do not depend
 * on the locals of the call that made them. The current GamePalette is the one piece of outside
 * state read here, and it affects the tick, the cross and the badge.
 */
#include "scene/ResultSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "core/GamePalette.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

using Shape = std::function<float(float x, float y)>;  // signed distance in pixels, negative inside

// Spreads an edge over one pixel: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. This
// holds only while distances are in pixels, so a shape that scales its coordinates must scale its
// result back.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// A filled shape in one colour, optionally with a darker rim of the given width.
template <typename ShapeOf>
std::vector<std::uint8_t> Paint(int width, int height, engine::Color fill, const ShapeOf& shape, float rim = 0,
                                engine::Color rimColor = {0, 0, 0, 1}) {
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // The rim grows outwards from the shape: alpha reaches as far as d = rim, while the
            // fill gives way to the rim colour at d = 0. A shape therefore needs free room of at
            // least the rim's width around it.
            float outer = Coverage(d - rim);
            // Without a rim the colour stays the fill even where alpha is 0, so only the alpha
            // softens the edge.
            float inner = rim > 0 ? Coverage(d) : 1;
            engine::Color c{fill.r * inner + rimColor.r * (1 - inner), fill.g * inner + rimColor.g * (1 - inner),
                            fill.b * inner + rimColor.b * (1 - inner), outer * fill.a};
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Adding 0.5 before the cast rounds to nearest; the channels must lie in 0 to 1 to fit
            // a byte.
            p[0] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
            p[1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
            p[2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
            p[3] = static_cast<std::uint8_t>(c.a * 255 + 0.5f);
        }
    return rgba;
}

// Distance from p to the segment from a to b. The projection t is clamped to the segment, which
// gives strokes built from it round ends. The two end points must differ, since the squared length
// is the divisor.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return FastLength(px - (ax + t * vx), py - (ay + t * vy));
}

// Distance to a convex or star polygon by its edges, negative inside (even-odd rule).
float Polygon(float px, float py, const std::vector<engine::Vector2>& points) {
    float d = 1e9f;
    bool inside = false;
    // j trails i by one and starts at the last point, which closes the outline. With no points the
    // loop does not run and the result stays 1e9, far outside.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vector2 &a = points[i], &b = points[j];
        d = std::min(d, Segment(px, py, a.x, a.y, b.x, b.y));
        // Counts the edges crossed by a ray going right from the point. A horizontal edge fails
        // the first test, so the division by b.y - a.y is never reached with zero.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

constexpr engine::Color Green{0.36f, 0.8f, 0.36f, 1};
constexpr engine::Color Red{0.93f, 0.3f, 0.27f, 1};
constexpr engine::Color Gold{1, 0.83f, 0.1f, 1};
constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Rim{0.1f, 0.1f, 0.1f, 1};

// The marks keep their own green and red in the standard palette.
engine::Color TickColor(const GamePalette& p = GamePalette::Current()) { return p.isStandard ? Green : p.right; }
engine::Color CrossColor(const GamePalette& p = GamePalette::Current()) { return p.isStandard ? Red : p.wrong; }

float TickShape(float x, float y, float s) {
    return std::min(Segment(x, y, s * 0.2f, s * 0.52f, s * 0.42f, s * 0.74f), Segment(x, y, s * 0.42f, s * 0.74f, s * 0.8f, s * 0.28f));
}
float CrossShape(float x, float y, float s) {
    return std::min(Segment(x, y, s * 0.26f, s * 0.26f, s * 0.74f, s * 0.74f), Segment(x, y, s * 0.74f, s * 0.26f, s * 0.26f, s * 0.74f));
}

}  // namespace

std::shared_ptr<engine::Sprite> ResultSprites::Tick(int size) {
    float s = static_cast<float>(size), stroke = s * 0.09f, rim = s * 0.04f;
    // The colour is picked here, when the sprite is requested, and not when the painter runs.
    return engine::Sprite::FromPainter(size, size, "result_tick", [size, s, stroke, rim, fill = TickColor()] {
        return Paint(size, size, fill, [s, stroke](float x, float y) { return TickShape(x, y, s) - stroke; }, rim, Rim);
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Cross(int size) {
    float s = static_cast<float>(size), stroke = s * 0.09f, rim = s * 0.04f;
    return engine::Sprite::FromPainter(size, size, "result_cross", [size, s, stroke, rim, fill = CrossColor()] {
        return Paint(size, size, fill, [s, stroke](float x, float y) { return CrossShape(x, y, s) - stroke; }, rim, Rim);
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Badge(int size, bool isCorrect) {
    return Badge(size, isCorrect, GamePalette::Current());
}

std::shared_ptr<engine::Sprite> ResultSprites::Badge(int size, bool isCorrect, const GamePalette& palette) {
    float s = static_cast<float>(size), c = s / 2, rim = s * 0.05f, stroke = s * 0.075f;
    engine::Color fill = isCorrect ? TickColor(palette) : CrossColor(palette);
    return engine::Sprite::FromPainter(size, size, isCorrect ? "result_badge_tick" : "result_badge_cross",
                                       [size, isCorrect, s, c, rim, stroke, fill] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                // The radius is one pixel short of half the size, which leaves room for the soft
                // edge: at size 96 it is 47.
                float disc = std::hypot(px - c, py - c) - (c - 1);
                // The mark a little smaller than the disc, centred in it.
                float mx = c + (px - c) / 0.8f, my = c + (py - c) / 0.8f;
                // Dividing the coordinates by 0.8 shrinks the mark, and multiplying the distance
                // by 0.8 brings it back to pixels. The stroke is subtracted afterwards and so is
                // not shrunk.
                float mark = (isCorrect ? TickShape(mx, my, s) : CrossShape(mx, my, s)) * 0.8f - stroke;
                // Unlike in Paint, the rim lies inside the shape: the fill begins only rim pixels
                // in from the disc's edge.
                float outer = Coverage(disc), inner = Coverage(disc + rim), white = Coverage(mark);
                engine::Color base = engine::Color::Lerp(Rim, fill, inner);
                engine::Color color = engine::Color::Lerp(base, {1, 1, 1, 1}, white);
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
                p[0] = static_cast<std::uint8_t>(std::lround(color.r * 255));
                p[1] = static_cast<std::uint8_t>(std::lround(color.g * 255));
                p[2] = static_cast<std::uint8_t>(std::lround(color.b * 255));
                p[3] = static_cast<std::uint8_t>(std::lround(outer * 255));
            }
        return rgba;
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::LevelUp(int size) {
    // The key carries the name and every parameter the pixels depend on; a new parameter has to
    // join the key as well as the capture.
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::LevelUp", size), size, size, "result_level_up", [size] {
        float s = static_cast<float>(size);
        std::vector<engine::Vector2> arrow{{s * 0.5f, s * 0.1f}, {s * 0.88f, s * 0.5f}, {s * 0.64f, s * 0.5f},
                                           {s * 0.64f, s * 0.9f}, {s * 0.36f, s * 0.9f}, {s * 0.36f, s * 0.5f},
                                           {s * 0.12f, s * 0.5f}};
        return Paint(size, size, Green, [arrow](float x, float y) { return Polygon(x, y, arrow); });
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Star(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::Star", size), size, size, "result_star", [size] {
        float s = static_cast<float>(size), c = s / 2;
        std::vector<engine::Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Even points are the tips and odd ones the notches, 36 degrees apart, starting
            // straight up because y grows downwards.
            float r = (i % 2 == 0 ? 0.46f : 0.2f) * s;
            float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
            // The centre sits 0.03 of the size low, since a five-pointed star reaches less far
            // down than up: the tips then span about 0.07 to 0.90 of the height.
            star.push_back({c + r * std::cos(angle), c + 0.03f * s + r * std::sin(angle)});
        }
        return Paint(size, size, Gold, [star](float x, float y) { return Polygon(x, y, star); });
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Chevron(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::Chevron", size), size, size, "result_chevron", [size] {
        float s = static_cast<float>(size), stroke = s * 0.08f;
        return Paint(size, size, White, [s, stroke](float x, float y) {
            return std::min(Segment(x, y, s * 0.38f, s * 0.22f, s * 0.66f, s * 0.5f),
                            Segment(x, y, s * 0.66f, s * 0.5f, s * 0.38f, s * 0.78f)) - stroke;
        });
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Play(int size) {
    float s = static_cast<float>(size);
    std::vector<engine::Vector2> triangle{{s * 0.3f, s * 0.2f}, {s * 0.82f, s * 0.5f}, {s * 0.3f, s * 0.8f}};
    // Rounded a little, like the strokes of the other marks.
    return engine::Sprite::FromPainter(size, size, "result_play", [size, triangle, s] {
        // Subtracting from the distance grows the triangle by 0.03 of the size and rounds its
        // corners. Capturing by reference is enough here, as Paint has finished with the shape
        // before the painter returns.
        return Paint(size, size, White, [&triangle, s](float x, float y) { return Polygon(x, y, triangle) - s * 0.03f; });
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Replay(int size) {
    float s = static_cast<float>(size), stroke = s * 0.075f;
    float cx = s * 0.5f, cy = s * 0.54f, r = s * 0.27f;
    // Three quarters of a ring, open between its top and its right, the top end carrying an
    // arrowhead that points on round the ring.
    std::vector<engine::Vector2> head{{cx, cy - r - s * 0.16f}, {cx, cy - r + s * 0.16f}, {cx + s * 0.19f, cy - r}};
    return engine::Sprite::FromPainter(size, size, "result_replay", [=] {
        return Paint(size, size, White, [&](float x, float y) {
            float angle = std::atan2(y - cy, x - cx);  // y grows downwards in the picture: the top is -pi/2
            bool inGap = angle > -std::numbers::pi_v<float> * 0.5f && angle < 0;
            // In the open quarter the ring counts as far away, so only the arrowhead can show
            // there.
            float ring = inGap ? 1e9f : std::abs(std::hypot(x - cx, y - cy) - r) - stroke;
            return std::min(ring, Polygon(x, y, head));
        });
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Gradient(int width, int height) {
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::Gradient", width, height), width, height, "result_gradient", [width, height] {
        // All bytes start at 255, so the picture is white and only alpha has to be written.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
        for (int y = 0; y < height; ++y) {
            // The first row has t = 0 and the last t = 1; the max keeps a picture one row high
            // from dividing by zero and leaves it opaque.
            float t = static_cast<float>(y) / std::max(1, height - 1);
            // A smoothstep fade, flat at both ends: with five rows the alphas are 255, 215, 128,
            // 40 and 0.
            float alpha = 1 - t * t * (3 - 2 * t);
            for (int x = 0; x < width; ++x)
                rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
        return rgba;
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Spark(int size) {
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::Spark", size), size, size, "result_spark", [size] {
        float s = static_cast<float>(size), c = s / 2;
        // A four-pointed glint: bright at its heart, thin rays.
        std::vector<engine::Vector2> glint{{c, 0}, {c + s * 0.12f, c - s * 0.12f}, {s, c}, {c + s * 0.12f, c + s * 0.12f},
                                           {c, s}, {c - s * 0.12f, c + s * 0.12f}, {0, c}, {c - s * 0.12f, c - s * 0.12f}};
        return Paint(size, size, Gold, [glint](float x, float y) { return Polygon(x, y, glint); });
    });
}

namespace {
// Signed distance to a rounded rectangle centred in a w by h picture. The final + 1 pulls the
// outline one pixel inside the picture, so the outermost pixels stay clear: for 100 by 60 with r =
// 10, the point (50, 60) gives 10 - 10 + 1 = 1. The radius must not exceed half the shorter side.
float RoundedBox(float x, float y, float w, float h, float r) {
    float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - h / 2) - (h / 2 - r);
    return FastLength(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r + 1;
}
}  // namespace

std::shared_ptr<engine::Sprite> ResultSprites::Panel(int width, int height, int radius, float opacity) {
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::Panel", width, height, radius, opacity), width, height, "result_panel", [width, height, radius, opacity] {
        float w = static_cast<float>(width), h = static_cast<float>(height), r = static_cast<float>(radius);
        return Paint(width, height, {1, 1, 1, opacity}, [w, h, r](float x, float y) { return RoundedBox(x, y, w, h, r); });
    });
}

std::shared_ptr<engine::Sprite> ResultSprites::Frame(int width, int height, int radius, int line, float opacity) {
    return PaintedPictures::Cached(PaintedPictures::Key("ResultSprites::Frame", width, height, radius, line, opacity), width, height, "result_frame", [width, height, radius, line, opacity] {
        float w = static_cast<float>(width), h = static_cast<float>(height), r = static_cast<float>(radius), l = static_cast<float>(line);
        // Keeps only the band from the outline to l pixels inside it: with l = 4, a distance of 0
        // or -4 gives 0, -2 gives -2 and -6 gives 2, which is outside.
        return Paint(width, height, {1, 1, 1, opacity},
                     [w, h, r, l](float x, float y) { return std::abs(RoundedBox(x, y, w, h, r) + l / 2) - l / 2; });
    });
}

// The tick comes first here, while EndScoreSet starts with the cross, so an index into one list
// does not fit the other.
std::vector<std::shared_ptr<engine::Sprite>> ResultSprites::QuizScoreSet() { return {Tick(96), Cross(96)}; }

std::vector<std::shared_ptr<engine::Sprite>> ResultSprites::EndScoreSet() {
    return {Cross(192), Tick(192), LevelUp(96), Star(96)};
}

std::vector<std::shared_ptr<engine::Sprite>> ResultSprites::ButtonSet() {
    // All five entries share this one sprite, so a change made through one of them shows in the
    // others.
    auto chevron = Chevron(96);
    return {chevron, chevron, chevron, chevron, chevron};
}
