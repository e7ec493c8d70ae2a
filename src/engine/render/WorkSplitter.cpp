/*
 * Keeps one pool of helper threads for the process, started on first use, and runs a callable once
 * per part. Run publishes the work's address under the mutex, raises the round number and wakes
 * the helpers, does part 0 itself, then waits until the pending count is zero. There is one slot
 * for work and one counter, so calls to Run must not overlap or nest.
 */
#include "engine/render/WorkSplitter.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A handful of threads at most: the drawing itself wants cores too.
constexpr std::size_t MaxParts = 4;

class Pool {
public:
    Pool() {
        // Half the cores, at least two parts where there are two cores.
        std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // Two cores give 2 parts, six give 3, eight or more give 4; one core, or a count reported
        // as 0, gives 1 part and no helpers.
        std::size_t parts = cores < 2 ? 1 : std::clamp<std::size_t>(cores / 2, 2, MaxParts);
        std::size_t helpers = parts - 1;
        // Where no thread can be started (a browser page without shared memory), the calling
        // thread does every part.
        try {
            // Threads started before a failure stay in use, since Parts and _pending count
            // _threads rather than helpers.
            for (std::size_t i = 0; i < helpers; ++i) _threads.emplace_back([this, i] { Serve(i + 1); });
        } catch (const std::system_error&) {
        }
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    std::size_t Parts() const { return _threads.size() + 1; }

    void Run(const std::function<void(std::size_t)>& work) {
        if (_threads.empty()) {
            work(0);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _work = &work;
            _pending = _threads.size();
            ++_round;
        }
        _wake.notify_all();
        work(0);
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _pending == 0; });
        _work = nullptr;
    }

private:
    void Serve(std::size_t part) {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(std::size_t)>* work = nullptr;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                // Comparing rounds lets a helper that comes late to the wait still notice the
                // work, and keeps one that has finished from running the same round twice.
                _wake.wait(lock, [&] { return _stopping || _round != seen; });
                if (_stopping) return;
                seen = _round;
                work = _work;
            }
            (*work)(part);
            std::lock_guard<std::mutex> lock(_mutex);
            if (--_pending == 0) _done.notify_one();
        }
    }

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    const std::function<void(std::size_t)>* _work = nullptr;
    std::size_t _pending = 0;
    std::uint64_t _round = 0;
    bool _stopping = false;
};

Pool& Shared() {
    static Pool pool;
    return pool;
}

}  // namespace

std::size_t WorkSplitter::Parts() { return Shared().Parts(); }

void WorkSplitter::Run(const std::function<void(std::size_t)>& work) { Shared().Run(work); }

}  // namespace engine
