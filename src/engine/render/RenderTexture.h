// A picture that code draws into and a raw image shows: a size in pixels and, on the renderer's
// side, a target texture that keeps what was last drawn. Create one with Create; renderers drop
// their texture when it is freed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

class RenderTexture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint64_t Id() const { return _id; }
    // Grows each time something is drawn into the texture, so a frame that shows it knows.
    std::uint64_t Version() const { return _version; }
    void MarkDrawn() { ++_version; }

    // Ids of render textures freed since the last call; renderers release their textures.
    static std::vector<std::uint64_t> TakeReleased();

private:
    RenderTexture(int width, int height);
    int _width, _height;
    std::uint64_t _id;
    std::uint64_t _version = 0;
};

}  // namespace engine
