/*
 * Enabled cameras register themselves in a shared list, and the drawing code finds them there.
 * Render places the camera, narrows its view to the visible part of its rectangle, collects the
 * renderers that pass the layer and bounds tests, sorts them and lets each draw itself.
 * RenderTargets wraps Render for cameras with a texture that are due: it puts the renderer's
 * clips, offset and scale aside, draws each texture, then puts them back, so a caller can use it
 * between its own drawing steps.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/render/MeshRenderer3D.h"
#include "engine/render/PolylineRenderer3D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/View3D.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Dividing by 360 halves the angle and turns degrees into radians in one step: 90 degrees gives
// tan(45°) = 1, so the view is as tall as 2 units at distance 1.
float TanHalf(float fieldOfView) { return std::tan(fieldOfView * math::Pi / 360.f); }

// The camera's placement without its scale: a camera sees the same however it is scaled.
Matrix4x4 WorldToCamera(const engine::Transform& t) {
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

struct DrawItem {
    int sortingOrder;
    MeshRenderer3D* mesh;
    PolylineRenderer3D* lines;
};
}  // namespace

// Needs a unit direction, because along is used as a length. A ray from the origin along +z to a
// sphere of radius 2 at (1, 0, 10) has along 10, squared 101 and offAxis 1, so it enters at 10 -
// sqrt(3), about 8.27.
bool IntersectRaySphere(const Ray& ray, Vector3 centre, float radius, float& distance) {
    Vector3 toCentre = centre - ray.origin;
    float along = Vector3::Dot(toCentre, ray.direction);
    float squared = Vector3::Dot(toCentre, toCentre);
    float radiusSquared = radius * radius;
    if (squared <= radiusSquared || along <= 0) return false;
    float offAxis = squared - along * along;
    if (offAxis > radiusSquared) return false;
    distance = along - std::sqrt(radiusSquared - offAxis);
    return true;
}

Camera::~Camera() { std::erase(Registry(), this); }

void Camera::OnEnable() {
    Registry().push_back(this);
    _needsRender = true;
}

void Camera::OnDisable() { std::erase(Registry(), this); }

const std::vector<Camera*>& Camera::All() { return Registry(); }

// With a 90 degree view and aspect 1, a point at (1, 0, 2) in camera space lands at (0.75, 0.5).
// The division by z gives meaningful x and y only for points in front of the camera, so check that
// the returned z is positive first.
Vector3 Camera::WorldToViewportPoint(Vector3 world, float aspect) const {
    Vector3 c = WorldToCamera(Transform()).MultiplyPoint(world);
    float tanHalf = TanHalf(fieldOfView);
    return {0.5f + c.x / c.z / (2 * tanHalf * aspect), 0.5f + c.y / c.z / (2 * tanHalf), c.z};
}

// Undoes the projection for a point at distance 1: the middle (0.5, 0.5) becomes (0, 0, 1),
// straight ahead. The direction is normalized because IntersectRaySphere relies on unit length.
Ray Camera::ViewportPointToRay(Vector2 viewport, float aspect) const {
    float tanHalf = TanHalf(fieldOfView);
    Vector3 local{(viewport.x - 0.5f) * 2 * tanHalf * aspect, (viewport.y - 0.5f) * 2 * tanHalf, 1};
    const engine::Transform& t = Transform();
    return {t.Position(), (t.Rotation() * local).Normalized()};
}

void Camera::Render(Renderer& renderer, Rect worldRect, float alpha) const {
    // Written as negated comparisons so that NaN is turned away too; the aspect below divides by
    // the height.
    if (!(worldRect.width > 0 && worldRect.height > 0) || !(alpha > 0)) return;
    View3D view;
    view.worldToCamera = WorldToCamera(Transform());
    view.cameraPosition = Transform().Position();
    view.tanHalfFov = TanHalf(fieldOfView);
    view.aspect = worldRect.width / worldRect.height;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.rect = worldRect;
    view.alpha = alpha;
    view.pixelsPerUnit = renderer.UnitScale();

    // The camera draws inside its rectangle only, and inside the masks' clips around it.
    renderer.PushClip(worldRect);
    view.visible = renderer.CurrentClip();
    view.FitFrustumToVisible();
    if (view.visible.width > 0 && view.visible.height > 0) {
        // Kept between calls to reuse its memory, so nothing drawn in the loop below may call
        // Render again.
        static std::vector<DrawItem> items;
        items.clear();
        auto seen = [&](auto* renderer3D) {
            if (!(cullingMask & (1u << (renderer3D->layer & 31)))) return false;
            Vector3 centre;
            float radius = 0;
            return renderer3D->WorldBounds(centre, radius) && view.SphereVisible(centre, radius);
        };
        for (MeshRenderer3D* mesh : MeshRenderer3D::All())
            if (seen(mesh)) items.push_back({mesh->sortingOrder, mesh, nullptr});
        for (PolylineRenderer3D* lines : PolylineRenderer3D::All())
            if (seen(lines)) items.push_back({lines->sortingOrder, nullptr, lines});
        // Stable, so renderers of equal order keep the order they were collected in, meshes before
        // lines.
        std::stable_sort(items.begin(), items.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
        for (const DrawItem& item : items) {
            if (item.mesh) item.mesh->Draw(renderer, view);
            else item.lines->Draw(renderer, view);
        }
    }
    renderer.PopClip();
}

bool Camera::AnyTargetWaiting() {
    // Looks at the request flag alone: with renderContinuously counted, a frame would be out of
    // date as soon as it was drawn.
    return std::any_of(Registry().begin(), Registry().end(),
                       [](const Camera* c) { return c->_target && c->_needsRender; });
}

bool Camera::RenderTargets(Renderer& renderer) {
    static std::vector<Camera*> waiting;
    waiting.clear();
    for (Camera* camera : Registry())
        if (camera->_target && camera->NeedsRender()) waiting.push_back(camera);
    if (waiting.empty()) return false;

    float unitScale = renderer.UnitScale();
    Vector2 viewOffset = renderer.ViewOffset();
    // Clips are in canvas units of the screen; none of them applies inside a texture.
    static std::vector<Rect> clips;
    clips.clear();
    while (renderer.HasClip()) {
        clips.push_back(renderer.CurrentClip());
        renderer.PopClip();
    }
    for (Camera* camera : waiting) {
        RenderTexture& target = *camera->_target;
        renderer.BeginTarget(target);
        renderer.SetUnitScale(1);
        renderer.SetViewOffset({0, 0});
        renderer.Clear(camera->backgroundColor);
        camera->Render(renderer, Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())});
        renderer.EndTarget();
        camera->_needsRender = false;
    }
    // Each saved clip lies inside the one before it, so pushing them again gives the same clips.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) renderer.PushClip(*it);
    renderer.SetViewOffset(viewOffset);
    renderer.SetUnitScale(unitScale);
    return true;
}

}  // namespace engine
