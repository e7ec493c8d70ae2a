// The renderer on SDL_Renderer: meshes go through SDL_RenderGeometry, sprites and render textures
// become SDL textures on first use (uploaded again when a sprite's version changes), clips are
// SDL clip rectangles. Textures of freed sprites and render textures are released each frame.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/PictureDecoding.h"
#include "engine/render/DisplayList.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;

    Vector2 PixelSize() const override;
    void Clear(Color color) override;
    void DrawMesh(const Mesh& mesh) override;
    void BeginTarget(RenderTexture& target) override;
    void EndTarget() override;

    // The window's frames are drawn into a texture that keeps the last one, so a frame redraws only
    // the rectangles that changed; EndFrameTexture copies it into the window. False when the
    // renderer cannot draw into textures (the caller then draws straight into the window).
    bool BeginFrameTexture();
    void EndFrameTexture();
    // Redraws the recorded frame inside each rectangle only, over the background colour.
    void Replay(const DisplayList& list, const std::vector<PixelRect>& rects, Color background);

    // Frees textures of sprites and render textures that no longer exist, and textures of two
    // megabytes or more of pictures that can be decoded or painted again once no frame has shown
    // them for UnshownDraws recorded frames (a map left after a zoom); marks the pictures
    // whose sharper copies, decoded on a worker, have come (to be drawn again); call before a
    // frame is recorded.
    void ReleaseUnused();
    // In a window, a picture from a file shown larger than its texture keeps being drawn from it
    // while a worker decodes the sharper copy, rather than holding up the frame; headless frames
    // wait for it, so that what they draw does not depend on timing.
    void SetSharpenInBackground(bool on) { _sharpenInBackground = on; }
    // The pictures a recorded frame shows (a partial redraw draws only some of them).
    void NoteShown(const DisplayList& list);
    // Pictures from files are uploaded at the resolution they are shown at: halved up to this many
    // times, and uploaded finer when a later frame shows them larger.
    static constexpr int MaxLevel = picture::MaxLevel;
    static constexpr long long UnshownDraws = 300;
    static constexpr std::size_t UnshownBytes = std::size_t{2} << 20;
    std::size_t TextureBytes() const;
    SDL_Renderer* Native() const { return _renderer; }
    int DrawCalls() const { return _drawCalls; }
    void ResetDrawCalls() { _drawCalls = 0; }

protected:
    void ApplyClip() override;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;  // of the texture
        int level = 0;              // a picture from a file: its size halved this many times
        bool fromFile = false;
        long long lastShown = 0;    // the draw that last showed it
        const Sprite* sprite = nullptr;
    };
    // Has the workers decode side by side the pictures a replay is about to decode one by one.
    void DecodeTogether(const DisplayList& list, const std::vector<PixelRect>& rects);
    // The texture of a source; a picture from a file at least as fine as the level asks.
    SDL_Texture* TextureFor(const TextureSource& source, int level = 0);
    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, CachedTexture> _spriteTextures;
    // Pictures waiting for a sharper copy from a worker, and the level they wait for.
    struct Sharpening {
        const Sprite* sprite;
        int level;
    };
    std::unordered_map<std::uint64_t, Sharpening> _sharpening;
    bool _sharpenInBackground = false;
    std::unordered_map<std::uint64_t, SDL_Texture*> _targetTextures;
    std::vector<RenderTexture*> _targets;
    SDL_Texture* _frameTexture = nullptr;
    int _frameWidth = 0, _frameHeight = 0;
    bool _inFrameTexture = false;
    std::vector<float> _savedScales;
    std::vector<SDL_Vertex> _scratch;
    int _drawCalls = 0;
    long long _draws = 0;
    Vector2 _outputSize;
    bool _software = false;  // SDL's software rasteriser crashes on some textured triangles past the edges
    std::vector<SDL_Vertex> _clipped;
    std::vector<int> _clippedIndices;
    void ClipToTarget(const std::vector<int>& indices);  // read from SDL at each Clear; asking every draw is slow on some drivers
};

}  // namespace engine
