/*
 * Hands out ids that are not reused and queues the ids of freed textures, so a renderer can
 * destroy its own SDL textures later, at a moment it chooses.
 */
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;
std::vector<std::uint64_t>& Released() {
    static std::vector<std::uint64_t> released;
    return released;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height), _id(nextId++) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

RenderTexture::~RenderTexture() { Released().push_back(_id); }

std::vector<std::uint64_t> RenderTexture::TakeReleased() {
    std::vector<std::uint64_t> released;
    // Swapping empties the queue, so each id is reported once.
    released.swap(Released());
    return released;
}

}  // namespace engine
