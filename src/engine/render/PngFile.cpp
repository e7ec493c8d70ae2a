/*
 * Wraps the caller's RGBA bytes in a borrowed SDL surface and has SDL_image save it, turning each
 * step that fails into false plus an optional reason.
 */
#include "engine/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (!rgba || width <= 0 || height <= 0) return fail("no pixels");
    // SDL only reads the pixels; the surface merely borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return fail(SDL_GetError());
    // An error while creating the folder is dropped on purpose here: the save below decides the
    // result and supplies the reason.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok ? true : fail(IMG_GetError());
}

}  // namespace engine
