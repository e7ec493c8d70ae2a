#include "engine/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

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

std::vector<std::uint8_t>& Sprite::EditPixels() {
    Pixels();
    return _pixels;
}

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

void Sprite::MarkChanged(int firstRow, int lastRow) {
    ++_version;
    constexpr std::size_t Kept = 256;
    if (_rowChanges.size() == Kept) _rowChanges.erase(_rowChanges.begin());
    _rowChanges.push_back({_version, std::max(0, firstRow), std::min(Height() - 1, lastRow)});
}

bool Sprite::ChangedRowsSince(std::uint64_t version, int& firstRow, int& lastRow) const {
    if (version < _fullChangeVersion || _rowChanges.empty() || _rowChanges.front().version > version + 1) return false;
    firstRow = Height();
    lastRow = -1;
    for (const RowChange& c : _rowChanges)
        if (c.version > version) {
            firstRow = std::min(firstRow, c.first);
            lastRow = std::max(lastRow, c.last);
        }
    return lastRow >= firstRow;
}

bool ReadPngHeaderSize(const std::uint8_t* data, std::size_t size, std::uint32_t& width, std::uint32_t& height) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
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
    SDL_RWops* rw = nullptr;
    std::vector<std::uint8_t> fileBytes;
    if (!_pngBytes.empty()) {
        rw = SDL_RWFromConstMem(_pngBytes.data(), static_cast<int>(_pngBytes.size()));
    } else {
        rw = SDL_RWFromFile(_file.c_str(), "rb");
    }
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        Log::Error("Could not decode picture " + _name + ": " + SDL_GetError());
        return _pixels;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return _pixels;
    if (rgba->w != _width || rgba->h != _height) {
        // The file was replaced after its header was read; the pixels decide, or renderers would
        // read past them.
        Log::Error("Picture " + _name + " changed its size while loading");
        _width = rgba->w;
        _height = rgba->h;
    }
    _pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(_pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return _pixels;
}

void Sprite::ReleasePixels() const {
    if (!CanDecodeAgain() || !_decoded || _pixels.empty()) return;
    std::vector<std::uint8_t>().swap(_pixels);
    _decoded = false;
}

float Sprite::AlphaAt(float u, float v) const {
    const auto& px = Pixels();
    if (px.empty()) return 1;
    int x = static_cast<int>(math::Clamp01(u) * (_width - 1) + 0.5f);
    int y = static_cast<int>((1 - math::Clamp01(v)) * (_height - 1) + 0.5f);
    return px[(static_cast<std::size_t>(y) * _width + x) * 4 + 3] / 255.f;
}

}  // namespace engine
