/*
 * Keeps one request flag that is cleared when taken, and one replaceable waker callback that Wake
 * runs under a mutex.
 */
#include "engine/FramePacing.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {
bool frameRequested = false;
std::mutex wakerMutex;
std::function<void()>& Waker() {
    static std::function<void()> waker;
    return waker;
}
}  // namespace

void FramePacing::RequestFrame() { frameRequested = true; }

bool FramePacing::TakeFrameRequest() {
    bool requested = frameRequested;
    frameRequested = false;
    return requested;
}

void FramePacing::Wake() {
    std::lock_guard<std::mutex> lock(wakerMutex);
    // The mutex stays held during the call, so a waker must not call Wake or SetWaker itself.
    if (Waker()) Waker()();
}

void FramePacing::SetWaker(std::function<void()> waker) {
    std::lock_guard<std::mutex> lock(wakerMutex);
    Waker() = std::move(waker);
}

}  // namespace engine
