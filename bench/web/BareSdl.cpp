// The lower bound of the web benchmarks: a bare SDL page that makes the same high-DPI window on
// the canvas and the same renderer as the game, presents once (page load to first frame), then
// clears and presents every animation frame (frame time). Its page is bench/web/bare.html.
#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

SDL_Renderer* g_renderer = nullptr;

void Frame() {
    double started = emscripten_get_now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(g_renderer, 20, 40, 80, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderPresent(g_renderer);
    EM_ASM({ Module.bare.frames.push($0); }, emscripten_get_now() - started);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(cssWidth),
                                          static_cast<int>(cssHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!g_renderer) return 1;
    SDL_SetRenderDrawColor(g_renderer, 20, 40, 80, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderPresent(g_renderer);
    EM_ASM({ Module.bare.firstPresent = performance.now(); });
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
