// Where the game is shown: a desktop window (resizable, high-DPI aware, portrait) or, headless,
// an offscreen surface drawn with the very same renderer. It draws every active canvas on demand,
// keeps engine::Screen in step with its size and writes screenshots of what it drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/WindowPlacement.h"

namespace engine {

class Renderer;
class RenderTexture;
class Object;

struct DisplayOptions {
    bool headless = false;
    int width = 1080;   // pixels of the device profile
    int height = 2340;
    float dpi = 420;
    Rect safeArea{0, 0, 1080, 2340};  // pixels, origin bottom-left
    std::string title = "Geography Quiz";
    Color background = Color::Black();
    // Headless only: skip the OpenGL renderer and draw with SDL's software renderer.
    bool software = false;
    // Where set, gives the dots per inch and the safe area (pixels, origin bottom-left) for the
    // drawn size in pixels, in place of the profile's scaled to it: a browser page knows its own.
    std::function<void(int width, int height, float& dpi, Rect& safeArea)> screenMetrics;
    // A window only: where the last one stood; moved and shrunk as needed to lie on a screen.
    std::optional<WindowPlacement> placement;
    // Headless only: DrawFrame draws only what changed, as a window does (a window always does).
    bool partialRedraw = false;
    // Headless only: a picture shown larger than its texture is drawn from it while a worker
    // decodes the sharper copy, as in a window (headless frames otherwise wait for it, so that what
    // they show does not depend on timing).
    bool sharpenInBackground = false;
};

class Display {
public:
    // Null (with the reason in error) when neither a window nor a headless surface could be made.
    static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string* error = nullptr);
    // The display most recently created that still exists, or null.
    static Display* Current();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool IsHeadless() const;
    // "opengl", "software", ... as the renderer reports itself.
    std::string RendererName() const;
    Vector2 PixelSize() const;
    // The window's title (headless: kept only).
    void SetTitle(const std::string& title);
    // A window between its own size and the full screen; headless: nothing changes.
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // The window's place and size as the player left it (the size before full screen when it
    // fills the screen); nothing headless.
    std::optional<WindowPlacement> Placement() const;

    // Draws every active canvas, back to front, and shows the frame in the window. In a window only
    // what changed since the frame shown last is drawn, and nothing at all (false) when nothing did.
    bool DrawFrame();
    // The window lost what it showed: the next DrawFrame draws all of it again.
    void Invalidate();
    long long PresentedFrames() const;
    // Draws every canvas straight into the back buffer, not presented, whatever changed; what a
    // partial redraw must be the same as.
    void DrawWhole();
    // Pixels the last DrawFrame redrew (0 when nothing changed).
    long long LastDrawnPixels() const;
    // Writes the last drawn frame as PNG; draws first when the scene moved on since then.
    bool SaveScreenshot(const std::filesystem::path& file);
    // RGBA pixels of the last drawn frame (rows top to bottom); draws first like SaveScreenshot.
    std::vector<std::uint8_t> ReadPixels();
    // Colour of one pixel of the last frame (x right, y down from the top), for probes.
    Color PixelAt(int x, int y);

    // Draws the sub-tree below root (its own canvas scale) into a render texture; worldArea is
    // the part of the canvas, in units, that the texture shows.
    void DrawInto(RenderTexture& target, const Object& root, Rect worldArea, Color clear = Color::Clear());

    Renderer& GetRenderer();

private:
    struct State;
    explicit Display(std::unique_ptr<State> state);
    void SyncScreen();
    bool Draw(bool present, bool whole = false);
    bool DrawChanged(bool present);
    std::unique_ptr<State> _state;
};

}  // namespace engine
