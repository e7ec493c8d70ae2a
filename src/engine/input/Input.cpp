/*
 * Gathers raw finger and key events in a queue and turns them into per-frame touches. All
 * functions share one state: the queue functions append to it, NewFrame drains it into the
 * fingers, then copies the fingers into the touches that the getters return. Fingers live across
 * frames, while the touches are rebuilt and the key flags cleared in each NewFrame. Events that
 * must wait go back to the front of the queue. The state has no lock, so queueing, NewFrame and
 * reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

enum class RawKind { Down, Move, Up, Cancel, KeyDown, Barrier };

struct RawEvent {
    // QueueFrameBarrier pushes a default-built event, so this default has to stay Barrier.
    RawKind kind = RawKind::Barrier;
    int fingerId = 0;
    Vector2 pixel;  // top-left origin
    Key key = Key::Escape;
};

struct Finger {
    Touch touch;
    // An ended or cancelled finger stays listed for one frame so that its last phase can be read;
    // the next NewFrame drops it before anything else sees it.
    bool endedLastFrame = false;
};

struct InputState {
    std::deque<RawEvent> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysDown{};
    double secondsWithoutInput = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

// Flips y using the current screen height: on a screen 720 pixels high, y = 100 from the top
// becomes 620 from the bottom.
Vector2 BottomLeft(Vector2 pixelTopLeft) {
    return {pixelTopLeft.x, static_cast<float>(Screen::Height()) - pixelTopLeft.y};
}

// The result points into the fingers vector, so it must not be kept across adding or erasing a
// finger.
Finger* FindFinger(int id) {
    for (Finger& f : State().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

void Place(Touch& touch, Vector2 pixelTopLeft) {
    touch.position = BottomLeft(pixelTopLeft);
    touch.worldPosition = Input::PixelToWorld(pixelTopLeft);
}

}  // namespace

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

// The reference goes stale at the next NewFrame or Reset, which clear the vector; copy the touch
// to keep it longer.
const Touch& Input::GetTouch(int index) {
    assert(index >= 0 && index < TouchCount());
    return State().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return State().touches; }

bool Input::GetKeyDown(Key key) { return State().keysDown[static_cast<std::size_t>(key)]; }

bool Input::AnyKeyDown() {
    auto& keys = State().keysDown;
    return std::any_of(keys.begin(), keys.end(), [](bool down) { return down; });
}

void Input::QueueFingerDown(int fingerId, Vector2 pixel) { State().queue.push_back({RawKind::Down, fingerId, pixel}); }
void Input::QueueFingerMove(int fingerId, Vector2 pixel) { State().queue.push_back({RawKind::Move, fingerId, pixel}); }
void Input::QueueFingerUp(int fingerId, Vector2 pixel) { State().queue.push_back({RawKind::Up, fingerId, pixel}); }
void Input::QueueFingerCancel(int fingerId) { State().queue.push_back({RawKind::Cancel, fingerId, {}}); }
void Input::QueueKeyDown(Key key) { State().queue.push_back({RawKind::KeyDown, 0, {}, key}); }
void Input::QueueFrameBarrier() { State().queue.push_back(RawEvent{}); }

void Input::InjectTouchDown(int fingerId, Vector2 worldPoint) { QueueFingerDown(fingerId, WorldToPixel(worldPoint)); }
void Input::InjectTouchMove(int fingerId, Vector2 worldPoint) { QueueFingerMove(fingerId, WorldToPixel(worldPoint)); }
void Input::InjectTouchUp(int fingerId, Vector2 worldPoint) { QueueFingerUp(fingerId, WorldToPixel(worldPoint)); }

// The scale comes from the width alone and serves both axes. A width of 0 counts as 1 so that the
// division stays defined.
float Input::UnitsPerPixel() {
    int width = Screen::Width() > 0 ? Screen::Width() : 1;
    return ui::Canvas::DefaultReferenceResolution.x / static_cast<float>(width);
}

Vector2 Input::PixelToWorld(Vector2 pixelTopLeft) { return BottomLeft(pixelTopLeft) * UnitsPerPixel(); }

// Undoes PixelToWorld in reverse order: back to pixels first, then the flip, because the screen
// height is in pixels.
Vector2 Input::WorldToPixel(Vector2 worldPoint) {
    Vector2 bottomLeft = worldPoint / UnitsPerPixel();
    return {bottomLeft.x, static_cast<float>(Screen::Height()) - bottomLeft.y};
}

// Queued events count as well as known fingers: a finger whose down still waits for NewFrame is
// not in the list yet, and two downs in one batch would otherwise share an id. Keys and barriers
// are skipped because their id is only a filler 0.
int Input::FreeFingerId(int from) {
    for (int id = from;; ++id) {
        bool used = FindFinger(id) != nullptr;
        for (const RawEvent& e : State().queue)
            if (e.kind != RawKind::KeyDown && e.kind != RawKind::Barrier && e.fingerId == id) used = true;
        if (!used) return id;
    }
}

void Input::NewFrame(float frameSeconds) {
    InputState& s = State();
    s.keysDown.fill(false);
    // Runs before the queue is read, so a new down with the same id finds no old finger and starts
    // a fresh touch.
    std::erase_if(s.fingers, [](const Finger& f) { return f.endedLastFrame; });
    // previous[i] belongs to fingers[i]. A new finger is appended to both, and no finger is erased
    // later in this call, so the indexes keep matching.
    std::vector<Vector2> previous;
    for (Finger& f : s.fingers) {
        previous.push_back(f.touch.position);
        f.touch.phase = TouchPhase::Stationary;
        f.touch.duration += frameSeconds;
    }

    // A finger changes phase at most once per frame: after it began or ended, its later events
    // wait for the next frame, so a tap that arrives in one burst still shows down, then up.
    std::vector<int> settled;
    std::deque<RawEvent> deferred;
    while (!s.queue.empty()) {
        RawEvent e = s.queue.front();
        s.queue.pop_front();
        // The barrier is used up here, and what follows it stays queued for a later call. Down,
        // barrier, move, barrier, up therefore takes three frames.
        if (e.kind == RawKind::Barrier) break;
        if (e.kind == RawKind::KeyDown) {
            s.keysDown[static_cast<std::size_t>(e.key)] = true;
            continue;
        }
        if (std::find(settled.begin(), settled.end(), e.fingerId) != settled.end()) {
            deferred.push_back(e);
            continue;
        }
        Finger* finger = FindFinger(e.fingerId);
        switch (e.kind) {
            case RawKind::Down: {
                if (finger) {
                    // A finger that goes down twice lost its up on the way: end it first.
                    finger->touch.phase = TouchPhase::Cancelled;
                    // The down is tried again next frame, when the cancelled finger has been
                    // erased: the game sees cancelled in one frame and began in the next.
                    deferred.push_back(e);
                    settled.push_back(e.fingerId);
                    break;
                }
                Finger f;
                f.touch.fingerId = e.fingerId;
                f.touch.phase = TouchPhase::Began;
                Place(f.touch, e.pixel);
                s.fingers.push_back(f);
                previous.push_back(s.fingers.back().touch.position);
                settled.push_back(e.fingerId);
                break;
            }
            case RawKind::Move:
                // Events for a finger that is not down are dropped, such as moves that arrive
                // after a cancel.
                if (!finger) break;
                Place(finger->touch, e.pixel);
                // Several moves in one frame merge: the last position wins and the phase is set
                // once.
                if (finger->touch.phase == TouchPhase::Stationary) finger->touch.phase = TouchPhase::Moved;
                break;
            case RawKind::Up:
                if (!finger) break;
                Place(finger->touch, e.pixel);
                finger->touch.phase = TouchPhase::Ended;
                settled.push_back(e.fingerId);
                break;
            case RawKind::Cancel:
                if (!finger) break;
                finger->touch.phase = TouchPhase::Cancelled;
                settled.push_back(e.fingerId);
                break;
            default: break;
        }
    }
    // Going backwards with push_front keeps the order of arrival: deferred A, B is pushed as B,
    // then A, and ends up as A, B ahead of whatever a barrier held back.
    for (auto it = deferred.rbegin(); it != deferred.rend(); ++it) s.queue.push_front(*it);

    s.touches.clear();
    for (std::size_t i = 0; i < s.fingers.size(); ++i) {
        Finger& f = s.fingers[i];
        // A finger that moved away and came back within the frame has not moved as far as the game
        // can tell.
        if (f.touch.phase == TouchPhase::Moved && f.touch.position == previous[i]) f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = f.touch.phase == TouchPhase::Began ? Vector2{} : f.touch.position - previous[i];
        f.touch.worldDelta = f.touch.deltaPosition * UnitsPerPixel();
        if (f.touch.phase == TouchPhase::Began) f.touch.duration = 0;
        f.endedLastFrame = f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Cancelled;
        s.touches.push_back(f.touch);
    }
    bool anyKey = std::find(s.keysDown.begin(), s.keysDown.end(), true) != s.keysDown.end();
    // A finger that ended this frame is still in the touches, so counting starts in the frame
    // after it.
    s.secondsWithoutInput = s.touches.empty() && !anyKey ? s.secondsWithoutInput + frameSeconds : 0;
}

double Input::SecondsWithoutInput() { return State().secondsWithoutInput; }

// A finger held during the reset is forgotten, so its later moves and up are ignored until it goes
// down again.
void Input::Reset() {
    InputState& s = State();
    s.queue.clear();
    s.fingers.clear();
    s.touches.clear();
    s.keysDown.fill(false);
    s.secondsWithoutInput = 0;
}

}  // namespace engine
