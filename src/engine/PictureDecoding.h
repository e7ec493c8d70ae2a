// Decoding PNG pictures to RGBA, at full size or halved a number of times, on the calling thread
// or on a worker. A halved picture is made row by row as the file is read, so a large picture
// shown small never takes its full size in memory, not even for a moment.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::picture {

// Pixels halved `level` times (0: as drawn): each pixel the mean of its block of 2^level × 2^level,
// colours weighted by alpha so that clear pixels lend no colour to the edges; blocks at the right
// and bottom edges are cut short.
struct Pixels {
    int width = 0, height = 0;  // of these pixels, not of the picture
    int level = 0;
    std::vector<std::uint8_t> rgba;
    bool Empty() const { return rgba.empty(); }
};

// The size of a picture halved `level` times.
inline int HalvedSide(int side, int level) { return side <= 0 ? 0 : (side + (1 << level) - 1) >> level; }

// The most times a picture is halved for the size it is shown at.
constexpr int MaxLevel = 3;
// How many times a picture can be halved and still give every pixel it covers at least one texel
// of its own, for a picture shown at that many screen pixels per texel of its whole size.
inline int LevelFor(float pixelsPerTexel) {
    if (!(pixelsPerTexel > 0)) return 0;
    int level = 0;
    while (level < MaxLevel && pixelsPerTexel * static_cast<float>(2 << level) <= 1.f) ++level;
    return level;
}

Pixels Downscaled(const std::vector<std::uint8_t>& rgba, int width, int height, int level);

// Decodes a PNG file (when bytes is null) or PNG bytes, halved `level` times. Empty pixels and the
// reason in error when it cannot be read.
Pixels Decode(const std::string& file, const std::vector<std::uint8_t>* bytes, int level, std::string* error = nullptr);
// The same through SDL's image library only (always at full size, then halved): what Decode must
// give, and its fallback for interlaced files.
Pixels DecodeWhole(const std::string& file, const std::vector<std::uint8_t>* bytes, int level, std::string* error = nullptr);

// A decode running on a worker thread. The worker writes the result and then sets done; whoever
// holds the job reads the result only after Wait or once Done.
class DecodeJob {
public:
    DecodeJob(std::string file, std::vector<std::uint8_t> bytes, int level)
        : file(std::move(file)), bytes(std::move(bytes)), level(level) {}
    bool Done() const { return _done.load(std::memory_order_acquire); }
    // Waits until the job is done; one that no worker has begun yet runs on the calling thread,
    // so a screen that needs a picture never waits behind the queue.
    void Wait();
    // Claims the job for the calling thread; false when another thread has it.
    bool Claim() { return !_claimed.exchange(true, std::memory_order_acq_rel); }
    // The result; call only once Done (or after Wait).
    Pixels& Result() { return _result; }
    const std::string& Error() const { return _error; }

    const std::string file;
    const std::vector<std::uint8_t> bytes;
    const int level;

private:
    friend void RunJob(DecodeJob& job);
    Pixels _result;
    std::string _error;
    std::atomic<bool> _claimed{false};
    std::atomic<bool> _done{false};
    std::mutex _mutex;
    std::condition_variable _finished;
};

// Queues the job for a worker thread (one or two of them; the drawing wants the other cores).
// Where no thread can be started, the job runs at once on the calling thread. The event loop is
// woken when a job is done.
void DecodeLater(std::shared_ptr<DecodeJob> job);

}  // namespace engine::picture
