#include "engine/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/Sprite.h"
#include "engine/render/RenderTexture.h"

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Union(const PixelRect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void DisplayList::Clear(int w, int h) {
    items.clear();
    width = w;
    height = h;
}

namespace {

// 64-bit FNV-1a over whole words: fast enough for every vertex of a frame, and a collision
// between a mesh and its changed self is out of reach in practice.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::uint64_t word) {
        value ^= word;
        value *= 1099511628211ull;
        value ^= value >> 29;
    }
    void Add(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
};

std::uint32_t ColorBytes(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(math::Clamp01(v) * 255.f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

}  // namespace

Vector2 RecordingRenderer::PixelSize() const {
    return {static_cast<float>(_list.width), static_cast<float>(_list.height)};
}

void RecordingRenderer::DrawMesh(const Mesh& mesh) {
    if (mesh.Empty()) return;
    DisplayItem item;
    item.unitScale = UnitScale();
    item.viewOffset = ViewOffset();
    PixelRect screen{0, 0, _list.width, _list.height};
    Hasher h;
    if (HasClip()) {
        // The same rounding as the screen's renderer uses for its clip rectangle.
        Rect c = CurrentClip();
        Vector2 bottomLeft = ToPixels(c.Min()), topRight = ToPixels(c.Max());
        int x0 = static_cast<int>(std::lround(bottomLeft.x)), x1 = static_cast<int>(std::lround(topRight.x));
        int y0 = static_cast<int>(std::lround(topRight.y)), y1 = static_cast<int>(std::lround(bottomLeft.y));
        item.clipped = true;
        item.clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (item.clip.Empty()) return;  // draws nothing
        h.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x0)) << 32 | static_cast<std::uint32_t>(y0));
        h.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.clip.w)) << 32 | static_cast<std::uint32_t>(item.clip.h));
    }
    if (mesh.texture.sprite) {
        h.Add(mesh.texture.sprite->Id() * 2);
        h.Add(mesh.texture.sprite->Version());
    } else if (mesh.texture.renderTexture) {
        h.Add(mesh.texture.renderTexture->Id() * 2 + 1);
        h.Add(mesh.texture.renderTexture->Version());
    }
    float scale = item.unitScale, height = static_cast<float>(_list.height);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vertex& v : mesh.vertices) {
        float x = (v.position.x + item.viewOffset.x) * scale;
        float y = height - (v.position.y + item.viewOffset.y) * scale;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        h.Add(x);
        h.Add(y);
        h.Add(static_cast<std::uint64_t>(ColorBytes(v.color)));
        h.Add(v.uv.x);
        h.Add(v.uv.y);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 2) {
        std::uint64_t a = static_cast<std::uint32_t>(mesh.indices[i]);
        std::uint64_t b = i + 1 < mesh.indices.size() ? static_cast<std::uint32_t>(mesh.indices[i + 1]) : 0xffffffffu;
        h.Add(a << 32 | b);
    }
    if (!(std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY))) {
        item.bounds = screen;
    } else {
        // A pixel is filled when its centre is inside a triangle; one pixel more on each side is safe.
        float lowX = std::max(-1.f, std::floor(minX) - 1), lowY = std::max(-1.f, std::floor(minY) - 1);
        float highX = std::min(static_cast<float>(_list.width) + 1, std::ceil(maxX) + 1);
        float highY = std::min(height + 1, std::ceil(maxY) + 1);
        item.bounds = highX > lowX && highY > lowY
                          ? PixelRect{static_cast<int>(lowX), static_cast<int>(lowY), static_cast<int>(highX - lowX),
                                      static_cast<int>(highY - lowY)}
                          : PixelRect{};
    }
    item.bounds = item.bounds.Intersect(screen);
    if (item.clipped) item.bounds = item.bounds.Intersect(item.clip);
    if (item.bounds.Empty()) return;  // off the screen or clipped away: it cannot show
    item.hash = h.value;
    item.mesh = mesh;
    _list.items.push_back(std::move(item));
}

namespace {

void MergeInto(std::vector<PixelRect>& rects, PixelRect r) {
    if (r.Empty()) return;
    // Whatever overlaps the new rectangle joins it, until nothing does.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i].Overlaps(r)) {
                r = r.Union(rects[i]);
                rects.erase(rects.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
    }
    rects.push_back(r);
}

}  // namespace

std::vector<PixelRect> DisplayList::ChangedSince(const DisplayList& previous, std::size_t maxRects) const {
    PixelRect screen{0, 0, width, height};
    if (previous.width != width || previous.height != height) return {screen};
    const std::vector<DisplayItem>& a = previous.items;
    const std::vector<DisplayItem>& b = items;
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix].hash == b[prefix].hash) ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix].hash == b[b.size() - 1 - suffix].hash)
        ++suffix;
    std::size_t aEnd = a.size() - suffix, bEnd = b.size() - suffix;
    if (prefix == aEnd && prefix == bEnd) return {};

    // Between the common ends, items are matched greedily in order; a matched pair has the same
    // hash, so covers the same pixels the same way, and keeps its order against every other pair.
    std::vector<bool> aMatched(aEnd - prefix, false);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> positions;
    for (std::size_t i = prefix; i < aEnd; ++i) positions[a[i].hash].push_back(i);
    std::unordered_map<std::uint64_t, std::size_t> next;  // first position not yet passed, per hash
    std::vector<PixelRect> rects;
    auto addChanged = [&](const PixelRect& r) { MergeInto(rects, r); };
    std::size_t lastA = prefix;  // items of a before this are matched or passed
    for (std::size_t j = prefix; j < bEnd; ++j) {
        auto found = positions.find(b[j].hash);
        bool matched = false;
        if (found != positions.end()) {
            std::vector<std::size_t>& list = found->second;
            std::size_t& k = next[b[j].hash];
            while (k < list.size() && list[k] < lastA) ++k;
            if (k < list.size()) {
                std::size_t i = list[k++];
                aMatched[i - prefix] = true;
                lastA = i + 1;
                matched = true;
            }
        }
        if (!matched) addChanged(b[j].bounds);
    }
    for (std::size_t i = prefix; i < aEnd; ++i)
        if (!aMatched[i - prefix]) addChanged(a[i].bounds);

    while (rects.size() > maxRects) {
        // Join the two whose union adds the least area.
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                long long growth = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        PixelRect joined = rects[bi].Union(rects[bj]);
        rects.erase(rects.begin() + static_cast<long>(bj));
        rects.erase(rects.begin() + static_cast<long>(bi));
        MergeInto(rects, joined);
    }
    long long total = 0;
    for (const PixelRect& r : rects) total += r.Area();
    // Most of the screen: one pass over all of it is cheaper than several over parts.
    if (total * 10 > screen.Area() * 6) return {screen};
    return rects;
}

}  // namespace engine
