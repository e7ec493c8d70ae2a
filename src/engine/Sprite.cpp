/*
 * Makes a picture's pixels on demand and drops them when a PNG or painter can supply them again.
 * Two caches hold the results: _pixels the whole picture, _halved one smaller copy. A worker's
 * decode stays in _job until TakeDecodeAhead moves its result into one of them, so const readers
 * change mutable state. Versions and row spans tell renderers what to upload, and ids of destroyed
 * sprites queue up until TakeReleased collects them.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace {
std::uint64_t nextSpriteId = 1;
std::vector<std::uint64_t>& ReleasedSprites() {
    static std::vector<std::uint64_t> released;
    return released;
}
}  // namespace

Sprite::Sprite() : _id(nextSpriteId++) {}

Sprite::~Sprite() { ReleasedSprites().push_back(_id); }

std::vector<std::uint64_t> Sprite::TakeReleased() {
    std::vector<std::uint64_t> released;
    released.swap(ReleasedSprites());
    return released;
}

// Decoding comes first because it sets _decoded: later Pixels calls then return the edited buffer
// instead of decoding over it.
std::vector<std::uint8_t>& Sprite::EditPixels() {
    Pixels();
    return _pixels;
}

// Does nothing for a picture with a PNG or painter, whose next decode would bring back the old
// content, or when the buffer is not exactly 4 bytes per pixel: 2 × 3 needs 24.
void Sprite::Resize(int width, int height, std::vector<std::uint8_t> rgba) {
    if (CanDecodeAgain() || width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    _decoded = true;
    MarkChanged();
}

void Sprite::MarkChanged() {
    ++_version;
    _fullChangeVersion = _version;
    _rowChanges.clear();
}

// Rows are clamped to the picture: with a height of 10, -2..12 is kept as 0..9.
void Sprite::MarkChanged(int firstRow, int lastRow) {
    ++_version;
    constexpr std::size_t Kept = 256;
    if (_rowChanges.size() == Kept) _rowChanges.erase(_rowChanges.begin());
    _rowChanges.push_back({_version, std::max(0, firstRow), std::min(Height() - 1, lastRow)});
}

bool Sprite::ChangedRowsSince(std::uint64_t version, int& firstRow, int& lastRow) const {
    // A front entry more than one version ahead means spans were dropped. After 257 partial
    // changes from version 1, the list holds versions 3 to 258: a renderer at 2 can still be
    // served, one at 1 must upload everything.
    if (version < _fullChangeVersion || _rowChanges.empty() || _rowChanges.front().version > version + 1) return false;
    firstRow = Height();
    lastRow = -1;
    for (const RowChange& c : _rowChanges)
        if (c.version > version) {
            firstRow = std::min(firstRow, c.first);
            lastRow = std::max(lastRow, c.last);
        }
    // Separate spans merge, so 2..3 and 8..9 give 2..9. With nothing newer, lastRow is still -1
    // and the answer is false.
    return lastRow >= firstRow;
}

bool ReadPngHeaderSize(const std::uint8_t* data, std::size_t size, std::uint32_t& width, std::uint32_t& height) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The 24 bytes are the signature (8), then the IHDR chunk's length, type, width and height (4
    // each). The size is tested first so that memcmp never reads past a short buffer.
    if (size < 24 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const std::uint8_t* p) {
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    };
    width = be32(data + 16);
    height = be32(data + 20);
    return true;
}

bool ReadPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    std::uint32_t w = 0, h = 0;
    if (!ReadPngHeaderSize(data, size, w, h)) return false;
    // Compared while still unsigned: as an int, a claimed side of 0x80000000 would be negative and
    // pass the upper limit.
    if (w == 0 || h == 0 || w > Sprite::MaxSide || h > Sprite::MaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<Sprite> Sprite::FromFile(std::string file, std::string name) {
    if (file.empty()) return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_name = name.empty() ? std::filesystem::path(file).stem().string() : std::move(name);
    sprite->_file = std::move(file);
    // Sends the first Width or Height call to the file; the other factories know the size and
    // leave this true.
    sprite->_sizeRead = false;
    return sprite;
}

bool Sprite::ReadPngHeader(const std::string& file, std::uint32_t& width, std::uint32_t& height) {
    std::ifstream in(file, std::ios::binary);
    std::uint8_t header[24];
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return in && in.gcount() == sizeof header && ReadPngHeaderSize(header, sizeof header, width, height);
}

void Sprite::ReadSize() const {
    if (_sizeRead) return;
    // Set before the attempt, so a missing or broken file is tried once here and its size stays 0.
    _sizeRead = true;
    std::ifstream in(_file, std::ios::binary);
    std::uint8_t header[24];
    in.read(reinterpret_cast<char*>(header), sizeof header);
    int w = 0, h = 0;
    if (!in || in.gcount() != sizeof header || !ReadPngSize(header, sizeof header, w, h)) return;
    _width = w;
    _height = h;
}

int Sprite::Width() const {
    ReadSize();
    return _width;
}

int Sprite::Height() const {
    ReadSize();
    return _height;
}

bool Sprite::IsReadable() const { return Width() > 0; }

std::shared_ptr<Sprite> Sprite::FromPngBytes(std::vector<std::uint8_t> bytes, std::string name) {
    int w = 0, h = 0;
    if (!ReadPngSize(bytes.data(), bytes.size(), w, h)) return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_pngBytes = std::move(bytes);
    sprite->_name = std::move(name);
    sprite->_width = w;
    sprite->_height = h;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string name) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_name = std::move(name);
    sprite->_width = width;
    sprite->_height = height;
    sprite->_pixels = std::move(rgba);
    sprite->_decoded = true;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPainter(int width, int height, std::string name, Painter paint) {
    if (width <= 0 || height <= 0 || static_cast<std::uint32_t>(width) > MaxSide || static_cast<std::uint32_t>(height) > MaxSide ||
        !paint)
        return nullptr;
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_name = std::move(name);
    sprite->_width = width;
    sprite->_height = height;
    sprite->_painter = std::move(paint);
    return sprite;
}

const std::vector<std::uint8_t>& Sprite::Pixels() const {
    if (_decoded) return _pixels;
    // Only a level 0 job yields the whole picture. Waiting for it avoids decoding twice; if it
    // failed, _decoded is still false and the decode below runs.
    if (_job && _job->level == 0) {
        TakeDecodeAhead(true);
        if (_decoded) return _pixels;
    }
    // Set even if the steps below fail, so the empty result is remembered and the error is not
    // logged on every call.
    _decoded = true;
    if (_painter) {
        _pixels = _painter();
        if (_pixels.size() != static_cast<std::size_t>(_width) * _height * 4) {
            Log::Error("Picture " + _name + " was painted at the wrong size");
            _pixels.clear();
        }
        return _pixels;
    }
    if (!IsReadable()) {
        Log::Error("Could not read picture " + _name + ": " + _file + " is missing or not a PNG");
        return _pixels;
    }
    std::string error;
    picture::Pixels decoded = picture::Decode(_file, _pngBytes.empty() ? nullptr : &_pngBytes, 0, &error);
    if (decoded.Empty()) {
        Log::Error("Could not decode picture " + _name + ": " + error);
        return _pixels;
    }
    if (decoded.width != _width || decoded.height != _height) {
        // The file was replaced after its header was read; the pixels decide, or renderers would
        // read past them.
        Log::Error("Picture " + _name + " changed its size while loading");
        _width = decoded.width;
        _height = decoded.height;
    }
    _pixels = std::move(decoded.rgba);
    return _pixels;
}

void Sprite::ReleasePixels() const {
    if (!CanDecodeAgain()) return;
    picture::Pixels().rgba.swap(_halved.rgba);
    _halved = picture::Pixels{};
    // An empty buffer with _decoded set records a failure and is left so; otherwise the swap frees
    // the memory, which clear() would not.
    if (!_decoded || _pixels.empty()) return;
    std::vector<std::uint8_t>().swap(_pixels);
    _decoded = false;
}

void Sprite::DecodeAhead(int level) const {
    // Lower levels are sharper: a texture at level 1 already serves a request for 2, while a
    // request for 0 goes on and may replace a coarser job.
    if (!IsPng() || level < 0 || ReadyAtLevel(level) || (_uploadedLevel >= 0 && _uploadedLevel <= level)) return;
    if (_job && _job->level <= level) return;
    if (!IsReadable()) return;
    _job = std::make_shared<picture::DecodeJob>(_file, _pngBytes, level);
    picture::DecodeLater(_job);
}

void Sprite::TakeDecodeAhead(bool wait) const {
    if (!_job) return;
    if (!_job->Done() && !wait) return;
    // Emptying _job first means even a failed result is taken once; the local pointer keeps the
    // job alive while result refers into it.
    std::shared_ptr<picture::DecodeJob> job = std::move(_job);
    job->Wait();
    picture::Pixels& result = job->Result();
    if (result.Empty()) {
        Log::Error("Could not decode picture " + _name + ": " + job->Error());
        return;
    }
    // A file replaced since its header was read: its pixels are not this picture's.
    if (result.width != picture::HalvedSide(Width(), result.level) || result.height != picture::HalvedSide(Height(), result.level))
        return;
    if (result.level == 0) {
        // Pixels already at hand win, as they may have been edited in place.
        if (!_decoded) _pixels = std::move(result.rgba), _decoded = true;
    } else if (_halved.Empty() || result.level < _halved.level) {
        _halved = std::move(result);
    }
}

bool Sprite::ReadyAtLevel(int level) const {
    TakeDecodeAhead(false);
    if (_decoded && !_pixels.empty()) return true;
    return !_halved.Empty() && _halved.level <= level;
}

Sprite::View Sprite::PixelsAtLevel(int level) const {
    if (!CanDecodeAgain() || level <= 0) {
        const auto& whole = Pixels();
        return whole.empty() ? View{} : View{whole.data(), _width, _height};
    }
    // A job at this level or finer is waited for; a coarser one cannot serve and is collected only
    // if finished.
    if (_job && _job->level <= level) TakeDecodeAhead(true);
    TakeDecodeAhead(false);
    if (!_halved.Empty() && _halved.level <= level) {
        if (_halved.level < level) {
            int finer = _halved.level;
            // Halves only by the difference: from level 1 to 3, twice more. The finer copy is
            // replaced, and the level is set afterwards to count from the whole picture again.
            _halved = picture::Downscaled(_halved.rgba, _halved.width, _halved.height, level - finer);
            _halved.level = level;
        }
        return {_halved.rgba.data(), _halved.width, _halved.height};
    }
    if (_painter || (_decoded && !_pixels.empty())) {
        // Painted, or decoded whole already: halved from the whole picture.
        const auto& whole = Pixels();
        if (whole.empty()) return {};
        _halved = picture::Downscaled(whole, _width, _height, level);
    } else {
        if (!IsReadable()) return {};
        std::string error;
        picture::Pixels decoded = picture::Decode(_file, _pngBytes.empty() ? nullptr : &_pngBytes, level, &error);
        if (decoded.Empty()) {
            Log::Error("Could not decode picture " + _name + ": " + error);
            return {};
        }
        // Pixels adopts a changed size, but the whole size cannot be told from a halved result, so
        // this one is refused.
        if (decoded.width != picture::HalvedSide(_width, level) || decoded.height != picture::HalvedSide(_height, level)) {
            Log::Error("Picture " + _name + " changed its size while loading");
            return {};
        }
        _halved = std::move(decoded);
    }
    return {_halved.rgba.data(), _halved.width, _halved.height};
}

// Without pixels the picture counts as opaque. Adding 0.5 rounds to the nearest pixel, and v is
// flipped because row 0 is the top: in a 5 × 5 picture, u = 0.75 gives column 3 and v = 1 gives
// row 0.
float Sprite::AlphaAt(float u, float v) const {
    const auto& px = Pixels();
    if (px.empty()) return 1;
    int x = static_cast<int>(math::Clamp01(u) * (_width - 1) + 0.5f);
    int y = static_cast<int>((1 - math::Clamp01(v)) * (_height - 1) + 0.5f);
    return px[(static_cast<std::size_t>(y) * _width + x) * 4 + 3] / 255.f;
}

}  // namespace engine
