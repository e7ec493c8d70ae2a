// A renderer that keeps copies of the meshes it is asked to draw, so tests can read what the 3D
// layer emits without SDL.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

class RecordingRenderer : public engine::Renderer {
public:
    explicit RecordingRenderer(engine::Vector2 size = {1000, 1000}) : _size(size) {}
    engine::Vector2 PixelSize() const override { return _size; }
    void Clear(engine::Color) override {}
    void DrawMesh(const engine::Mesh& mesh) override { meshes.push_back(mesh); }
    void BeginTarget(engine::RenderTexture&) override {}
    void EndTarget() override {}

    std::size_t Triangles() const {
        std::size_t count = 0;
        for (const engine::Mesh& mesh : meshes) count += mesh.indices.size() / 3;
        return count;
    }

    std::vector<engine::Mesh> meshes;

protected:
    void ApplyClip() override {}

private:
    engine::Vector2 _size;
};
