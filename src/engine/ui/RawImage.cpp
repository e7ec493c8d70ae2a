/*
 * Draws the rectangle as one textured quad, rebuilt on each call.
 */
#include "engine/ui/RawImage.h"

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

void RawImage::Draw(Renderer& renderer) {
    std::vector<Mesh> meshes(1);
    Mesh& mesh = meshes[0];
    // At most one of these two is set, since each setter clears the other.
    mesh.texture.sprite = _texture.get();
    mesh.texture.renderTexture = _renderTexture.get();
    Vector2 corners[4];
    WorldCorners(GetObject().Transform().LocalRect(), corners);
    mesh.AddQuad(corners, _uvRect, DrawnColor());
    DrawMeshes(renderer, meshes);
}

}  // namespace engine::ui
