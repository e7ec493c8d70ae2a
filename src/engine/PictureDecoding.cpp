/*
 * Turns PNG data into RGBA pixels by two routes: libpng row by row where it is built in, and SDL's
 * image library for the whole picture otherwise or when the rows cannot be taken singly. Both
 * routes shrink through BlockRow, so the averaging is the same. Background work travels as a
 * shared DecodeJob through one queue, and the claim flag decides whether a worker or a waiting
 * thread decodes it. The result is published by setting the done flag under the job's mutex, after
 * the pixels and the error are written.
 */
#include "engine/PictureDecoding.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#ifdef GEOQUIZ_HAVE_LIBPNG
#include <png.h>
#endif

#include "engine/FramePacing.h"

namespace engine::picture {
namespace {

// Sums of one output row's blocks, row by row; Emit writes the row as Downscaled does.
class BlockRow {
public:
    // Keeps five sums per output pixel: red, green and blue weighted by alpha, then alpha, then
    // the number of pixels. A width of 10 at level 2 gives blocks of 4, 3 output pixels and 15
    // sums.
    BlockRow(int width, int level) : _block(1 << level), _width(HalvedSide(width, level)), _sums(static_cast<std::size_t>(_width) * 5) {}
    void Add(const std::uint8_t* row, int width) {
        for (int x = 0; x < width; ++x, row += 4) {
            // Integer division finds the output pixel, so a last block cut short needs no special
            // case. At level 3 a block has 64 pixels and a colour sum reaches at most 64 × 255 ×
            // 255 = 4161600, well within 32 bits.
            std::uint32_t* s = &_sums[static_cast<std::size_t>(x / _block) * 5];
            s[0] += row[0] * row[3], s[1] += row[1] * row[3], s[2] += row[2] * row[3], s[3] += row[3], s[4] += 1;
        }
    }
    // At least one row must have been added since the last call, or the pixel count used as
    // divisor would be 0.
    void Emit(std::uint8_t* out) {
        for (int x = 0; x < _width; ++x, out += 4) {
            std::uint32_t* s = &_sums[static_cast<std::size_t>(x) * 5];
            // Dividing by the alpha sum undoes the weighting. One opaque pixel of red 200 and one
            // clear pixel give 51000 / 255 = 200, so the clear one does not darken the colour. A
            // fully clear block has no alpha to divide by and becomes black.
            if (s[3] > 0) out[0] = static_cast<std::uint8_t>(s[0] / s[3]), out[1] = static_cast<std::uint8_t>(s[1] / s[3]), out[2] = static_cast<std::uint8_t>(s[2] / s[3]);
            else out[0] = out[1] = out[2] = 0;
            // Half the count is added so that alpha rounds to the nearest value: the same two
            // pixels give (255 + 1) / 2 = 128.
            out[3] = static_cast<std::uint8_t>((s[3] + s[4] / 2) / s[4]);
        }
        // The next row of blocks starts from zero in the same buffer.
        std::fill(_sums.begin(), _sums.end(), 0u);
    }

private:
    // _width must stay declared before _sums, whose size is computed from it in the constructor.
    int _block, _width;
    std::vector<std::uint32_t> _sums;
};

// An empty file counts as unreadable.
bool ReadFile(const std::string& file, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

#ifdef GEOQUIZ_HAVE_LIBPNG
struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // png_error does not return but jumps to the setjmp point in DecodeRows, so the copy below
    // never reads past the data. at never exceeds size, so the subtraction cannot wrap.
    if (reader->size - reader->at < count) png_error(png, "the picture ends early");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

// Given to libpng as its warning handler, so that warnings are dropped.
void Quiet(png_structp, png_const_charp) {}

// Decodes rows one at a time, folding them into the halved picture. False (nothing decoded) for
// what it does not take: interlaced files, which come whole only after their last pass.
enum class RowResult { Done, NotRowByRow, Failed };
RowResult DecodeRows(const std::vector<std::uint8_t>& bytes, int level, Pixels& out, std::string& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quiet);
    if (!png) return RowResult::Failed;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return RowResult::Failed;
    }
    // Everything that lives across the jump is made before it.
    MemoryReader reader{bytes.data(), bytes.size()};
    std::vector<std::uint8_t> row;
    std::unique_ptr<BlockRow> blocks;
    RowResult result = RowResult::Failed;
    // setjmp gives 0 on the first pass; a libpng error further down comes back here with another
    // value. Rows already decoded are thrown away, so the caller never gets part of a picture.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "not a readable PNG";
        out = Pixels{};
        return RowResult::Failed;
    }
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        result = RowResult::NotRowByRow;
    } else if (width == 0 || height == 0 || width > 16384 || height > 16384) {
        // result still holds Failed from its start value, so this branch only has to give the
        // reason.
        error = "a picture of " + std::to_string(width) + " × " + std::to_string(height) + " pixels";
    } else {
        // The conversions below bring the various colour types and depths to four bytes a pixel:
        // palettes and greys become RGB, 16-bit samples become 8-bit, and alpha is added where
        // there is none.
        if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        if (transparentColour) png_set_tRNS_to_alpha(png);
        if (depth == 16) png_set_strip_16(png);
        if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        // Only a picture with neither an alpha channel nor a transparent colour gets the constant
        // 255; the others have real alpha in the fourth byte.
        if (!(colorType & PNG_COLOR_MASK_ALPHA) && !transparentColour) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        // Asked after png_read_update_info, so it is the size of the converted row. Another size
        // would not fit the buffers below, and such a picture goes to the SDL route.
        if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
            result = RowResult::NotRowByRow;
        } else {
            int w = static_cast<int>(width), h = static_cast<int>(height);
            out.level = level;
            out.width = HalvedSide(w, level);
            out.height = HalvedSide(h, level);
            // Grown row by row: a header claiming a huge picture over a few bytes of data fails
            // before it has taken the memory it claims.
            std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4;
            // At most 64 MiB is reserved up front; a larger picture grows as its rows arrive.
            out.rgba.reserve(std::min<std::size_t>(rowBytes * out.height, std::size_t{64} << 20));
            if (level == 0) {
                for (int y = 0; y < h; ++y) {
                    // The buffer grows before its address is taken, since growing may move it.
                    out.rgba.resize(rowBytes * (y + 1));
                    png_read_row(png, out.rgba.data() + rowBytes * y, nullptr);
                }
            } else {
                row.resize(static_cast<std::size_t>(w) * 4);
                blocks = std::make_unique<BlockRow>(w, level);
                int block = 1 << level;
                for (int y = 0; y < h; ++y) {
                    png_read_row(png, row.data(), nullptr);
                    blocks->Add(row.data(), w);
                    // A row of blocks is written after its last source row or after the last row
                    // of the picture. With 10 rows and blocks of 4 that is after rows 3, 7 and 9,
                    // giving output rows 0, 1 and 2.
                    if (y % block == block - 1 || y == h - 1) {
                        out.rgba.resize(rowBytes * (y / block + 1));
                        blocks->Emit(out.rgba.data() + rowBytes * (y / block));
                    }
                }
            }
            // Reads on to the end of the file; an error found here still discards the picture.
            png_read_end(png, nullptr);
            result = RowResult::Done;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}
#endif

}  // namespace

// rgba must hold width × height × 4 bytes. A level of 0 or less returns a plain copy marked as
// level 0.
Pixels Downscaled(const std::vector<std::uint8_t>& rgba, int width, int height, int level) {
    if (level <= 0) return Pixels{width, height, 0, rgba};
    Pixels out;
    out.level = level;
    out.width = HalvedSide(width, level);
    out.height = HalvedSide(height, level);
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    BlockRow blocks(width, level);
    int block = 1 << level;
    for (int y = 0; y < height; ++y) {
        blocks.Add(&rgba[static_cast<std::size_t>(y) * width * 4], width);
        if (y % block == block - 1 || y == height - 1) blocks.Emit(out.rgba.data() + static_cast<std::size_t>(y / block) * out.width * 4);
    }
    return out;
}

Pixels DecodeWhole(const std::string& file, const std::vector<std::uint8_t>* bytes, int level, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return Pixels{};
    };
    SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not loading worked.
    if (rw) SDL_RWclose(rw);
    if (!loaded) return fail(SDL_GetError());
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_ABGR8888 ? loaded : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // Also releases the loaded surface when the conversion failed and rgba is null.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface's pitch may be larger than the bytes its pixels take.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(whole.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    if (level == 0) return Pixels{w, h, 0, std::move(whole)};
    return Downscaled(whole, w, h, level);
}

Pixels Decode(const std::string& file, const std::vector<std::uint8_t>* bytes, int level, std::string* error) {
#ifdef GEOQUIZ_HAVE_LIBPNG
    std::vector<std::uint8_t> read;
    if (!bytes) {
        if (!ReadFile(file, read)) {
            if (error) *error = "cannot read the file";
            return {};
        }
        // The bytes read here also serve the fallback below, so the file is not read twice.
        bytes = &read;
    }
    Pixels out;
    std::string reason;
    switch (DecodeRows(*bytes, level, out, reason)) {
        case RowResult::Done:
            return out;
        case RowResult::Failed:
            // A failed decode ends here; only NotRowByRow goes on to the SDL route.
            if (error) *error = reason;
            return {};
        case RowResult::NotRowByRow:
            break;
    }
    return DecodeWhole(file, bytes, level, error);
#else
    (void)ReadFile;
    return DecodeWhole(file, bytes, level, error);
#endif
}

void DecodeJob::Wait() {
    if (Done()) return;
    // Winning the claim means that no worker has begun. A worker that later takes the job from the
    // queue fails to claim it and skips it.
    if (Claim()) {
        RunJob(*this);
        return;
    }
    std::unique_lock<std::mutex> lock(_mutex);
    _finished.wait(lock, [this] { return Done(); });
}

// The caller must hold the claim, since the result and the error are written without a lock.
void RunJob(DecodeJob& job) {
    job._result = Decode(job.file, job.bytes.empty() ? nullptr : &job.bytes, job.level, &job._error);
    {
        // The flag changes under the mutex so that a waiter cannot check it, miss the notification
        // and then sleep for good. The release store pairs with the acquire load in Done and makes
        // the result visible to the reader.
        std::lock_guard<std::mutex> lock(job._mutex);
        job._done.store(true, std::memory_order_release);
    }
    job._finished.notify_all();
}

namespace {
class Workers {
public:
    Workers() {
        // The image library sets itself up on first use; here, once, before any worker uses it.
        IMG_Init(IMG_INIT_PNG);
        // hardware_concurrency may return 0 when the number is unknown, which is then taken as one
        // core.
        unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        unsigned count = cores >= 4 ? 2 : 1;
        try {
            // A thread is counted only once it has started, so if the second cannot be started the
            // first still serves the queue.
            for (unsigned i = 0; i < count; ++i) std::thread([this] { Serve(); }).detach(), ++_threads;
        } catch (const std::system_error&) {
        }
    }
    void Add(std::shared_ptr<DecodeJob> job) {
        // With no worker to serve the queue, the job is finished before DecodeLater returns.
        if (_threads == 0) {
            job->Claim();
            RunJob(*job);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _queue.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Serve() {
        for (;;) {
            std::shared_ptr<DecodeJob> job;
            {
                // The lock covers only the taking of a job; decoding runs outside it, so adding
                // jobs and the other worker are not held up.
                std::unique_lock<std::mutex> lock(_mutex);
                _wake.wait(lock, [this] { return !_queue.empty(); });
                job = std::move(_queue.front());
                _queue.pop_front();
            }
            // A job nobody holds any more was given up; one whose holder needed it ran there.
            if (job.use_count() == 1 || !job->Claim()) continue;
            RunJob(*job);
            FramePacing::Wake();
        }
    }
    unsigned _threads = 0;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<DecodeJob>> _queue;
};
}  // namespace

void DecodeLater(std::shared_ptr<DecodeJob> job) {
    // Never destroyed: a worker may be in the middle of a picture when the program ends.
    static auto* workers = new Workers;
    workers->Add(std::move(job));
}

}  // namespace engine::picture
