/*
 * Runs one globe for a map role: it colours regions and borders, turns taps into regions, and
 * zooms, turns and dims the sphere. Colour goes in two stages: SetColors fills entries by
 * map-coordinate number, with grey numbers overriding them, and RenderRegionColors blends those
 * entries over the default colours into the palettes the renderers read. A tap goes from
 * PointUnder to ColliderAt and, when no marker is hit, to CodeAt. Tilt sits on xObject, spin and
 * zoom on yObject, and SetScale derives halo, outline, border width and rim from the zoom.
 * Initialize comes first, since it makes the camera, the view and the coordinate list.
 */
#include "maps/GlobeController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/GameColor.h"
#include "core/GamePalette.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/ZoomGroup.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PolylineRenderer3D.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/RawImage.h"
#include "maps/ClickMapArea.h"
#include "maps/GlobeCollider.h"
#include "maps/GlobeContent.h"
#include "maps/GlobeRenderImage.h"
#include "maps/GlobeTouchController.h"
#include "maps/MapReferences.h"
#include "quiz/ILevel.h"

using engine::Color;
using engine::Rect;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float RimWidth = 0.12f;  // of the silhouette's radius, at a globe outline thickness of 1
constexpr Color BorderGrey{0.7f, 0.7f, 0.7f, 1};

// Blends two rotations component by component and normalises, since the straight blend of two unit
// quaternions is shorter than 1. A quaternion and its negative are the same rotation, so a
// negative dot product flips b; without that the globe would take the long way round.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
}

Quaternion AboutX(float degrees) { return Quaternion::AngleAxis(degrees, {1, 0, 0}); }
Quaternion AboutY(float degrees) { return Quaternion::AngleAxis(degrees, {0, 1, 0}); }

// An angle read from a rotation (0 to 360) as a signed one.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// The clamp holds the end values outside the range, so a scale below 1 or above the full zoom does
// not push the outline values past their limits.
float Lerp01(float from, float to, float t) { return engine::math::Lerp(from, to, engine::math::Clamp01(t)); }

// The border layers drawn black for each region group, by group id; the others go grey. A layer
// between two groups stands in both rows, as 6 does for europe and asia and 8 for the two
// Americas. Each entry has to stay below the size of BorderColors, or UpdateBorderColors skips it.
const std::vector<std::pair<const char*, std::vector<int>>>& BorderLayersOfGroups() {
    static const std::vector<std::pair<const char*, std::vector<int>>> table = {
        {"world", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"europe", {0, 6}},
        {"africa", {3, 9}},
        {"northAmerica", {5, 8}},
        {"southAmerica", {4, 8}},
        {"asia", {1, 6, 9, 10}},
        {"oceania", {2, 10}},
    };
    return table;
}

// Takes corners 0 and 2 as opposite corners of a rectangle that is not rotated. ViewPointOf maps
// viewport 0 to corner 0 and viewport 1 to corner 2.
Rect ViewRect(const engine::Object& view) {
    auto corners = view.Transform().WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace

// ---- Creation and initialisation --------------------------------------------------------------

engine::Palette GlobeController::ClearPalette() {
    // An entry's alpha is its weight over the default colour, so a palette of clear entries shows
    // plain default land and water.
    engine::Palette palette;
    palette.fill(Color::Clear());
    return palette;
}

void GlobeController::Awake() {
    if (GameController::Instance) GameController::Instance->SetIsGlobe(true);
}

// The locations globe fills state shared with the rest of the game: the touch controller, the
// regions' coordinates and colliders, and the groups' grey and border lists. Globes of other roles
// just read their own coordinates. InitializeMapCoordinates has to come before
// InitializeGreyColors, which walks the list it reads. Layers and palettes are set after either
// branch, when the camera exists.
void GlobeController::Initialize() {
    MapReferences& refs = MapReferences::Instance();
    if (_mapRole == ::MapRole::locations) {
        auto* touch = GetObject().AddComponent<GlobeTouchController>();
        refs.mapTouchController = touch;
        globeOffset = {};
        InitializeLocationView();
        InitializeMapCoordinates();
        InitializeGreyColors();
        InitializeColors();
        InitializeBorderIndexes();
        if (refs.EnableStencil) refs.EnableStencil(true);
        RotateGlobeForSafeArea();
    } else {
        InitializeRenderView();
        ReadMapCoordinates();
    }
    // Each role's globe lives on its own layer, so no camera ever draws another role's globe.
    int layer = static_cast<int>(_mapRole);
    // One bit per role, so a role's value has to stay below 32.
    if (globeCamera) globeCamera->cullingMask = 1u << layer;
    if (engine::Object* instance = GetObject().Parent()) {
        for (auto* renderer : instance->GetComponentsInChildren<engine::MeshRenderer3D>(true)) renderer->layer = layer;
        for (auto* renderer : instance->GetComponentsInChildren<engine::PolylineRenderer3D>(true)) renderer->layer = layer;
    }
    // The renderers are given the palette pointers once; RenderRegionColors later writes the
    // entries in place, so no new assignment is needed when colours change.
    if (landRenderer) landRenderer->palette = _landPalette;
    if (waterRenderer) waterRenderer->palette = _waterPalette;
    if (GameController* game = GameController::Instance; game && highlights)
        for (int i = 0; i < highlights->ChildCount(); ++i) {
            // A marker's whole name is taken as the region code here. The map filled below lets
            // SetColors switch the marker on or off and tint it along with its region.
            engine::Object* child = highlights->Child(i);
            auto* renderer = child->GetComponent<engine::MeshRenderer3D>();
            if (!renderer) continue;
            // A marker of no region would never be coloured.
            if (Region* region = game->CodeToRegion(child->Name()))
                _regionHighlights[region] = renderer;
            else
                renderer->SetEnabled(false);
        }
    RenderRegionColors();
    ApplyBorderPalette();
    UpdateGlobeOutline(Scale());
}

namespace {
// Returns a camera together with its first child, which becomes the base that the globe hangs
// from. A template without children gets an empty one, so baseObject is set on either path, even
// when the template carries no camera and the result is null.
engine::Camera* MakeCamera(engine::Object* cameraTemplate, engine::Object*& baseObject) {
    engine::Object* object = nullptr;
    if (cameraTemplate) {
        object = engine::Object::Instantiate(*cameraTemplate, nullptr);
    } else {
        object = engine::Object::Create("GlobeCamera");
        object->AddComponent<engine::Camera>()->fieldOfView = GlobeController::RenderedFieldOfView;
        engine::Object::Create("baseObject", object);
    }
    object->SetActive(true);
    baseObject = object->ChildCount() > 0 ? object->Child(0) : engine::Object::Create("baseObject", object);
    return object->GetComponent<engine::Camera>();
}
}  // namespace

void GlobeController::InitializeLocationView() {
    MapReferences& refs = MapReferences::Instance();
    globeCamera = MakeCamera(globeCameraTemplate, baseObject);
    if (!globeCamera) return;
    // The globe hangs LocationDistance in front of the camera and the far plane lies at twice
    // that, so the sphere's centre sits halfway to it. Moving the camera moves the globe too, as
    // the base is the camera's child.
    globeCamera->fieldOfView = LocationFieldOfView;
    globeCamera->farClip = LocationDistance * 2;
    globeCamera->Transform().SetPosition({-1000, 0, 0});
    baseObject->Transform().SetLocalPosition({0, 0, LocationDistance});
    if (engine::Object* instance = GetObject().Parent()) {
        instance->SetParent(baseObject, false);
        instance->Transform().SetLocalPosition({});
    }
    // The map area the player touches: the camera draws into it, and fingers that go down on it
    // belong to the map.
    engine::Object* holder = refs.q_Locations_Map;
    engine::Object* view = engine::Object::CreateRect("q_Locations_Globe", holder);
    // The view takes the size of the mask when there is one, else of the holder, and falls back to
    // 1120 by 658 when neither exists.
    engine::Object* frame = refs.mapMask ? refs.mapMask : holder;
    view->Transform().SetSizeDelta(frame ? frame->Transform().Size() : Vector2{1120, 658});
    view->AddComponent<engine::ui::CameraView>()->camera = globeCamera;
    view->AddComponent<ClickMapArea>();
    // PointUnder and ViewPointOf find the CameraView through _mapParent, so until it is set no tap
    // can hit the globe.
    _mapParent = view;
}

void GlobeController::InitializeRenderView() {
    engine::Object* instance = GetObject().Parent();
    // The holder has to be read before the instance is moved under baseObject below; afterwards
    // its parent would be the camera's base, and the view would be created in the wrong place.
    engine::Object* holder = instance ? instance->Parent() : nullptr;
    globeCamera = MakeCamera(globeCameraTemplate, baseObject);
    engine::Object* view = nullptr;
    if (globeRenderImageTemplate) {
        view = engine::Object::Instantiate(*globeRenderImageTemplate, holder);
        view->SetActive(true);
        if (holder && holder->ChildCount() > 1) view->SetSiblingIndex(1);
        GlobeRenderImage = view->GetComponent<::GlobeRenderImage>();
        if (GlobeRenderImage) GlobeRenderImage->Initialize(_mapRole, globeCamera);
    }
    if (instance && baseObject) {
        instance->SetParent(baseObject, false);
        instance->Transform().SetLocalPosition({});
    }
    if (baseObject) baseObject->Transform().SetLocalScale(Vector3::One());
    if (view) _mapParent = view;
    // Each role gets its own place along x, 1000 units apart: a role of value 2 stands at x =
    // 3000. The locations camera stands at -1000, away from these.
    if (globeCamera) globeCamera->Transform().SetPosition({1000.f * static_cast<float>(_mapRole) + 1000, 0, 0});
    // ZoomInstant and ZoomLerp shift the globe by this offset while it is zoomed in, and back to
    // zero when it is not.
    globeOffset = {0, 0.08f, 0};
    // Such a globe cannot be tapped; its halo is the view's.
    if (backgroundHalo) engine::Object::Destroy(backgroundHalo);
    if (colliders) engine::Object::Destroy(colliders);
    colliders = nullptr;
    // From here on backgroundHalo is the first child of the view, or null. SetScale then
    // multiplies its size by the scale of GlobeRenderImage.
    backgroundHalo = view && view->ChildCount() > 0 ? view->Child(0) : nullptr;
}

void GlobeController::ReadMapCoordinates() {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    if (!loader) return;
    // The list is filled before any address is taken, because _inactiveMapCoordinates and, on the
    // locations globe, the regions keep pointers into it. Reading it again makes the old pointers
    // invalid, so they have to be rebuilt at once, as InitializeMapCoordinates does for the
    // regions.
    _mapCoordinates = loader->MapCoordinatesJSON().values;
    // Holds the coordinates that have an abbreviation but no region of that name. SetColors never
    // reaches them through a region, so ChangeInactiveMapCoordiatesColor colours them.
    _inactiveMapCoordinates.clear();
    for (MapCoordinate& coordinate : _mapCoordinates)
        if (!coordinate.abbr.empty() && !loader->regionsDict.contains(coordinate.abbr))
            _inactiveMapCoordinates.emplace(coordinate.abbr, &coordinate);
}

void GlobeController::InitializeMapCoordinates() {
    ReadMapCoordinates();
    RegionsGenerator* loader = RegionsGenerator::Instance;
    GameController* game = GameController::Instance;
    if (!loader || !game) return;
    // The regions outlive this globe's list, so pointers from an earlier one are dropped before
    // new ones are added; that also keeps a second run from listing a coordinate twice.
    for (Region* region : game->Regions()) region->MapCoordinates.clear();
    for (MapCoordinate& coordinate : _mapCoordinates) {
        if (coordinate.abbr.empty()) continue;
        if (auto found = loader->regionsDict.find(coordinate.abbr); found != loader->regionsDict.end())
            found->second->MapCoordinates.push_back(&coordinate);
    }
    // The main coordinate is the one whose scale text sorts highest as text: "9" before "10".
    for (Region* region : game->Regions())
        std::stable_sort(region->MapCoordinates.begin(), region->MapCoordinates.end(),
                         [](const MapCoordinate* a, const MapCoordinate* b) { return a->scale > b->scale; });
    // Both zooms use the main coordinate's angles, x as tilt and y as spin, so zooming out keeps
    // the globe turned to the region and only takes the scale back to 1. A region without
    // coordinates keeps the parameters it had.
    for (Region* region : game->Regions()) {
        if (region->MapCoordinates.empty()) continue;
        MapCoordinate& main = *region->MapCoordinates.front();
        Vector3 angles{main.XPosition(), main.YPosition(), 0};
        region->zoomInParameters = ZoomParameters(angles, main.Scale(), true);
        region->zoomOutParameters = ZoomParameters(angles, 1, false);
    }
    if (colliders)
        for (int i = 0; i < colliders->ChildCount(); ++i) {
            engine::Object* child = colliders->Child(i);
            if (Region* region = game->CodeToRegion(child->Name())) region->Colliders.push_back(child);
        }
}

void GlobeController::InitializeGreyColors() {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    GameController* game = GameController::Instance;
    if (!loader || !game) return;
    // Each coordinate's index goes on the list of every group it names, and once per named group
    // on the all-regions list; repeats do no harm, as the list is only used to clear flags. A
    // coordinate that names no group is added nowhere. An abbreviation that matches no group still
    // counts for the all-regions list.
    for (const MapCoordinate& coordinate : _mapCoordinates)
        for (const std::string& abbr : coordinate.groups) {
            if (auto found = loader->RegionGroupAbbrDict.find(abbr); found != loader->RegionGroupAbbrDict.end())
                found->second->NonGreyByteIndexes().push_back(coordinate.index);
            if (game->allRegionsGroup) game->allRegionsGroup->NonGreyByteIndexes().push_back(coordinate.index);
        }
    for (RegionGroup* group : loader->regionGroups) {
        std::vector<bool>& grey = group->GreyBytes();
        // Every number starts grey and the listed ones are cleared. With the list 5 and 300,
        // number 5 becomes coloured, 300 is skipped as out of range and the other 255 stay grey.
        grey.assign(256, true);
        for (int index : group->NonGreyByteIndexes())
            if (index >= 0 && index < 256) grey[static_cast<std::size_t>(index)] = false;
    }
}

void GlobeController::InitializeColors() { MapReferences::Instance().UseGlobeAppearances(); }

void GlobeController::InitializeBorderIndexes() {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    if (!loader) return;
    // A group whose id is not in the table ends with an empty list, so as the current group it
    // shows its borders all grey, unless it is the all-regions group.
    for (RegionGroup* group : loader->regionGroups) {
        group->BorderIndexes().clear();
        for (const auto& [id, layers] : BorderLayersOfGroups())
            if (group->Id() == id) group->BorderIndexes() = layers;
    }
}

// ---- Colours ----------------------------------------------------------------------------------

void GlobeController::SetCurrentRegionGroup(RegionGroup* group) {
    MapController::SetCurrentRegionGroup(group);
    UpdateBorderColors(group);
    // Cleared first, so that no group, or a group whose grey flags were never filled to 256,
    // leaves nothing grey. This changes only the flags: colours already written stay until
    // SetColors runs again, so the group has to be set before regions are coloured.
    GreyBytes.fill(false);
    if (group && group->GreyBytes().size() == GreyBytes.size())
        for (std::size_t k = 0; k < GreyBytes.size(); ++k) GreyBytes[k] = group->GreyBytes()[k];
}

void GlobeController::UpdateBorderColors(RegionGroup* regionGroup) {
    // For europe, layers 0 and 6 turn black and the other ten stay grey. These colours show only
    // while GreyBorders is true; with no group or with all regions, ApplyBorderPalette uses
    // GlobeBorderColor for each layer instead.
    BorderColors.fill(BorderGrey);
    if (regionGroup)
        for (int layer : regionGroup->BorderIndexes())
            if (layer >= 0 && layer < static_cast<int>(BorderColors.size())) BorderColors[static_cast<std::size_t>(layer)] = Color::Black();
    GreyBorders = regionGroup && !regionGroup->IsAllRegions();
    ApplyBorderPalette();
}

// Runs after a change of group and after each change of scale, because GlobeBorderColor depends on
// the zoom.
void GlobeController::ApplyBorderPalette() {
    if (!borderRenderer) return;
    borderRenderer->palette.resize(BorderColors.size());
    for (std::size_t i = 0; i < BorderColors.size(); ++i) borderRenderer->palette[i] = GreyBorders ? BorderColors[i] : GlobeBorderColor;
    Changed();
}

// The reference is to the renderer's own palette, so its contents change with the next
// ApplyBorderPalette. Without a renderer it refers to a static empty list.
const std::vector<Color>& GlobeController::BorderPalette() const {
    static const std::vector<Color> none;
    return borderRenderer ? borderRenderer->palette : none;
}

// Writes the entries for each number of the region but leaves the palettes alone: callers colour
// as many regions as they need and then call RenderRegionColors once. A grey number ignores the
// colours passed in, and a single one is enough to hide the region's marker. Numbers outside 0 to
// 255 are skipped.
void GlobeController::SetColors(Region* region, Color landColor, Color waterColor, Color overlayColor) {
    if (!region) return;
    bool partlyGrey = false;
    for (const MapCoordinate* coordinate : region->MapCoordinates) {
        int k = coordinate->index;
        if (k < 0 || k >= static_cast<int>(GreyBytes.size())) continue;
        if (GreyBytes[static_cast<std::size_t>(k)]) {
            LandRegionColors[static_cast<std::size_t>(k)] = testGray;
            WaterRegionColors[static_cast<std::size_t>(k)] = testWaterGrey;
            partlyGrey = true;
        } else {
            LandRegionColors[static_cast<std::size_t>(k)] = landColor;
            WaterRegionColors[static_cast<std::size_t>(k)] = waterColor;
        }
    }
    if (auto found = _regionHighlights.find(region); found != _regionHighlights.end()) {
        found->second->SetEnabled(!partlyGrey);
        if (!partlyGrey) found->second->color = overlayColor;
        Changed();
    }
}

// The entry's alpha decides how far it covers the default land colour, and the result is opaque. A
// default red of 0.6 under an entry of red 1 and alpha 0.25 gives 0.7.
Color GlobeController::ShownLandColor(int number) const {
    Color entry = LandRegionColors[static_cast<std::size_t>(std::clamp(number, 0, 255))];
    return Color::Lerp(_defaultLandColor, entry, entry.a).WithAlpha(1);
}

// Water is tinted by multiplying, so the entry can darken the default but not replace it. Alpha 0
// gives a white tint and leaves the default as it is. An entry of red 0.5 at alpha 0.5 makes a
// tint of 0.75, which turns a default red of 0.8 into 0.6.
Color GlobeController::ShownWaterColor(int number) const {
    Color entry = WaterRegionColors[static_cast<std::size_t>(std::clamp(number, 0, 255))];
    Color tint = Color::Lerp(Color::White(), entry, entry.a);
    return Color{_defaultWaterColor.r * tint.r, _defaultWaterColor.g * tint.g, _defaultWaterColor.b * tint.b, 1};
}

void GlobeController::RenderRegionColors() {
    for (int k = 0; k < 256; ++k) {
        (*_landPalette)[static_cast<std::size_t>(k)] = ShownLandColor(k);
        (*_waterPalette)[static_cast<std::size_t>(k)] = ShownWaterColor(k);
    }
    Changed();
}

void GlobeController::ChangeRegionAppearance(Region* region, const RegionAppearance& regionAppearance, bool isLerp) {
    if (!region) return;
    // A routine needs an active object to run on; when this one is inactive the colour is set at
    // once instead, so the change is not lost.
    if (isLerp && IsActiveAndEnabled()) {
        StartRoutine(LerpRegionColor(region, regionAppearance));
        return;
    }
    SetColors(region, regionAppearance.LandColor, regionAppearance.WaterColor, regionAppearance.OverlayColor);
    RenderRegionColors();
}

// The appearance is taken by value because the routine goes on over later frames, when a reference
// from the caller might no longer be valid. The region is held by pointer and has to outlive the
// blend.
engine::Routine GlobeController::LerpRegionColor(Region* region, RegionAppearance regionAppearance) {
    if (region->MapCoordinates.empty()) co_return;
    // The blend starts from the colours of the main coordinate, and the region's other numbers
    // take that start from the first frame on. The marker starts from its own colour, or from the
    // water colour when the region has none.
    std::size_t main = static_cast<std::size_t>(std::clamp(region->MapCoordinates.front()->index, 0, 255));
    Color land = LandRegionColors[main], water = WaterRegionColors[main], overlay = water;
    if (auto found = _regionHighlights.find(region); found != _regionHighlights.end()) overlay = found->second->color;
    float time = 0;
    while (time < ColorLerpDuration) {
        // Time moves on before the colours are set, so the last pass is the one that reaches or
        // passes the duration, and nothing has to be set after the loop.
        time += engine::Time::DeltaTime();
        float e = engine::math::SmoothStep01(time / ColorLerpDuration);
        SetColors(region, Color::Lerp(land, regionAppearance.LandColor, e), Color::Lerp(water, regionAppearance.WaterColor, e),
                  Color::Lerp(overlay, regionAppearance.OverlayColor, e));
        RenderRegionColors();
        co_await engine::NextFrame{};
    }
}

void GlobeController::ResetRegionColors() {
    GameController* game = GameController::Instance;
    if (!game) return;
    const RegionAppearance& appearance = MapReferences::Instance().defaultRegionAppearance;
    // Numbers grey in the current group stay grey, as SetColors still looks at GreyBytes.
    for (Region* region : game->Regions()) SetColors(region, appearance.LandColor, appearance.WaterColor, appearance.OverlayColor);
    RenderRegionColors();
}

void GlobeController::UpdateRegionColorsToLevel(const ILevel& level) {
    _selectedRegion = nullptr;
    // The order matters: the group sets GreyBytes, which each later colour call reads. Then every
    // region is made inactive and the selectable ones are painted over that, and the palettes are
    // filled once at the end.
    SetCurrentRegionGroup(level.RegionGroup());
    MapReferences& refs = MapReferences::Instance();
    if (GameController* game = GameController::Instance) {
        const RegionAppearance& inactive = refs.inactiveRegionAppearance;
        for (Region* region : game->Regions()) SetColors(region, inactive.LandColor, inactive.WaterColor, inactive.OverlayColor);
    }
    const RegionAppearance& normal = refs.defaultRegionAppearance;
    for (Region* region : level.SelectableRegions()) SetColors(region, normal.LandColor, normal.WaterColor, normal.OverlayColor);
    ChangeInactiveMapCoordiatesColor(GamePalette::Current().inactiveGlobeLand);
    // Written after the regions so that these three water entries win over whatever SetColors gave
    // those numbers, grey or not. With alpha 1 the tint applies in full: a default water red of
    // 0.5 becomes 0.45 for number 2.
    WaterRegionColors[2] = {0.9f, 1, 0.97f, 1};
    WaterRegionColors[3] = {0.915f, 1, 0.97f, 1};
    WaterRegionColors[4] = {0.93f, 1, 0.97f, 1};
    RenderRegionColors();
}

// Sets land entries only and does not fill the palettes, so a caller has to follow it with
// RenderRegionColors. Grey numbers keep the grey of the other regions.
void GlobeController::ChangeInactiveMapCoordiatesColor(Color color) {
    for (auto& [abbr, coordinate] : _inactiveMapCoordinates) {
        int k = coordinate->index;
        if (k < 0 || k >= static_cast<int>(GreyBytes.size())) continue;
        LandRegionColors[static_cast<std::size_t>(k)] = GreyBytes[static_cast<std::size_t>(k)] ? testGray : color;
    }
}

// ---- Taps -------------------------------------------------------------------------------------

bool GlobeController::PointUnder(Vector2 screenPosition, Vector3& point) const {
    auto* view = _mapParent ? _mapParent->GetComponent<engine::ui::CameraView>() : nullptr;
    if (!view || !globeMesh) return false;
    engine::Ray ray;
    if (!view->WorldPointToRay(screenPosition * engine::Input::UnitsPerPixel(), ray)) return false;
    // The ray is moved into the mesh's own space, where the sphere has radius 1 about the origin.
    // That undoes zoom and rotation, so the point found can be used directly with the raster and
    // the colliders. The direction is normalised again because scale changes its length: a globe
    // at twice the size halves it, and the distance would no longer fit.
    engine::Matrix4x4 toLocal = globeMesh->Transform().WorldToLocal();
    engine::Ray local{toLocal.MultiplyPoint(ray.origin), toLocal.MultiplyVector(ray.direction).Normalized()};
    float distance = 0;
    if (!engine::IntersectRaySphere(local, {}, 1, distance)) return false;
    point = local.origin + local.direction * distance;
    return true;
}

// The reverse of PointUnder: from a point on the unit sphere to its place in the view, in
// interface units rather than pixels. False when the point is out of sight, and worldPoint is then
// left alone.
bool GlobeController::ViewPointOf(Vector3 point, Vector2& worldPoint) const {
    auto* view = _mapParent ? _mapParent->GetComponent<engine::ui::CameraView>() : nullptr;
    if (!view || !view->camera || !globeMesh) return false;
    const engine::Transform& sphere = globeMesh->Transform();
    Vector3 world = sphere.TransformPoint(point);
    Vector3 outward = world - sphere.Position();
    // The point can be seen only if the sphere's outward direction there leans towards the camera;
    // otherwise it lies on the edge or behind the globe.
    if (Vector3::Dot(outward, view->camera->Transform().Position() - world) <= 0) return false;
    Rect rect = ViewRect(*_mapParent);
    // A view without area would divide by zero in the aspect below. Written as a negated test, it
    // also turns away sizes that are not numbers.
    if (!(rect.width > 0 && rect.height > 0)) return false;
    Vector3 viewport = view->camera->WorldToViewportPoint(world, rect.width / rect.height);
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
    // With a view that starts at x = 100 and is 400 wide, a viewport x of 0.25 becomes 200.
    worldPoint = {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height};
    return true;
}

void GlobeController::ClickRegion(Vector2 screenPosition) {
    Vector3 point;
    if (!PointUnder(screenPosition, point)) return;
    // Markers come first, so a region too small to hit in the raster still wins over the land or
    // water around it.
    if (!ClickOverlay(point)) ClickGlobe(point);
}

engine::Object* GlobeController::ColliderAt(Vector3 point) const {
    if (!colliders) return nullptr;
    engine::Object* nearest = nullptr;
    float nearestAngle = 0;
    for (int i = 0; i < colliders->ChildCount(); ++i) {
        engine::Object* child = colliders->Child(i);
        auto* collider = child->GetComponent<GlobeCollider>();
        if (!collider || !child->ActiveSelf()) continue;
        // A negative angle means the point is outside this collider. Where colliders overlap, the
        // one with the smallest angle is taken, and on a tie the earlier child.
        float angle = collider->AngleTo(point);
        if (angle >= 0 && (!nearest || angle < nearestAngle)) {
            nearest = child;
            nearestAngle = angle;
        }
    }
    return nearest;
}

// Gives an empty code without content, on a grey number, past the end of the coordinate list, or
// where the coordinate has no abbreviation. isGrey is true in the grey case alone, which lets
// TapTargetAt tell it from the rest.
std::string GlobeController::CodeAt(Vector3 point, bool* isGrey) const {
    if (isGrey) *isGrey = false;
    if (!content) return {};
    int k = content->NumberAt(point);
    if (k < static_cast<int>(GreyBytes.size()) && GreyBytes[static_cast<std::size_t>(k)]) {
        if (isGrey) *isGrey = true;
        return {};
    }
    if (k < 0 || k >= static_cast<int>(_mapCoordinates.size())) return {};
    // The raster's number is used as a position in the list, while colours go by
    // coordinate->index, so the list has to stand in index order for a tap and a colour to mean
    // the same region.
    const std::string& abbr = _mapCoordinates[static_cast<std::size_t>(k)].abbr;
    // Only the part before a colon is the region code: "ab:2" gives "ab", and a text without a
    // colon is taken whole.
    return abbr.substr(0, abbr.find(':'));
}

bool GlobeController::ClickOverlay(Vector3 point) {
    engine::Object* nearest = ColliderAt(point);
    if (!nearest) return false;
    const std::string& name = nearest->Name();
    // The code ends at the first underscore, so "ab_1" and "ab_2" can both stand for region "ab".
    SelectRegion(name.substr(0, name.find('_')));
    return true;
}

void GlobeController::ClickGlobe(Vector3 point) {
    std::string code = CodeAt(point);
    if (!code.empty()) SelectRegion(code);
}

// Finds what ClickRegion would hit, in the same order, without selecting it. The second value is
// true on a marker, on a number with a code and on a grey number, where the region is null; it is
// false off the globe and on a number that names nothing.
IMapController::TapTarget GlobeController::TapTargetAt(Vector2 screenPosition) {
    GameController* game = GameController::Instance;
    Vector3 point;
    if (!game || !PointUnder(screenPosition, point)) return {};
    if (engine::Object* collider = ColliderAt(point)) {
        const std::string& name = collider->Name();
        return {game->CodeToRegion(name.substr(0, name.find('_'))), true};
    }
    bool isGrey = false;
    std::string code = CodeAt(point, &isGrey);
    if (code.empty()) return {nullptr, isGrey};
    return {game->CodeToRegion(code), true};
}

std::vector<Region*> GlobeController::SelectableRegionsNear(Vector2 screenPosition, float radiusPixels) {
    std::map<Region*, float> nearest;
    // Keeps the shortest distance for each region, since many samples can hit the same one, and
    // drops regions that cannot be selected.
    auto note = [&nearest](Region* region, float distance) {
        if (!region || !region->IsSelectable) return;
        auto [it, added] = nearest.emplace(region, distance);
        if (!added) it->second = std::min(it->second, distance);
    };
    // The land: the disc sampled on a grid of a twelfth of the radius, each sample a tap.
    constexpr int Steps = 12;
    // A radius of 24 pixels gives a step of 2 and a square of 25 by 25 samples, whose corners
    // outside the disc are dropped. A radius of zero or less makes no samples at all.
    float step = radiusPixels / Steps;
    for (int j = -Steps; j <= Steps && step > 0; ++j)
        for (int i = -Steps; i <= Steps; ++i) {
            Vector2 offset{i * step, j * step};
            float distance = offset.Length();
            if (distance > radiusPixels) continue;
            note(TapTargetAt(screenPosition + offset).region, distance);
        }
    // Markers may be smaller than the grid: each counts by where its centre shows.
    GameController* game = GameController::Instance;
    if (colliders && game) {
        float unitsPerPixel = engine::Input::UnitsPerPixel();
        for (int i = 0; i < colliders->ChildCount(); ++i) {
            engine::Object* child = colliders->Child(i);
            auto* collider = child->GetComponent<GlobeCollider>();
            Vector2 shown;
            if (!collider || !child->ActiveSelf() || !ViewPointOf(collider->centre, shown)) continue;
            // ViewPointOf answers in interface units, so its result is divided back to pixels
            // before it is compared with the tap.
            float distance = Vector2::Distance(shown / unitsPerPixel, screenPosition);
            if (distance <= radiusPixels) note(game->CodeToRegion(child->Name().substr(0, child->Name().find('_'))), distance);
        }
    }
    std::vector<std::pair<float, Region*>> sorted;
    for (auto& [region, distance] : nearest) sorted.push_back({distance, region});
    // Nearest first. Regions at equal distance keep the order of the map, which goes by address
    // and may differ from run to run.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Region*> regions;
    for (auto& [distance, region] : sorted) regions.push_back(region);
    return regions;
}

// ---- Zoom and rotation ------------------------------------------------------------------------

engine::Transform* GlobeController::ParentRect() {
    // Looked up on first use and kept; this is the object that the zoom offset moves.
    if (!_parentRect && GetObject().Parent()) _parentRect = &GetObject().Parent()->Transform();
    return _parentRect;
}

// The zoom has no field of its own: it is read back from yObject, and x serves for all three axes
// because SetScale sets them alike.
float GlobeController::Scale() const { return yObject ? yObject->Transform().LocalScale().x : 1.f; }

void GlobeController::SetScale(float scale) {
    if (yObject) yObject->Transform().SetLocalScale({scale, scale, scale});
    if (backgroundHalo) {
        float halo = scale * (GlobeRenderImage ? GlobeRenderImage->Scale() : 1.f);
        backgroundHalo->Transform().SetLocalScale({halo, halo, halo});
    }
    UpdateGlobeOutline(scale);
}

void GlobeController::UpdateGlobeOutline(float scale) {
    // s runs from 0 at scale 1 to 1 at scale 2.9 and is clamped where it is used. At scale 1.38, s
    // is 0.2: OutlineThickness is 0.32, Cutoff is 0.44, and the border colour has already reached
    // ZoomedBorderColor, as it changes five times as fast. The border width divides by 0.4, the
    // largest OutlineThickness, so it goes from its maximum to its minimum over the same range.
    float s = (scale - 1) / 1.9f;
    OutlineThickness = Lerp01(0.4f, 0, s);
    GlobeOutlineThickness = Lerp01(GlobeOutlineThicknessMax, 0, s);
    Cutoff = Lerp01(0.3f, 1, s);
    GlobeBorderColor = Color::Lerp(Color::Black(), GameColor::ZoomedBorderColor, engine::math::Clamp01(5 * s));
    // Borders thin out as the outline does, but a border never vanishes.
    if (borderRenderer) borderRenderer->widthPixels = BorderWidthMin + (BorderWidthMax - BorderWidthMin) * OutlineThickness / 0.4f;
    ApplyBorderPalette();
    UpdateRim();
}

void GlobeController::UpdateRim() {
    if (!rim || !rimRenderer || !globeCamera) return;
    float radius = SphereRadius * Scale();
    float distance = Vector3::Distance(globeCamera->Transform().Position(), rim->Transform().Position());
    // The small margin keeps the camera outside the sphere, so the square root below is taken of a
    // positive number. With the camera at or inside the surface there is no silhouette to ring.
    bool shows = GlobeOutlineThickness > 0 && distance > radius * 1.001f;
    rimRenderer->SetEnabled(shows);
    if (!shows) return;
    // The rim lies in the plane through the centre, where the silhouette seen from the camera is
    // wider than the sphere.
    float silhouette = radius * distance / std::sqrt(distance * distance - radius * radius);
    // For a radius of 1 seen from a distance of 2, the silhouette is 2 / sqrt(3), about 1.155; an
    // outline thickness of 0.2 widens it by 2.4 percent to about 1.182.
    float outer = silhouette * (1 + RimWidth * GlobeOutlineThickness);
    rim->Transform().SetLocalScale({outer, outer, 1});
    Changed();
}

float GlobeController::CalculateScale(ZoomParameters zoomParameters) const {
    if (_mapRole == ::MapRole::locations) return zoomParameters.FindOnMapScale().x;
    // Globes of the other roles zoom half as far: a scale of 3 becomes 2.
    return (zoomParameters.Scale().x - 1) * 0.5f + 1;
}

void GlobeController::ZoomPositionToQuaternions(Vector3 localPosition, Quaternion& tilt, Quaternion& spin) {
    // LocalPosition carries angles in degrees, x for tilt and y for spin; z is not used.
    tilt = AboutX(localPosition.x);
    spin = AboutY(localPosition.y);
}

void GlobeController::SetRotations(Quaternion tilt, Quaternion spin) {
    if (xObject) xObject->Transform().SetLocalRotation(tilt);
    if (yObject) yObject->Transform().SetLocalRotation(spin);
    Changed();
}

void GlobeController::ZoomInstant(ZoomParameters zoomParameters) {
    CurrentZoomParameters = zoomParameters;
    // A running zoom gives way and leaves the flag and the button to this one.
    ++_zoomGeneration;
    _isZoomLerpInProgress = false;
    SetIsZoomed(zoomParameters.IsZoomed());
    Quaternion tilt, spin;
    ZoomPositionToQuaternions(zoomParameters.LocalPosition(), tilt, spin);
    SetRotations(tilt, spin);
    SetScale(CalculateScale(zoomParameters));
    if (engine::Transform* parent = ParentRect()) parent->SetLocalPosition(zoomParameters.IsZoomed() ? globeOffset : Vector3{});
    ResetZoomButton();
}

engine::Routine GlobeController::ZoomLerp(ZoomParameters zoomParameters, bool isPosLerp) {
    CurrentZoomParameters = zoomParameters;
    // Where gradual zooms are not allowed, the parameters are still stored as current but the
    // globe does not move.
    if (!_allowZoomLerp) co_return;
    std::uint64_t generation = ++_zoomGeneration;
    _isZoomLerpInProgress = true;
    // Start values are read from the globe as it stands, so a zoom that replaces another carries
    // on from where that one had got to.
    Quaternion startTilt = xObject ? xObject->Transform().LocalRotation() : Quaternion{};
    Quaternion startSpin = yObject ? yObject->Transform().LocalRotation() : Quaternion{};
    Quaternion targetTilt, targetSpin;
    ZoomPositionToQuaternions(zoomParameters.LocalPosition(), targetTilt, targetSpin);
    float startScale = Scale();
    float targetScale = CalculateScale(zoomParameters);
    ZoomButtonLerp(false);
    float time = 0;
    while (true) {
        // A newer zoom has taken over: it owns the flag and the button now.
        if (generation != _zoomGeneration) co_return;
        // Clearing the flag elsewhere also ends the loop early. The globe then stays where it is,
        // but the zoomed state and the button are still brought up to date below.
        if (time >= ZoomLerpDuration || !_isZoomLerpInProgress) break;
        time += engine::Time::DeltaTime();
        float e = engine::math::SmoothStep01(time / ZoomLerpDuration);
        // Without isPosLerp the rotation is left alone and only offset and scale move. The offset
        // grows from zero when zooming in and shrinks from its full value when zooming out.
        if (isPosLerp) SetRotations(Nlerp(startTilt, targetTilt, e), Nlerp(startSpin, targetSpin, e));
        if (engine::Transform* parent = ParentRect()) parent->SetLocalPosition(zoomParameters.IsZoomed() ? globeOffset * e : globeOffset * (1 - e));
        SetScale(startScale + (targetScale - startScale) * e);
        co_await engine::NextFrame{};
    }
    SetIsZoomed(zoomParameters.IsZoomed());
    ZoomButtonLerp(true);
    _isZoomLerpInProgress = false;
}

void GlobeController::StartGlobeRotation(float speed) {
    _isGlobeRotating = true;
    _rotationSpeed = speed;
}

void GlobeController::LateUpdate() {
    // The frame time goes in as the horizontal movement, which makes the speed degrees per second:
    // at speed 10, a frame of 0.02 seconds turns the globe by 0.2 degrees.
    if (_isGlobeRotating) RotateGlobe({engine::Time::DeltaTime(), 0});
}

void GlobeController::RotateGlobe(Vector2 delta) {
    if (!xObject || !yObject) return;
    // Outside a zoom each call counts by itself. During one the movement adds up, because ZoomLerp
    // may set the rotation anew each frame and a single small step would be overwritten.
    if (!_isZoomLerpInProgress) _accumulatedRotation = {};
    _accumulatedRotation.x += delta.y * _rotationSpeed;
    _accumulatedRotation.y -= delta.x * _rotationSpeed;
    // Made signed before the clamp: a tilt of 10 degrees below zero can read as 350, which would
    // otherwise be clamped to 50. The spin has no limit and may go round.
    float tilt = Signed(xObject->Transform().LocalEulerAngles().x + _accumulatedRotation.x);
    float spin = yObject->Transform().LocalEulerAngles().y + _accumulatedRotation.y;
    SetRotations(AboutX(std::clamp(tilt, -40.f, 50.f)), AboutY(spin));
}

void GlobeController::RotateGlobeForSafeArea() {
    float height = static_cast<float>(engine::Screen::Height());
    if (height <= 0) return;
    Rect safe = engine::Screen::SafeArea();
    float lower = safe.y, upper = safe.y + safe.height;
    // Tilts by the difference between the upper and the lower inset, so equal insets give no tilt.
    // With a height of 2000 and a safe area from 60 to 1860, the insets are 140 and 60 and the
    // tilt is 80 / 2000 * 50 = 2 degrees.
    float angle = std::clamp((height - upper - lower) / height * 50, -3.5f, 3.5f);
    Transform().SetLocalRotation(AboutX(angle));
}

// ---- Dimming, showing, fading, sizes ----------------------------------------------------------

void GlobeController::SetDimColor(Color color) {
    DimColor = color;
    if (landRenderer) landRenderer->overlay = color;
    if (waterRenderer) waterRenderer->overlay = color;
    // The lines take one opaque colour instead of an overlay: white at alpha 0, moving to the dim
    // colour as alpha rises to 1.
    if (borderRenderer) borderRenderer->color = Color::Lerp(Color::White(), color.WithAlpha(1), color.a);
    Changed();
}

engine::Routine GlobeController::DimBackground(bool isDim) {
    Color inactive = GamePalette::Current().inactiveGlobeLand;
    // Starts from fully clear or fully dimmed whatever the present state, so a call while the
    // globe is partly dimmed jumps to that end first.
    Color from = isDim ? Color::Clear() : inactive;
    Color to = isDim ? inactive : Color::Clear();
    float time = 0;
    while (time < DimDuration) {
        time += engine::Time::DeltaTime();
        SetDimColor(Color::Lerp(from, to, engine::math::SmoothStep01(time / DimDuration)));
        co_await engine::NextFrame{};
    }
}

void GlobeController::Show() {
    if (_mapParent) _mapParent->SetActive(true);
    if (globeMesh) globeMesh->SetActive(true);
    if (rim) rim->SetActive(true);
    // The camera is switched here only for globes with a GlobeRenderImage; the locations camera
    // stays as it is.
    if (GlobeRenderImage && globeCamera) globeCamera->SetEnabled(true);
    Changed();
}

void GlobeController::Hide() {
    if (_mapParent) _mapParent->SetActive(false);
    if (globeMesh) globeMesh->SetActive(false);
    if (rim) rim->SetActive(false);
    if (GlobeRenderImage && globeCamera) globeCamera->SetEnabled(false);
}

void GlobeController::Fade(float startAlpha, float endAlpha, float speed) {
    // Does nothing on a globe without a GlobeRenderImage.
    if (GlobeRenderImage) GlobeRenderImage->Fade(startAlpha, endAlpha, speed);
}

void GlobeController::FadeInstant(float endAlpha) {
    if (GlobeRenderImage) GlobeRenderImage->FadeInstant(endAlpha);
}

void GlobeController::ResizeRendered(::MapRole sizeClass, float distance, float outlineMax) {
    if (GlobeRenderImage) GlobeRenderImage->Resize(sizeClass);
    if (baseObject) baseObject->Transform().SetLocalPosition({0, 0, distance});
    GlobeOutlineThicknessMax = outlineMax;
    // Setting the same scale again is what puts the changes into effect: it works out the halo
    // from the resized image, the outline from the new maximum and the rim from the new distance,
    // so it has to come last.
    SetScale(Scale());
}

void GlobeController::ResizeForQuestion() {
    StopGlobeRotation();
    ResizeRendered(::MapRole::question, 1.95f, 0.2f);
}

void GlobeController::ResizeForMCOption() {
    StopGlobeRotation();
    ResizeRendered(::MapRole::option, 1.9f, 0.2f);
    // Starts out invisible; a later Fade or FadeInstant has to bring it into view.
    FadeInstant(0);
}

void GlobeController::ResizeForInfo() {
    StopGlobeRotation();
    ResizeRendered(::MapRole::info, 1.85f, 0.2f);
}

void GlobeController::ResizeForLocations() {
    // The distance is not touched, since InitializeLocationView has set it; only the outline and
    // what depends on it are worked out again.
    GlobeOutlineThicknessMax = 0.13f;
    UpdateGlobeOutline(Scale());
}

void GlobeController::ResizeForLevelMenuOption(ILevelMenuOption& levelMenuOption) {
    if (GlobeRenderImage) {
        GlobeRenderImage->Resize(::MapRole::levelMenuOption);
        if (GlobeRenderImage->renderImage) GlobeRenderImage->renderImage->SetColor(Color::White());
    }
    if (baseObject) baseObject->Transform().SetLocalPosition({0, 0, 1.85f});
    if (const ILevel* level = levelMenuOption.Level()) {
        // On a globe of any role but locations, 1.04 becomes a scale of 1.02 through
        // CalculateScale. Marked as not zoomed, it also puts the globe back without the offset.
        if (ZoomGroup* zoom = level->ZoomGroup()) ZoomInstant(ZoomParameters(zoom->ZoomInParameters.LocalPosition(), 1.04f, false));
        if (level->RegionGroup() && level->RegionGroup()->IsAllRegions())
            StartGlobeRotation(10);
        else
            StopGlobeRotation();
    }
    GlobeOutlineThicknessMax = 0.19f;
    // ZoomInstant above still used the former outline maximum, and may not have run at all, so the
    // scale is applied once more.
    SetScale(Scale());
}

float GlobeController::AutoClickScale(Region& region, bool isZoomIn) const {
    // Softens the zoom used for finding the region on the map: 2.35 becomes 2. Zooming out goes
    // back to 1.
    return isZoomIn ? (region.zoomInParameters.FindOnMapScale().x - 1) / 1.35f + 1 : 1.f;
}

ZoomParameters GlobeController::AutoClickPosition(Region& region, bool isZoomIn) const {
    return ZoomParameters(region.zoomInParameters.LocalPosition(), 1, false);
}

// Asks the camera for a new picture. Any method that alters what the globe shows has to end up
// here, or the view may keep the old one.
void GlobeController::Changed() {
    if (globeCamera) globeCamera->SetNeedsRender();
}
