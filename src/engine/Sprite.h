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
#include "engine/PictureDecoding.h"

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
    bool CanDecodeAgain() const { return IsPng() || _painter; }
    // Whether the pixels come from a PNG file or PNG bytes, so a worker can decode them.
    bool IsPng() const { return !_file.empty() || !_pngBytes.empty(); }
    // Frees the decoded pixels (whole or halved) of a picture that can decode them again, once a
    // renderer holds them as a texture: the next Pixels or AlphaAt decodes again. The version
    // stays, so no renderer uploads again. Pictures made of pixels keep theirs.
    void ReleasePixels() const;

    // The picture halved `level` times (0: whole), for a texture of the size it is shown at. Taken
    // from a decode ahead (waiting for it if it is still running), from the pixels at hand, or
    // decoded now; a halved picture is decoded without the whole one. Valid until the next call
    // on this sprite that changes its pixels. Pictures made of pixels come whole only.
    struct View {
        const std::uint8_t* rgba = nullptr;
        int width = 0, height = 0;
    };
    View PixelsAtLevel(int level) const;
    // Whether PixelsAtLevel(level) has its pixels at hand, without decoding or waiting.
    bool ReadyAtLevel(int level) const;
    // Starts decoding the picture halved `level` times on a worker thread, for a screen about to
    // show it; PixelsAtLevel takes the result. Nothing for pictures that are not from a PNG, or
    // whose pixels at that level are at hand or on their way.
    void DecodeAhead(int level) const;
    bool DecodingAhead() const { return _job != nullptr; }
    // A renderer holds the picture as a texture halved that many times: a decode ahead at that
    // level or a coarser one is not needed.
    void NoteUploaded(int level) const { _uploadedLevel = level; }
    // Alpha 0..1 at a point given in 0..1 of the picture (u to the right, v upwards).
    float AlphaAt(float u, float v) const;

    // Changes whenever the pixels change, so renderers know when to upload again.
    std::uint64_t Version() const { return _version; }
    // Unique for the run; renderers key their textures by it.
    std::uint64_t Id() const { return _id; }

    // Pixels to change in place (glyph atlases, composed pictures); call MarkChanged afterwards.
    std::vector<std::uint8_t>& EditPixels();
    void MarkChanged();
    // A decode ahead brought a sharper copy than renderers hold: they upload again, and whatever
    // shows the picture is drawn again.
    void MarkSharper() const { ++_version; }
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
    // Takes the decode ahead's result when it is done (or waits for it).
    void TakeDecodeAhead(bool wait) const;
    mutable std::shared_ptr<picture::DecodeJob> _job;
    mutable picture::Pixels _halved;
    mutable int _uploadedLevel = -1;  // level 1 or more; the whole picture is _pixels
    mutable std::uint64_t _version = 1;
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
