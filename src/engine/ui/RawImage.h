// A texture shown as it is, without sprite borders: a sprite's picture or a render texture that
// some code draws into, through a uv rectangle (0..1, origin bottom-left).
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
class RenderTexture;
}

namespace engine::ui {

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    const std::shared_ptr<Sprite>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Sprite> texture) { _texture = std::move(texture); _renderTexture.reset(); }
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return _renderTexture; }
    void SetRenderTexture(std::shared_ptr<RenderTexture> texture) { _renderTexture = std::move(texture); _texture.reset(); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void Draw(Renderer& renderer) override;

private:
    std::shared_ptr<Sprite> _texture;
    std::shared_ptr<RenderTexture> _renderTexture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
