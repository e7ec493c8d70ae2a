// A perspective camera in the 3D part of the scene. It looks along its object's +z with +x to
// the right and +y up, and draws every active 3D renderer (MeshRenderer3D, PolylineRenderer3D)
// whose bounds lie in its view, in their sorting order, projecting and culling on the CPU and
// sending the triangles through the renderer's one triangle path. A camera with a target texture
// draws into it before the canvases of a drawn frame, when asked to; one without is drawn by the
// CameraView graphic that shows it, into that graphic's rectangle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;
class RenderTexture;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

// The nearest distance along the ray at which it enters the sphere; false when it misses it, the
// sphere lies behind the origin or the origin lies inside it.
bool IntersectRaySphere(const Ray& ray, Vector3 centre, float radius, float& distance);

class Camera : public Cloneable<Camera, Component> {
public:
    float fieldOfView = 30;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 100;
    Color backgroundColor = Color::Clear();  // cleared to before drawing into a target texture
    std::uint32_t cullingMask = 0xffffffff;   // bit n: draws the renderers of layer n

    // A camera with a target texture draws into it only when asked to since its last drawing
    // (what it sees changed), or every drawn frame when renderContinuously is set.
    bool renderContinuously = false;
    void SetNeedsRender() { _needsRender = true; }
    bool NeedsRender() const { return _needsRender || renderContinuously; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) {
        _target = std::move(target);
        _needsRender = true;
    }

    // Viewport points: (0, 0) bottom-left to (1, 1) top-right of what the camera draws into, of
    // the given width / height ratio. z of the result is the distance along the camera's forward.
    Vector3 WorldToViewportPoint(Vector3 world, float aspect) const;
    Ray ViewportPointToRay(Vector2 viewport, float aspect) const;

    // Draws what the camera sees into a rectangle of the renderer's current target, in canvas
    // units, under the renderer's current clip, with every colour's alpha multiplied by alpha.
    void Render(Renderer& renderer, Rect worldRect, float alpha = 1) const;

    // Every enabled camera of an active object that has a target texture and needs to draw
    // draws into it; true when any did.
    static bool RenderTargets(Renderer& renderer);
    // Whether a camera with a target texture was asked to draw since it last drew, so a frame
    // already drawn is out of date.
    static bool AnyTargetWaiting();
    static const std::vector<Camera*>& All();

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderTexture> _target;
    mutable bool _needsRender = true;
};

}  // namespace engine
