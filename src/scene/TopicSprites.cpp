/*
 * Paints the small topic symbols in code, each in a grey and a coloured version, and hands them to
 * the topics as sprites. The distance functions at the top describe shapes, and one function per
 * symbol combines them into layers of a Drawing, which stores how much of each pixel a layer
 * covers. Painting then blends the layers in the order they were added, so a later fill hides an
 * earlier one and a cut clears only what came before it. A table ties each topic id to its drawing
 * function and colours. Symbol looks a topic up there and requests the picture through the cache,
 * and AttachTo does this for the topics of a controller.
 */
#include "scene/TopicSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "core/Topic.h"
#include "core/TopicController.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"

namespace {

using engine::Color;
using engine::Vector2;

// Symbols are designed on a 128-unit square, y downwards, and drawn at any size.
constexpr float Design = 128;
// Signed distance to a shape in design units, negative inside.
using Shape = std::function<float(float x, float y)>;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float Circle(float x, float y, float cx, float cy, float r) { return Length(x - cx, y - cy) - r; }

// Folds the point into one quarter of the box and measures to an inner box shrunk by the radius,
// then takes the radius off again, which rounds the corners without moving the sides. The first
// term counts outside that inner box, the second inside it. The radius should not exceed half the
// shorter side.
float Box(float x, float y, float left, float top, float right, float bottom, float radius = 0) {
    float qx = std::abs(x - (left + right) / 2) - ((right - left) / 2 - radius);
    float qy = std::abs(y - (top + bottom) / 2) - ((bottom - top) / 2 - radius);
    return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

float Segment(float x, float y, Vector2 a, Vector2 b) {
    float vx = b.x - a.x, vy = b.y - a.y;
    // Projects the point onto the line and clamps to the two ends, which is what gives strokes
    // their round caps. The two points must differ, or this divides zero by zero.
    float t = std::clamp(((x - a.x) * vx + (y - a.y) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return Length(x - (a.x + t * vx), y - (a.y + t * vy));
}

// A line through the points, of the given half width, with round ends and joints.
float Stroke(float x, float y, const std::vector<Vector2>& points, float halfWidth) {
    // With fewer than two points no segment is measured and the distance stays huge, so nothing is
    // drawn.
    float d = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, Segment(x, y, points[i - 1], points[i]));
    return d - halfWidth;
}

// The right half of a ring: the round side of a "B"'s bowl.
float RightArc(float x, float y, float cx, float cy, float r, float halfWidth) {
    if (x >= cx) return std::abs(Length(x - cx, y - cy) - r) - halfWidth;
    // Left of the centre the nearest parts of the half ring are its two ends, straight above and
    // below the centre, so the arc closes with round caps there.
    return std::min(Length(x - cx, y - (cy - r)), Length(x - cx, y - (cy + r))) - halfWidth;
}

// Takes the distance to the nearest edge and finds the sign by counting the edges crossed by a ray
// to the right: an odd count means inside. The outline closes itself, since j starts at the last
// point, and the points may run either way round.
float Polygon(float x, float y, const std::vector<Vector2>& points) {
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 &a = points[i], &b = points[j];
        d = std::min(d, Segment(x, y, a, b));
        // The strict comparison on one side only counts a corner shared by two edges once, and it
        // skips level edges, so the division by b.y - a.y cannot be by zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

// Close enough to a true distance for the gentle ellipses drawn here.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    // The value changes by at most one unit per unit moved, as Cover needs, but more slowly along
    // the long axis: for radii 36 and 25, a point 36 units beyond the long end reads 25. The edge
    // there is slightly softer for it.
    return (Length((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

// The point turned by the angle about a centre, so a shape can be drawn upright and shown tilted.
Vector2 Turned(float x, float y, float cx, float cy, float degrees) {
    // This turns the sampling point, not the shape, so the shape appears turned the other way.
    // With y downwards, a positive angle raises the right end of what is drawn. Turning keeps
    // distances, so the result can go straight into the shape functions.
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    return {cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c};
}

// The colours a symbol is painted in, by role: its body, a darker part, a light detail, a
// contrasting one and the wood of a branch or pole.
enum class Ink { Main, Shade, Light, Detail, Wood };
using Palette = std::array<Color, 5>;

// Entries stand in the order of Ink. Shade and Wood share one grey, so the two roles differ only
// in the coloured picture.
constexpr Palette Grey{Color{0.53f, 0.55f, 0.58f}, Color{0.41f, 0.43f, 0.46f}, Color{1, 1, 1}, Color{0.66f, 0.68f, 0.7f},
                       Color{0.41f, 0.43f, 0.46f}};

// The shapes of one symbol at one size, each kept as its coverage of every pixel, so the grey and
// the coloured picture are painted from a single drawing.
class Drawing {
public:
    // The scale is pixels per design unit: a size of 64 gives 0.5, so a stroke 8 units wide comes
    // out 4 pixels wide.
    explicit Drawing(int size) : _size(size), _scale(size / Design) {}

    // The shape is sampled into coverage before the call returns, so it is not kept and may refer
    // to locals of the drawing function.
    template <typename ShapeOf>
    void Fill(const ShapeOf& shape, Ink ink) { _layers.push_back({ink, false, Cover(shape)}); }
    // Clears the shape back to the background: holes, windows, letters.
    template <typename ShapeOf>
    void Cut(const ShapeOf& shape) { _layers.push_back({Ink::Main, true, Cover(shape)}); }

    // Blends the layers with colours already multiplied by alpha, then divides the alpha out again
    // for the final bytes. It changes nothing in the drawing, so one drawing can be painted with
    // several palettes.
    std::vector<std::uint8_t> Paint(const Palette& palette) const {
        std::size_t count = static_cast<std::size_t>(_size) * _size;
        std::vector<float> premultiplied(count * 4, 0.f);
        for (const Layer& layer : _layers) {
            // The ink's numeric value is the index into the palette, so reordering Ink means
            // reordering each palette too.
            const Color& c = palette[static_cast<std::size_t>(layer.ink)];
            for (std::size_t i = 0; i < count; ++i) {
                float a = layer.coverage[i];
                if (a <= 0) continue;
                float* p = &premultiplied[i * 4];
                if (layer.cut) {
                    // Colour and alpha shrink together, so a half-cut edge pixel keeps its hue and
                    // only gets more transparent.
                    for (int k = 0; k < 4; ++k) p[k] *= 1 - a;
                    continue;
                }
                a *= c.a;
                p[0] = c.r * a + p[0] * (1 - a), p[1] = c.g * a + p[1] * (1 - a), p[2] = c.b * a + p[2] * (1 - a);
                // Coverage adds up without passing 1: half over half gives 0.5 + 0.5 * 0.5 = 0.75.
                p[3] = a + p[3] * (1 - a);
            }
        }
        std::vector<std::uint8_t> rgba(count * 4, 0);
        // Adding 0.5 before the cast rounds to the nearest byte instead of down, and the clamp
        // keeps small float overshoots from wrapping.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x) {
                std::size_t i = Index(x, y) * 4;
                float r = 0, g = 0, b = 0, a = premultiplied[i + 3];
                if (a > 1e-4f) {
                    r = premultiplied[i] / a, g = premultiplied[i + 1] / a, b = premultiplied[i + 2] / a;
                } else {
                    // A clear pixel takes its neighbours' colour, so a scaled symbol has no dark fringe.
                    float weight = 0;
                    for (int ny = std::max(0, y - 1); ny <= std::min(_size - 1, y + 1); ++ny)
                        for (int nx = std::max(0, x - 1); nx <= std::min(_size - 1, x + 1); ++nx) {
                            const float* n = &premultiplied[Index(nx, ny) * 4];
                            r += n[0], g += n[1], b += n[2], weight += n[3];
                        }
                    // Dividing the summed premultiplied colours by the summed alpha weights each
                    // neighbour by its opacity. With no painted neighbour the pixel stays black
                    // and clear.
                    if (weight > 1e-4f) r /= weight, g /= weight, b /= weight;
                    a = 0;
                }
                rgba[i] = byte(r), rgba[i + 1] = byte(g), rgba[i + 2] = byte(b), rgba[i + 3] = byte(a);
            }
        return rgba;
    }

private:
    struct Layer {
        Ink ink;
        bool cut;
        std::vector<float> coverage;
    };

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size + x; }

    // One pixel of smoothing at each edge. Blocks of pixels far enough from the edge are decided
    // whole: the distances here change by no more than about one unit per unit moved.
    template <typename ShapeOf>
    std::vector<float> Cover(const ShapeOf& shape) const {
        // Starts fully uncovered, so blocks skipped below need no writing.
        std::vector<float> coverage(static_cast<std::size_t>(_size) * _size, 0.f);
        constexpr int block = 8;
        for (int by = 0; by < _size; by += block)
            for (int bx = 0; bx < _size; bx += block) {
                int ex = std::min(bx + block, _size), ey = std::min(by + block, _size);
                // Shapes work in design units, so the pixel position is divided by the scale and
                // the distance multiplied back into pixels.
                float centre = shape((bx + ex) / 2.f / _scale, (by + ey) / 2.f / _scale) * _scale;
                // Half the block's diagonal with a margin of one half, plus a pixel for the
                // smoothed edge: a full 8 by 8 block gives 1.5 * 5.66 + 1, about 9.5 pixels. A new
                // shape whose distance changes faster than about 1.5 per unit could lose whole
                // blocks or have them wrongly filled.
                float reach = 1.5f * Length((ex - bx) / 2.f, (ey - by) / 2.f) + 1;
                if (centre > reach) continue;
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x) {
                        float d = centre < -reach ? -1 : shape((x + 0.5f) / _scale, (y + 0.5f) / _scale) * _scale;
                        // A pixel centre right on the edge gets 0.5, one a quarter pixel outside
                        // 0.25, and from half a pixel outward nothing. The -1 used for inner
                        // blocks clamps to full coverage.
                        coverage[Index(x, y)] = std::clamp(0.5f - d, 0.f, 1.f);
                    }
            }
        return coverage;
    }

    int _size;
    float _scale;
    std::vector<Layer> _layers;
};

void NameTag(Drawing& c) {
    std::vector<Vector2> tail{{28, 88}, {56, 88}, {20, 118}};
    // The minimum of two distances is their union, so the label and its tail form one layer with
    // no seam between them.
    c.Fill([tail](float x, float y) { return std::min(Box(x, y, 8, 20, 120, 98, 22), Polygon(x, y, tail)); }, Ink::Main);
    // Bold letters, so they still read when the symbol stands in a small subtitle.
    c.Cut([](float x, float y) {
        float capital = std::min(Stroke(x, y, {{25, 84}, {42, 34}, {59, 84}}, 6.5f), Segment(x, y, {33, 68}, {51, 68}) - 5.5f);
        // Taking the absolute distance to a circle turns it into a ring: radius 11.5 and half
        // width 6.5 leave a hole of radius 5.
        float small = std::min(std::abs(Circle(x, y, 82, 69, 11.5f)) - 6.5f, Segment(x, y, {94, 53}, {94, 84}) - 6.5f);
        return std::min(capital, small);
    });
}

void FoldedMap(Drawing& c) {
    // Three panels folded like a leaflet: the middle one turns away from the light.
    const float xs[] = {12, 45, 83, 116};
    // Alternating heights make the zigzag of the folds. Neighbouring panels share their corner
    // points, so their edges meet exactly.
    const float tops[] = {26, 16, 26, 16};
    for (int i = 0; i < 3; ++i) {
        std::vector<Vector2> panel{{xs[i], tops[i]}, {xs[i + 1], tops[i + 1]}, {xs[i + 1], tops[i + 1] + 86}, {xs[i], tops[i] + 86}};
        c.Fill([panel](float x, float y) { return Polygon(x, y, panel); }, i == 1 ? Ink::Shade : Ink::Main);
    }
    c.Fill([](float x, float y) { return Stroke(x, y, {{22, 84}, {40, 64}, {60, 76}, {78, 52}, {104, 58}}, 3.5f); }, Ink::Light);
    c.Fill([](float x, float y) { return Circle(x, y, 104, 58, 7); }, Ink::Light);
}

void FlagOnPole(Drawing& c) {
    c.Fill([](float x, float y) { return std::min(Box(x, y, 21, 16, 29, 118, 4), Circle(x, y, 25, 13, 7)); }, Ink::Shade);
    auto cloth = [](float x, float y, float from, float to) {
        // One full wave over the 83 units of the cloth's width: the top edge is at 22 by the pole
        // and dips to 27 a quarter of the way along.
        float top = 22 + 5 * std::sin((x - 29) / 83 * 2 * std::numbers::pi_v<float>);
        return std::max({29 - x, x - 112, top + from - y, y - (top + to)});
    };
    c.Fill([cloth](float x, float y) { return cloth(x, y, 0, 52); }, Ink::Main);
    // The stripe follows the same wave because it is cut from the same cloth function, and it
    // starts 2 units in from the pole's side.
    c.Fill([cloth](float x, float y) { return std::max(cloth(x, y, 19, 33), 31 - x); }, Ink::Light);
}

void Capitol(Drawing& c) {
    c.Fill([](float x, float y) {
        float d = std::min({Box(x, y, 10, 104, 118, 116, 2), Box(x, y, 18, 95, 110, 105, 1), Box(x, y, 15, 54, 113, 64, 2),
                            Box(x, y, 37, 45, 91, 56, 1)});
        // The columns run from 62 to 97, overlapping the beam above and the step below by 2 units,
        // so no gap shows at small sizes.
        for (float cx : {29.f, 46.5f, 64.f, 81.5f, 99.f}) d = std::min(d, Box(x, y, cx - 4.5f, 62, cx + 4.5f, 97));
        return d;
    }, Ink::Main);
    c.Fill([](float x, float y) {
        // The maximum of two distances is their intersection: only the part of the circle above y
        // 47 remains, a half dome.
        return std::min({std::max(Circle(x, y, 64, 47, 25), y - 47), Box(x, y, 59.5f, 14, 68.5f, 25, 1), Circle(x, y, 64, 11, 4.5f)});
    }, Ink::Detail);
}

void Skyline(Drawing& c) {
    struct Building {
        float left, top, right;
        bool front;
    };
    static constexpr Building buildings[] = {
        {10, 60, 33, false}, {33, 32, 57, true}, {57, 50, 78, false}, {78, 20, 102, true}, {102, 70, 119, false}};
    for (const Building& b : buildings)
        c.Fill([b](float x, float y) { return Box(x, y, b.left, b.top, b.right, 116, 1.5f); }, b.front ? Ink::Main : Ink::Shade);
    c.Fill([](float x, float y) { return Segment(x, y, {90, 7}, {90, 20}) - 2.5f; }, Ink::Main);
    c.Fill([](float x, float y) {
        float d = 1e9f;
        for (const Building& b : buildings) {
            if (!b.front) continue;
            // Rows repeat every 13 units as long as a window ends above 110, clear of the ground
            // line at 116. The building with its top at 32 gets five rows, from 40 to 92.
            for (float wy = b.top + 8; wy + 7 < 110; wy += 13)
                for (float wx : {b.left + 5, b.left + 14})
                    d = std::min(d, Box(x, y, wx, wy, wx + 5, wy + 7));
        }
        return d;
    }, Ink::Detail);
}

// A straight top, straight sides and two arcs that meet in a point, each arc leaving its side
// without a kink.
float ShieldOutline(float x, float y, float inset) {
    constexpr float left = 18, right = 110, top = 14, waist = 58, pointY = 118;
    constexpr float half = (right - left) / 2, drop = pointY - waist;
    // The radius for which an arc starts upright at the waist and still passes through the point:
    // (46 * 46 + 60 * 60) / 92, about 62.1. Its centre lies level with the waist, which is what
    // avoids the kink.
    constexpr float r = (half * half + drop * drop) / (2 * half);
    // Reaches one unit below the waist to overlap the lower part, so smoothing leaves no line
    // between the two.
    float upper = Box(x, y, left + inset, top + inset, right - inset, waist + 1);
    float lower = std::max({Circle(x, y, left + r, waist, r - inset), Circle(x, y, right - r, waist, r - inset), waist - y});
    return std::min(upper, lower);
}

void Shield(Drawing& c) {
    c.Fill([](float x, float y) { return ShieldOutline(x, y, 0); }, Ink::Detail);
    // Drawn over the full outline and 7 units smaller on every side, which leaves the first layer
    // visible as an even rim.
    c.Fill([](float x, float y) { return ShieldOutline(x, y, 7); }, Ink::Main);
    // A band from the upper left corner down to the right: a charge of no particular arms.
    c.Fill([](float x, float y) {
        // 0.6 and 0.8 form a unit vector, so this is a true distance to a line through the corner
        // at 18, 14, and the band is 18 units wide. The maximum below clips it to the inner field,
        // off the rim.
        float band = std::abs((x - 18) * 0.6f - (y - 14) * 0.8f) - 9;
        return std::max(ShieldOutline(x, y, 7), band);
    }, Ink::Detail);
}

void Bird(Drawing& c) {
    // The legs come before the body, which then covers their upper ends.
    c.Fill([](float x, float y) { return std::min(Segment(x, y, {22, 114}, {106, 114}) - 3.5f, Stroke(x, y, {{60, 92}, {57, 113}}, 2.5f)); },
           Ink::Wood);
    c.Fill([](float x, float y) { return Stroke(x, y, {{70, 92}, {72, 113}}, 2.5f); }, Ink::Wood);
    std::vector<Vector2> tail{{34, 78}, {6, 100}, {14, 110}, {46, 92}};
    c.Fill([tail](float x, float y) {
        Vector2 q = Turned(x, y, 60, 72, 25);
        return std::min({Ellipse(q.x, q.y, 60, 72, 36, 25), Circle(x, y, 88, 44, 17), Polygon(x, y, tail)});
    }, Ink::Main);
    std::vector<Vector2> beak{{101, 37}, {120, 46}, {101, 53}};
    c.Fill([beak](float x, float y) { return Polygon(x, y, beak); }, Ink::Detail);
    c.Fill([](float x, float y) {
        // Turned by the same angle as the body but about the wing's own centre, so the wing lies
        // parallel to it.
        Vector2 q = Turned(x, y, 54, 72, 25);
        return Ellipse(q.x, q.y, 54, 72, 25, 14);
    }, Ink::Shade);
    // The eye is a real hole showing whatever is behind the symbol. It has to follow the body,
    // since a cut affects only earlier layers.
    c.Cut([](float x, float y) { return Circle(x, y, 92, 40, 3.5f); });
}

void Flower(Drawing& c) {
    c.Fill([](float x, float y) {
        // The opposite angles raise the outer end of each leaf, away from the stem.
        Vector2 right = Turned(x, y, 80, 94, 35), left = Turned(x, y, 48, 100, -35);
        return std::min({Segment(x, y, {64, 60}, {64, 118}) - 3.5f, Ellipse(right.x, right.y, 80, 94, 15, 6.5f),
                         Ellipse(left.x, left.y, 48, 100, 15, 6.5f)});
    }, Ink::Shade);
    c.Fill([](float x, float y) {
        float d = 1e9f;
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, the first straight up with its centre at 64, 26. They
            // stop 5 units short of the middle, and the heart of radius 11 drawn afterwards closes
            // that gap.
            float a = (-90 + 72 * k) * std::numbers::pi_v<float> / 180;
            d = std::min(d, Circle(x, y, 64 + 20 * std::cos(a), 46 + 20 * std::sin(a), 15));
        }
        return d;
    }, Ink::Main);
    c.Fill([](float x, float y) { return Circle(x, y, 64, 46, 11); }, Ink::Detail);
}

void LetterBadge(Drawing& c) {
    c.Fill([](float x, float y) { return Box(x, y, 8, 28, 120, 100, 16); }, Ink::Main);
    c.Cut([](float x, float y) {
        float a = std::min(Stroke(x, y, {{23, 88}, {40, 40}, {57, 88}}, 5), Segment(x, y, {30, 72}, {50, 72}) - 4.5f);
        // The stroke gives the stem with the top and bottom bars, and the arcs join them: the
        // upper one spans y 40 to 63, the lower one 63 to 88, both meeting the middle bar at 63.
        float b = std::min({Stroke(x, y, {{90, 40}, {72, 40}, {72, 88}, {93, 88}}, 5), Segment(x, y, {72, 63}, {91, 63}) - 5,
                            RightArc(x, y, 90, 51.5f, 11.5f, 5), RightArc(x, y, 93, 75.5f, 12.5f, 5)});
        return std::min(a, b);
    });
}

void Die(Drawing& c) {
    c.Fill([](float x, float y) {
        Vector2 q = Turned(x, y, 64, 64, 12);
        return Box(q.x, q.y, 22, 22, 106, 106, 16);
    }, Ink::Main);
    c.Cut([](float x, float y) {
        // Must be the same turn as for the body, or the pips would sit askew on the face.
        Vector2 q = Turned(x, y, 64, 64, 12);
        float d = Circle(q.x, q.y, 64, 64, 8);
        for (float dx : {-21.f, 21.f})
            for (float dy : {-21.f, 21.f}) d = std::min(d, Circle(q.x, q.y, 64 + dx, 64 + dy, 8));
        return d;
    });
}

void MapPin(Drawing& c) {
    // The sides leave the head where they touch it, so the pin is one smooth outline.
    constexpr float cx = 64, cy = 46, r = 32, tipY = 118;
    // A tangent meets the radius at a right angle, so the angle between the downward line and the
    // touching point has cosine r / reach = 32 / 72, about 63.6 degrees. The sides then touch the
    // head about 28.7 units either side of the centre, at y 60.2.
    float reach = tipY - cy, angle = std::acos(r / reach);
    float tx = r * std::sin(angle), ty = cy + r * std::cos(angle);
    std::vector<Vector2> point{{cx, tipY}, {cx + tx, ty}, {cx - tx, ty}};
    c.Fill([point](float x, float y) { return std::min(Circle(x, y, cx, cy, r), Polygon(x, y, point)); }, Ink::Main);
    c.Cut([](float x, float y) { return Circle(x, y, cx, cy, 12.5f); });
}

struct SymbolDesign {
    const char* topic;
    void (*draw)(Drawing&);
    Palette colours;  // main, shade, light, detail, wood
};

constexpr Color White{1, 1, 1};

// The topic text must equal the topic's id exactly, including case. A topic without an entry here
// gets no symbol.
const SymbolDesign designs[] = {
    {"name", NameTag, {Color{0.26f, 0.55f, 0.9f}, Color{0.18f, 0.42f, 0.75f}, White, White, White}},
    {"mapImg", FoldedMap, {Color{0.4f, 0.74f, 0.43f}, Color{0.29f, 0.6f, 0.34f}, White, White, White}},
    {"flagImg", FlagOnPole, {Color{0.92f, 0.3f, 0.28f}, Color{0.47f, 0.42f, 0.38f}, White, White, White}},
    {"capitalName", Capitol, {Color{0.84f, 0.6f, 0.33f}, Color{0.84f, 0.6f, 0.33f}, White, Color{0.97f, 0.77f, 0.2f}, White}},
    {"largestCityName", Skyline, {Color{0.38f, 0.45f, 0.82f}, Color{0.27f, 0.32f, 0.63f}, White, Color{1, 0.87f, 0.42f}, White}},
    {"shieldImg", Shield, {Color{0.2f, 0.44f, 0.78f}, Color{0.2f, 0.44f, 0.78f}, White, Color{0.98f, 0.77f, 0.22f}, White}},
    {"birdImg", Bird,
     {Color{0.24f, 0.6f, 0.88f}, Color{0.15f, 0.42f, 0.7f}, White, Color{0.98f, 0.62f, 0.16f}, Color{0.55f, 0.4f, 0.28f}}},
    {"flowerImg", Flower, {Color{0.95f, 0.42f, 0.62f}, Color{0.34f, 0.68f, 0.34f}, White, Color{1, 0.8f, 0.2f}, White}},
    {"twoLetterCode", LetterBadge, {Color{0.13f, 0.62f, 0.62f}, Color{0.13f, 0.62f, 0.62f}, White, White, White}},
    {"Random", Die, {Color{0.94f, 0.4f, 0.3f}, Color{0.94f, 0.4f, 0.3f}, White, White, White}},
    {"mapLocation", MapPin, {Color{0.92f, 0.28f, 0.26f}, Color{0.92f, 0.28f, 0.26f}, White, White, White}},
};

// The result points into the static table, so it stays valid for the whole run and can be captured
// by the paint function.
const SymbolDesign* DesignOf(const std::string& topicName) {
    for (const SymbolDesign& design : designs)
        if (topicName == design.topic) return &design;
    return nullptr;
}

std::string SpriteName(const SymbolDesign& design, bool colorized) {
    return std::string("Symbol_") + design.topic + (colorized ? "_colorized" : "_grey");
}

}  // namespace

// Returns null for a topic without a design. Sizes below 1 are painted as a single pixel.
std::shared_ptr<engine::Sprite> TopicSprites::Symbol(const std::string& topicName, bool colorized, int size) {
    const SymbolDesign* design = DesignOf(topicName);
    if (!design) return nullptr;
    int side = std::max(1, size);
    // The key names all that the picture depends on: topic, colour choice and size. A new input to
    // the painting must join it, or different pictures would share a key.
    return PaintedPictures::Cached(PaintedPictures::Key("TopicSprites::Symbol", topicName, static_cast<int>(colorized), size), side, side,
                                   SpriteName(*design, colorized), [design, colorized, side] {
        Drawing drawing(side);
        design->draw(drawing);
        return drawing.Paint(colorized ? design->colours : Grey);
    });
}

// Fills in only what a topic lacks: a sprite or asset name already set is kept, so calling again
// with another size does not replace symbols attached earlier. Topics without a design are left
// untouched.
void TopicSprites::AttachTo(TopicController& topics, int size) {
    for (Topic* topic : topics.GetObject().GetComponents<Topic>()) {
        const SymbolDesign* design = DesignOf(topic->Id());
        if (!design) continue;
        if (!topic->_greySprite) topic->_greySprite = Symbol(topic->Id(), false, size);
        if (!topic->_colorizedSprite) topic->_colorizedSprite = Symbol(topic->Id(), true, size);
        if (topic->_greySpriteAsset.empty()) topic->_greySpriteAsset = GreySetName;
        if (topic->_colorizedSpriteAsset.empty()) topic->_colorizedSpriteAsset = ColorizedSetName;
    }
}
