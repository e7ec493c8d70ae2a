#include "scene/PaintedPictures.h"

#include <unordered_map>

#include "engine/Sprite.h"

namespace PaintedPictures {
namespace {
// Never destroyed: the pictures live to the end of the program, and a sprite freed during the
// program's exit would report itself to bookkeeping that may already be gone.
std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>& Pictures() {
    static auto* pictures = new std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;
    return *pictures;
}
}  // namespace

std::shared_ptr<engine::Sprite> Cached(const std::string& key, int width, int height, const std::string& name,
                                       engine::Sprite::Painter paint) {
    auto& pictures = Pictures();
    auto found = pictures.find(key);
    if (found != pictures.end()) return found->second;
    std::shared_ptr<engine::Sprite> picture = engine::Sprite::FromPainter(width, height, name, std::move(paint));
    pictures.emplace(key, picture);
    return picture;
}

std::size_t Count() { return Pictures().size(); }

}  // namespace PaintedPictures
