/*
 * Create opens a window or a headless surface with an SDL renderer, and Draw produces the frames.
 * Draw first brings engine::Screen up to date and draws the camera textures, then either draws the
 * canvases straight into the back buffer or hands over to DrawChanged. DrawChanged records the
 * canvases in a display list, compares it with the list shown last and replays only the differing
 * rectangles. The reading methods share the frameValid flag and the drawn frame's number with
 * these paths, and draw again when the back buffer cannot be relied on.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/PngFile.h"
#include "engine/render/DisplayList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {
Display* current = nullptr;
}

struct Display::State {
    DisplayOptions options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the software fallback draws here
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    bool ownsVideo = false;
    bool headless = false;
    bool frameValid = false;  // the back buffer holds the last drawn frame
    WindowPlacement windowed;  // the window's place and size when it last did not fill the screen
    std::int64_t drawnFrame = -1;
    // The display that was current before this one; the destructor makes it current again.
    Display* previous = nullptr;
    // The window's last frame as drawn, to compare the next one with; invalid until one is drawn.
    DisplayList shown, next;
    bool shownValid = false;
    bool needsPresent = false;  // the window lost its pixels (exposed): show the kept frame again
    long long presentedFrames = 0;
    long long lastDrawnPixels = 0;
};

namespace {
// SDL calls a watch as an event is added to the queue, before the program polls it, so the size is
// right even while a resize is going on. SDL ignores the return value of a watch.
int WatchWindowEvents(void* userdata, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT &&
        (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED)) {
        static_cast<Display*>(userdata)->PixelSize();  // refreshes engine::Screen
    }
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED)
        static_cast<Display*>(userdata)->Invalidate();
    return 0;
}

// Screens without the areas the desktop keeps for itself. One that cannot be queried is left out,
// so the list may be empty.
std::vector<WindowPlacement> UsableAreas() {
    std::vector<WindowPlacement> areas;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h, false});
    }
    return areas;
}

WindowPlacement CurrentPlacement(SDL_Window* window) {
    WindowPlacement p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    // The desktop full-screen flag is made of several bits and shares one with exclusive full
    // screen, so all of them have to match.
    p.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    return p;
}

}  // namespace

// Tries the wanted kind of renderer first and falls back step by step; null comes back only when
// no SDL renderer could be made. The order matters: video has to be up before a window, and the
// window before its renderer.
std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string* error) {
    auto OpenWindowRenderer = [](State& s, Uint32 windowFlags, WindowPlacement at, bool hidden) {
    s.window = SDL_CreateWindow(s.options.title.c_str(), at.x, at.y, at.width, at.height,
                                windowFlags | (hidden ? SDL_WINDOW_HIDDEN : 0));
    if (!s.window) return false;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    s.sdlRenderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!s.sdlRenderer) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        // The second try no longer asks for acceleration but still for target textures, which
        // cameras and DrawInto draw into.
        s.sdlRenderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!s.sdlRenderer) {
        // Leaves no window behind on failure, so the failure path of Create has only the surface
        // and the video subsystem to release.
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    return true;
};
    auto state = std::make_unique<State>();
    state->options = options;
    state->headless = options.headless;
    // Software headless drawing needs no video driver at all. Video that the program started
    // itself is left alone, and ownsVideo makes sure that only what was started here is shut down.
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && !(options.headless && options.software)) {
        if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        state->ownsVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!state->ownsVideo) Log::Warning(std::string("No video driver: ") + SDL_GetError());
    }
    bool haveVideo = SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO;
    if (options.headless) {
        if (haveVideo && !options.software)
            OpenWindowRenderer(*state, SDL_WINDOW_OPENGL,
                               {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, false}, true);
        // Reached with software asked for, without video, or when the hidden window failed; the
        // surface then takes the window's place.
        if (!state->sdlRenderer) {
            state->surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ABGR8888);
            if (state->surface) state->sdlRenderer = SDL_CreateSoftwareRenderer(state->surface);
        }
    } else if (haveVideo) {
        // Where the player left the window, else the device's pixel size fitted into the desktop,
        // keeping its shape.
        WindowPlacement at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0, false};
        if (options.placement && options.placement->width > 0 && options.placement->height > 0) {
            at = options.placement->FitInto(UsableAreas());
        } else {
            SDL_Rect usable{0, 0, options.width, options.height};
            SDL_GetDisplayUsableBounds(0, &usable);
            // Never enlarges, and leaves a margin of 5 percent. A 1080 x 2340 profile on a usable
            // area of 1920 x 1000 gets min(1, 1.69, 0.406), a window of about 438 x 950.
            float fit = std::min({1.f, usable.w * 0.95f / options.width, usable.h * 0.95f / options.height});
            at.width = std::max(1, static_cast<int>(options.width * fit));
            at.height = std::max(1, static_cast<int>(options.height * fit));
        }
        if (OpenWindowRenderer(*state, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, at, false)) {
            // Taken before the switch to full screen, so that leaving it later has a size and
            // place to go back to.
            state->windowed = CurrentPlacement(state->window);
            if (at.fullscreen) SDL_SetWindowFullscreen(state->window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }
    if (!state->sdlRenderer) {
        if (error) *error = std::string("Could not create a renderer: ") + SDL_GetError();
        if (state->surface) SDL_FreeSurface(state->surface);
        if (state->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    state->renderer = std::make_unique<SdlRenderer>(state->sdlRenderer);
    state->renderer->SetSharpenInBackground(!options.headless || options.sharpenInBackground);
    std::unique_ptr<Display> display(new Display(std::move(state)));
    display->SyncScreen();
    return display;
}

Display::Display(std::unique_ptr<State> state) : _state(std::move(state)) {
    _state->previous = current;
    current = this;
    SDL_AddEventWatch(WatchWindowEvents, this);
}

// The watch goes first so that no event reaches a display being taken down. The rest goes in
// reverse order of creation: the wrapper before the SDL renderer it draws with, that before its
// window or surface, and video last.
Display::~Display() {
    SDL_DelEventWatch(WatchWindowEvents, this);
    if (current == this) current = _state->previous;
    _state->renderer.reset();
    if (_state->sdlRenderer) SDL_DestroyRenderer(_state->sdlRenderer);
    if (_state->window) SDL_DestroyWindow(_state->window);
    if (_state->surface) SDL_FreeSurface(_state->surface);
    if (_state->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() { return current; }

bool Display::IsHeadless() const { return _state->headless; }

std::string Display::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_state->sdlRenderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

Renderer& Display::GetRenderer() { return *_state->renderer; }

// Const for callers, though it refreshes engine::Screen on the way; the event watch calls it for
// just that effect.
Vector2 Display::PixelSize() const {
    const_cast<Display*>(this)->SyncScreen();
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Display::SyncScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_state->sdlRenderer, &w, &h);
    // A size of zero tells nothing useful, so the last good one stays.
    if (w <= 0 || h <= 0) return;
    const DisplayOptions& o = _state->options;
    if (w == Screen::Width() && h == Screen::Height() && Screen::Version() > 1) return;
    // The device's dots per inch and safe area scale with the window.
    float sx = static_cast<float>(w) / o.width, sy = static_cast<float>(h) / o.height;
    Rect safe{o.safeArea.x * sx, o.safeArea.y * sy, o.safeArea.width * sx, o.safeArea.height * sy};
    float dpi = o.dpi * sx;
    if (o.screenMetrics) o.screenMetrics(w, h, dpi, safe);
    Screen::Set(w, h, dpi, safe);
    // The back buffer was drawn for the old size, so the next read has to draw again.
    _state->frameValid = false;
}

// Only sets flags: the next DrawChanged then takes the whole window as one changed rectangle and
// presents it.
void Display::Invalidate() {
    _state->needsPresent = true;
    _state->shownValid = false;
}

long long Display::PresentedFrames() const { return _state->presentedFrames; }

long long Display::LastDrawnPixels() const { return _state->lastDrawnPixels; }

// When presenting, returns whether a frame was shown; otherwise whether anything differed from the
// last list. Presenting and reading back exclude each other here, which is why the two endings set
// frameValid differently.
bool Display::DrawChanged(bool present) {
    State& s = *_state;
    SdlRenderer& renderer = *s.renderer;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.sdlRenderer, &w, &h);
    // A text that grows the glyph atlas moves the glyphs of texts recorded before it: record again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The generation is compared before and after recording. Three attempts at most keep an
        // atlas that goes on changing from holding up the frame; the last recording is then used
        // as it is.
        std::uint64_t atlas = GlyphAtlas::Instance().Generation();
        s.next.Clear(w, h);
        RecordingRenderer recorder(s.next);
        CanvasDrawer::DrawAll(recorder);
        if (GlyphAtlas::Instance().Generation() == atlas) break;
    }
    renderer.NoteShown(s.next);
    // Without a list to compare with, the whole window counts as one changed rectangle.
    std::vector<PixelRect> rects = s.shownValid ? s.next.ChangedSince(s.shown) : std::vector<PixelRect>{{0, 0, w, h}};
    s.drawnFrame = Time::FrameCount();
    s.lastDrawnPixels = 0;
    for (const PixelRect& r : rects) s.lastDrawnPixels += r.Area();
    // A frame that is not presented goes on even without changes, because frameValid still has to
    // be set for the reads that follow.
    if (rects.empty() && !s.needsPresent && present) return false;
    if (!renderer.BeginFrameTexture()) {
        // No texture to keep the frame in: draw all of it into the window, as it comes.
        s.shownValid = false;
        renderer.Clear(s.options.background);
        renderer.Replay(s.next, {{0, 0, w, h}}, s.options.background);
    } else {
        renderer.Replay(s.next, rects, s.options.background);
        renderer.EndFrameTexture();
        // The list just drawn becomes the one to compare with, and the old one is recorded over
        // next time, with no copying. This belongs after the replay, since shown has to describe
        // what the kept texture holds.
        std::swap(s.shown, s.next);
        s.shownValid = true;
    }
    s.needsPresent = false;
    if (!present) {
        // Headless: the frame stays in the back buffer for screenshots and probes.
        SDL_RenderFlush(s.sdlRenderer);
        s.frameValid = true;
        return !rects.empty();
    }
    SDL_RenderPresent(s.sdlRenderer);
    // SDL does not promise the back buffer's contents after a present, so reading pixels from a
    // window draws the frame again first.
    s.frameValid = false;
    ++s.presentedFrames;
    return true;
}

// With present false the result stays in the back buffer. The direct path at the end leaves the
// shown list and its flag alone, so a whole drawing in between does not disturb the next
// comparison.
bool Display::Draw(bool present, bool whole) {
    SyncScreen();
    SdlRenderer& renderer = *_state->renderer;
    renderer.ReleaseUnused();
    // Cameras draw their textures first, so the canvases show this frame's pictures.
    Camera::RenderTargets(renderer);
    if (!whole && (present || _state->options.partialRedraw)) return DrawChanged(present);
    renderer.Clear(_state->options.background);
    CanvasDrawer::DrawAll(renderer);
    _state->drawnFrame = Time::FrameCount();
    SDL_RenderFlush(_state->sdlRenderer);
    _state->frameValid = true;
    return true;
}

void Display::SetTitle(const std::string& title) {
    _state->options.title = title;
    if (_state->window && !_state->headless) SDL_SetWindowTitle(_state->window, title.c_str());
}

void Display::ToggleFullscreen() {
    if (!_state->window || _state->headless) return;
    bool full = IsFullscreen();
    // Has to be read before the switch; afterwards the window reports the size of the screen.
    if (!full) _state->windowed = CurrentPlacement(_state->window);
    if (SDL_SetWindowFullscreen(_state->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("The window cannot change to or from full screen: ") + SDL_GetError());
    } else if (full) {
        // Not every video driver gives the window its own size back.
        const WindowPlacement& was = _state->windowed;
        SDL_SetWindowSize(_state->window, was.width, was.height);
        SDL_SetWindowPosition(_state->window, was.x, was.y);
    }
    // Brings engine::Screen up to date at once rather than with the next draw.
    SyncScreen();
}

bool Display::IsFullscreen() const {
    return _state->window && !_state->headless && CurrentPlacement(_state->window).fullscreen;
}

// For a window that stood at (100, 50) with 800 x 600 before filling the screen, this gives that
// place and size with fullscreen set. Create can open from it in the same state and still know the
// smaller size.
std::optional<WindowPlacement> Display::Placement() const {
    if (!_state->window || _state->headless) return std::nullopt;
    WindowPlacement now = CurrentPlacement(_state->window);
    if (!now.fullscreen) return now;
    WindowPlacement kept = _state->windowed;
    kept.fullscreen = true;
    return kept;
}

bool Display::DrawFrame() { return Draw(!_state->headless); }

void Display::DrawWhole() { Draw(false, true); }

std::vector<std::uint8_t> Display::ReadPixels() {
    // A camera asked to draw again since the frame was drawn changes what it shows.
    if (!_state->frameValid || _state->drawnFrame != Time::FrameCount() || Camera::AnyTargetWaiting()) Draw(false);
    // Read after the drawing above, which may have changed the screen size.
    int w = Screen::Width(), h = Screen::Height();
    // The cast comes first so that the whole product is computed in size_t; 1080 x 2340 pixels
    // take 10,108,800 bytes. Rows follow each other without padding, matching the pitch of w * 4.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(_state->sdlRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        // An empty result means failure; SaveScreenshot relies on it.
        return {};
    }
    return pixels;
}

Color Display::PixelAt(int x, int y) {
    // Several probes within one frame share a single drawing as long as nothing makes it out of
    // date. A failed read gives the clear colour, which looks the same as a transparent pixel.
    if (!_state->frameValid || _state->drawnFrame != Time::FrameCount() || Camera::AnyTargetWaiting()) Draw(false);
    SDL_Rect one{x, y, 1, 1};
    std::uint8_t p[4] = {0, 0, 0, 0};
    if (SDL_RenderReadPixels(_state->sdlRenderer, &one, SDL_PIXELFORMAT_ABGR8888, p, 4) != 0) return Color::Clear();
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    std::string error;
    if (WritePng(file, Screen::Width(), Screen::Height(), pixels.data(), &error)) return true;
    Log::Error("Could not write the screenshot " + file.string() + ": " + error);
    return false;
}

void Display::DrawInto(RenderTexture& target, const Object& root, Rect worldArea, Color clear) {
    SdlRenderer& renderer = *_state->renderer;
    // Has to come before BeginTarget, since drawing the cameras switches targets itself.
    Camera::RenderTargets(renderer);  // the sub-tree may show a camera's texture
    float previousScale = renderer.UnitScale();
    renderer.BeginTarget(target);
    // Pixels per unit, from the width alone: a 512 pixel texture showing 256 units gets 2. The
    // lower bound keeps an area without width from dividing by zero.
    renderer.SetUnitScale(target.Width() / std::max(1e-3f, worldArea.width));
    renderer.Clear(clear);
    // Moves the area's corner to the texture's origin: with worldArea.x at 100, what lies at 100
    // is drawn at 0.
    renderer.SetViewOffset({-worldArea.x, -worldArea.y});
    CanvasDrawer::DrawSubtree(renderer, root);
    renderer.SetViewOffset({0, 0});
    renderer.EndTarget();
    renderer.SetUnitScale(previousScale);
    // The next read draws the frame again instead of relying on the back buffer after this change
    // of target.
    _state->frameValid = false;
}

}  // namespace engine
