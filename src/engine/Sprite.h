// A picture the game shows: a PNG file (or PNG bytes) with a name. A sprite of a file does not
// open it until its size or pixels are asked for, so that an edition of hundreds of pictures loads
// without touching them; pixels are decoded on first use and kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Sprite {
public:
    // Never opens the file: a missing or broken one shows as a size of 0 and no pixels once asked
    // for, and IsReadable says which. Null only for an empty path. The path is kept as a string,
    // as an edition makes hundreds of these at start.
    static std::shared_ptr<Sprite> FromFile(std::string file, std::string name = {});
    static std::shared_ptr<Sprite> FromPngBytes(std::vector<std::uint8_t> bytes, std::string name);
    // A sprite of plain pixels (RGBA, 8 bits each, rows top to bottom).
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string name);
    // A picture of a known size that code paints on first use (width × height RGBA pixels, rows
    // top to bottom). Like a file's, its pixels can be made again, so a renderer frees them once
    // it holds them as a texture; the painter runs on the main thread.
    using Painter = std::function<std::vector<std::uint8_t>()>;
    static std::shared_ptr<Sprite> FromPainter(int width, int height, std::string name, Painter paint);

    // Larger pictures are refused: no texture takes them, and decoding one could take gigabytes.
    static constexpr std::uint32_t MaxSide = 16384;
    // The size a PNG file's header claims, whatever it is; false when the file is no PNG.
    static bool ReadPngHeader(const std::string& file, std::uint32_t& width, std::uint32_t& height);

    const std::string& Name() const { return _name; }
    // The size reads the file's header on the first call (main thread only); 0 when unreadable.
    int Width() const;
    int Height() const;
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    std::filesystem::path File() const { return _file; }
    // False when the file is missing or its header is not a PNG's; reads the header if not yet read.
    bool IsReadable() const;

    // RGBA pixels, rows top to bottom; decoded on the first call. Empty if decoding failed.
    const std::vector<std::uint8_t>& Pixels() const;
    bool IsDecoded() const { return _decoded; }
    // Whether the pixels can be decoded again from the file or bytes they came from.
    bool CanDecodeAgain() const { return !_file.empty() || !_pngBytes.empty() || _painter; }
    // Frees the decoded pixels of a picture that can decode them again, once a renderer holds them
    // as a texture: the next Pixels or AlphaAt decodes again. The version stays, so no renderer
    // uploads again. Pictures made of pixels keep theirs.
    void ReleasePixels() const;
    // Alpha 0..1 at a point given in 0..1 of the picture (u to the right, v upwards).
    float AlphaAt(float u, float v) const;

    // Changes whenever the pixels change, so renderers know when to upload again.
    std::uint64_t Version() const { return _version; }
    // Unique for the run; renderers key their textures by it.
    std::uint64_t Id() const { return _id; }

    // Pixels to change in place (glyph atlases, composed pictures); call MarkChanged afterwards.
    std::vector<std::uint8_t>& EditPixels();
    void MarkChanged();
    // New pixels of another size for a picture made of pixels (a growing atlas): the same sprite,
    // so meshes that point at it stay valid; renderers make its texture anew.
    void Resize(int width, int height, std::vector<std::uint8_t> rgba);
    // Marks only rows first..last (inclusive) as changed, so renderers upload just those.
    void MarkChanged(int firstRow, int lastRow);
    // The rows changed after a version; false when everything must be uploaded again.
    bool ChangedRowsSince(std::uint64_t version, int& firstRow, int& lastRow) const;

    // Ids of sprites freed since the last call; renderers release their textures.
    static std::vector<std::uint64_t> TakeReleased();

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

private:
    Sprite();
    std::uint64_t _id;
    std::string _name;
    std::string _file;
    std::vector<std::uint8_t> _pngBytes;
    Painter _painter;
    void ReadSize() const;
    mutable bool _sizeRead = true;
    mutable int _width = 0, _height = 0;
    mutable std::vector<std::uint8_t> _pixels;
    mutable bool _decoded = false;
    std::uint64_t _version = 1;
    struct RowChange {
        std::uint64_t version;
        int first, last;
    };
    std::vector<RowChange> _rowChanges;  // the latest partial changes, oldest first
    std::uint64_t _fullChangeVersion = 1;
};

// Reads the width and height from a PNG header without decoding; false if it is not a PNG.
bool ReadPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height);

}  // namespace engine
