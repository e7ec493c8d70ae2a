// What the frame loop cannot see for itself when it decides to wait rather than run a frame. A
// window's loop runs frames while anything moves, input arrives or a routine waits for the next
// frame, and otherwise waits for input, the next routine waiting for seconds, or a wake-up:
// - RequestFrame: this frame set up something the next one finishes without showing a change
//   (a load due on the next frame, a delay counted in an update).
// - Wake: from any thread, when a worker's result is ready for the game to read.
#pragma once

#include <functional>

namespace engine {

class FramePacing {
public:
    static void RequestFrame();
    // Takes the request of the frame that just ran.
    static bool TakeFrameRequest();

    static void Wake();
    // The event back end interrupts its wait with this (called from any thread).
    static void SetWaker(std::function<void()> waker);
};

}  // namespace engine
