/*
 * Assembles a globe's object tree in code and wires its controller to it. The nesting carries the
 * motion: the tilting object holds the spinning one, which holds the sphere with its water, land,
 * borders and markers, while the rim hangs from the root beside them. Geometry comes from the
 * shared content, except for the marker caps and the rim disc, which are generated here.
 */
#include "maps/GlobeTemplate.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/MeshRenderer3D.h"
#include "engine/render/PolylineRenderer3D.h"
#include "maps/GlobeCollider.h"
#include "maps/GlobeContent.h"
#include "maps/GlobeController.h"

using engine::Vector3;

namespace {

constexpr int DiscSegments = 48;
// Markers float a little above the land so that they are drawn over it from every side.
constexpr float MarkerLift = 1.004f;

// A cap of the sphere around a centre, wound counter-clockwise as seen from outside.
std::shared_ptr<const engine::Mesh3D> Cap(Vector3 centre, float radius) {
    Vector3 c = centre.Normalized();
    // The helper axis must not be parallel to the centre. For a centre at (0, 1, 0) the y axis
    // would leave a zero vector after the projection below, with no direction to normalize, so
    // centres near either pole use x.
    Vector3 reference = std::fabs(c.y) > 0.99f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    Vector3 north = (reference - c * Vector3::Dot(reference, c)).Normalized();
    // Unit length already, since both operands are perpendicular unit vectors. Swapping them would
    // reverse the winding of the cap.
    Vector3 east = Vector3::Cross(c, north);
    auto mesh = std::make_shared<engine::Mesh3D>();
    mesh->positions.push_back(c * MarkerLift);
    for (int i = 0; i < DiscSegments; ++i) {
        float angle = 2 * engine::math::Pi * static_cast<float>(i) / DiscSegments;
        // The radius is an angle in radians seen from the sphere's centre, not a length: 0.1 puts
        // every edge point 0.1 radians away from c along the surface.
        Vector3 edge = (c * std::cos(radius) + (east * std::cos(angle) + north * std::sin(angle)) * std::sin(radius)).Normalized();
        mesh->positions.push_back(edge * MarkerLift);
    }
    // A fan around vertex 0, with the ring in vertices 1 to 48. The modulo closes it: for i = 47
    // the triangle is 0, 48, 1.
    for (std::uint32_t i = 0; i < DiscSegments; ++i) mesh->indices.insert(mesh->indices.end(), {0, i + 1, (i + 1) % DiscSegments + 1});
    mesh->Finish();
    return mesh;
}

// A flat disc of radius 1 facing the camera (-z).
std::shared_ptr<const engine::Mesh3D> Disc() {
    // Built on the first call and then shared by every globe's rim, so it must stay unchanged.
    static std::shared_ptr<const engine::Mesh3D> disc = [] {
        auto mesh = std::make_shared<engine::Mesh3D>();
        mesh->positions.push_back({0, 0, 0});
        for (int i = 0; i < 96; ++i) {
            float angle = 2 * engine::math::Pi * static_cast<float>(i) / 96;
            mesh->positions.push_back({std::cos(angle), std::sin(angle), 0});
        }
        for (std::uint32_t i = 0; i < 96; ++i) mesh->indices.insert(mesh->indices.end(), {0, i + 1, (i + 1) % 96 + 1});
        mesh->Finish();
        return mesh;
    }();
    return disc;
}

}  // namespace

// The returned controller sits on the "Globe" child, not on the outer object that bears the given
// name. The content must not be null, as its meshes and markers are read here.
GlobeController* GlobeTemplate::Build(const std::shared_ptr<const GlobeContent>& content, const std::string& name, engine::Object* parent) {
    engine::Object* instance = engine::Object::Create(name, parent);
    engine::Object* root = engine::Object::Create("Globe", instance);
    engine::Object* xObject = engine::Object::Create("xObject", root);
    engine::Object* yObject = engine::Object::Create("yObject", xObject);
    engine::Object* sphere = engine::Object::Create("globeMesh", yObject);
    float r = GlobeController::SphereRadius;
    // Everything below the sphere can stay in unit-sphere coordinates: a cap vertex at 1.004 ends
    // up 0.3012 from the centre at zoom 1.
    sphere->Transform().SetLocalScale({r, r, r});

    auto* globe = root->AddComponent<GlobeController>();
    globe->content = content;
    globe->xObject = xObject;
    globe->yObject = yObject;
    globe->globeMesh = sphere;

    globe->waterRenderer = sphere->AddComponent<engine::MeshRenderer3D>();
    globe->waterRenderer->mesh = content->water;
    // The sorting orders form one stack from rim to highlights: -1, 0, 1, 2, 3. A new layer has to
    // find its place in it.
    globe->waterRenderer->sortingOrder = 0;
    globe->landRenderer = sphere->AddComponent<engine::MeshRenderer3D>();
    globe->landRenderer->mesh = content->land;
    globe->landRenderer->sortingOrder = 1;
    globe->borderRenderer = sphere->AddComponent<engine::PolylineRenderer3D>();
    globe->borderRenderer->lines = content->lines;
    globe->borderRenderer->sortingOrder = 2;

    globe->highlights = engine::Object::Create("highlights", sphere);
    globe->colliders = engine::Object::Create("colliders", sphere);
    for (const GlobeContent::Marker& marker : content->markers) {
        // The two flags are independent, so a marker may yield a highlight, a collider, both or
        // neither.
        if (marker.isHighlight) {
            auto* disc = engine::Object::Create(marker.code, globe->highlights)->AddComponent<engine::MeshRenderer3D>();
            disc->mesh = Cap(marker.centre, marker.radius);
            disc->sortingOrder = 3;
        }
        if (marker.isCollider) {
            auto* collider = engine::Object::Create(marker.code, globe->colliders)->AddComponent<GlobeCollider>();
            collider->centre = marker.centre;
            collider->radius = marker.radius;
        }
    }

    // Being outside xObject and yObject, the rim inherits neither tilt, spin nor zoom scale;
    // inside them the flat disc would turn edge-on as the globe moves.
    globe->rim = engine::Object::Create("rim", root);
    globe->rimRenderer = globe->rim->AddComponent<engine::MeshRenderer3D>();
    globe->rimRenderer->mesh = Disc();
    globe->rimRenderer->color = globe->rimColor;
    globe->rimRenderer->cullBackFaces = false;
    globe->rimRenderer->sortingOrder = -1;
    return globe;
}
