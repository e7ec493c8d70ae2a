// The map of world editions: a globe of land and water whose vertices carry map-coordinate
// numbers, coloured through two 256-entry tables (one for land, one for water) so that colouring a
// region writes a few entries. It tilts and spins to a region's angles, zooms by scaling its
// spinning part, answers taps by casting a ray onto the sphere, and in every role but the location
// quiz's is drawn by its own camera into the texture of a GlobeRenderImage.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MapCoordinate.h"
#include "engine/render/MeshRenderer3D.h"
#include "maps/MapController.h"

namespace engine {
class Camera;
class PolylineRenderer3D;
}
class GlobeContent;
class GlobeRenderImage;

class GlobeController : public MapController {
public:
    // The globe's objects, set when its template is built.
    engine::Camera* globeCamera = nullptr;
    engine::Object* xObject = nullptr;     // tilts about x
    engine::Object* yObject = nullptr;     // spins about y; its scale is the zoom scale
    engine::Object* baseObject = nullptr;  // its position is the globe's distance from its camera
    engine::Object* globeMesh = nullptr;
    engine::Object* colliders = nullptr;
    engine::Object* highlights = nullptr;
    engine::Object* backgroundHalo = nullptr;
    engine::Object* rim = nullptr;  // the dark ring round the silhouette
    engine::Object* globeRenderImageTemplate = nullptr;
    engine::Object* globeCameraTemplate = nullptr;
    engine::MeshRenderer3D* waterRenderer = nullptr;
    engine::MeshRenderer3D* landRenderer = nullptr;
    engine::PolylineRenderer3D* borderRenderer = nullptr;
    engine::MeshRenderer3D* rimRenderer = nullptr;
    std::shared_ptr<const GlobeContent> content;

    // The colours under the tables: a land entry paints over the ground by its alpha, a water
    // entry tints the sea by its alpha.
    engine::Color _defaultWaterColor{0.6f, 0.79f, 0.93f, 1};
    engine::Color _defaultLandColor{0.98f, 0.97f, 0.91f, 1};
    engine::Color rimColor{0.22f, 0.33f, 0.43f, 1};

    std::map<Region*, engine::MeshRenderer3D*> _regionHighlights;
    // Several areas may share an abbreviation; every one of them is coloured.
    std::multimap<std::string, MapCoordinate*> _inactiveMapCoordinates;
    float _rotationSpeed = 10;
    std::vector<MapCoordinate> _mapCoordinates;
    engine::Vector3 globeOffset;
    std::array<bool, 256> GreyBytes{};
    // Entries start fully transparent: the ground and the sea as they are.
    engine::Palette LandRegionColors = ClearPalette();
    engine::Palette WaterRegionColors = ClearPalette();
    ::GlobeRenderImage* GlobeRenderImage = nullptr;
    ZoomParameters CurrentZoomParameters;
    float GlobeOutlineThicknessMax = 1;

    // What the sphere's look follows (the material properties of a shader elsewhere).
    float OutlineThickness = 0.4f;
    float GlobeOutlineThickness = 1;
    float Cutoff = 0.3f;
    engine::Color GlobeBorderColor = engine::Color::Black();
    engine::Color DimColor = engine::Color::Clear();
    std::array<engine::Color, 12> BorderColors{};
    bool GreyBorders = false;

    static engine::Palette ClearPalette();
    static constexpr engine::Color testGray{216 / 255.f, 232 / 255.f, 224 / 255.f, 1};
    static constexpr engine::Color testWaterGrey{228 / 255.f, 247 / 255.f, 248 / 255.f, 1};
    // The sphere's radius at zoom 1, in the units of its camera's space: small enough that the
    // largest zoom of a rendered globe (3.5 at the nearest distance, 1.85) stays in front of its
    // camera, which sees the sphere fill its texture at that distance.
    static constexpr float SphereRadius = 0.3f;
    static constexpr float RenderedFieldOfView = 19.2f;
    // The location globe's camera sees nearly parallel rays from afar, so that the largest zoom
    // (about 14 on tall screens) still leaves the sphere in front of it.
    static constexpr float LocationFieldOfView = 5;
    static constexpr float LocationDistance = 7.3f;
    static constexpr float ZoomLerpDuration = 0.8f;
    static constexpr float ColorLerpDuration = 0.25f;
    static constexpr float DimDuration = 0.25f;
    // Border lines at zoom 1 and the thinnest they get, in pixels of what the camera draws into.
    static constexpr float BorderWidthMax = 2.5f;
    static constexpr float BorderWidthMin = 1;

    bool IsZoomLerpInProgress() const override { return _isZoomLerpInProgress; }
    void SetIsZoomLerpInProgress(bool inProgress) override { _isZoomLerpInProgress = inProgress; }
    float Scale() const override;
    void SetScale(float scale) override;
    void SetCurrentRegionGroup(RegionGroup* group) override;
    void Initialize() override;
    void ClickRegion(engine::Vector2 screenPosition) override;
    void ChangeRegionAppearance(Region* region, const RegionAppearance& regionAppearance, bool isLerp) override;
    engine::Routine ZoomLerp(ZoomParameters zoomParameters, bool isPosLerp) override;
    void ZoomInstant(ZoomParameters zoomParameters) override;
    engine::Routine DimBackground(bool isDim) override;
    void UpdateRegionColorsToLevel(const ILevel& level) override;
    void ResetRegionColors() override;
    void Fade(float startAlpha, float endAlpha, float speed) override;
    void FadeInstant(float endAlpha) override;
    void Show() override;
    void Hide() override;
    void StartGlobeRotation(float speed) override;
    void StopGlobeRotation() override { _isGlobeRotating = false; }
    bool IsGlobeRotating() const { return _isGlobeRotating; }

    void InitializeMapCoordinates();
    void InitializeGreyColors();
    void InitializeColors();
    void InitializeBorderIndexes();
    void UpdateBorderColors(RegionGroup* regionGroup);
    void SetColors(Region* region, engine::Color landColor, engine::Color waterColor, engine::Color overlayColor);
    // Publishes both tables to the sphere: one pass for any number of SetColors.
    void RenderRegionColors();
    engine::Routine LerpRegionColor(Region* region, RegionAppearance regionAppearance);
    void ChangeInactiveMapCoordiatesColor(engine::Color color);
    // A tap at a point of the unit sphere (the content's frame): true when a collider took it.
    bool ClickOverlay(engine::Vector3 point);
    void ClickGlobe(engine::Vector3 point);

    float CalculateScale(ZoomParameters zoomParameters) const;
    void UpdateGlobeOutline(float scale);
    static void ZoomPositionToQuaternions(engine::Vector3 localPosition, engine::Quaternion& tilt, engine::Quaternion& spin);
    void RotateGlobe(engine::Vector2 delta);
    void RotateGlobeForSafeArea();
    void SetDimColor(engine::Color color);

    // The point of the unit sphere under a screen position (pixels), or false when the ray misses.
    bool PointUnder(engine::Vector2 screenPosition, engine::Vector3& point) const;
    // Where a point of the unit sphere shows in the location view, in canvas units; false when it
    // faces away or lies outside the view.
    bool ViewPointOf(engine::Vector3 point, engine::Vector2& worldPoint) const;
    // The colours the sphere shows for a number (the tables over the ground colours).
    engine::Color ShownLandColor(int number) const;
    engine::Color ShownWaterColor(int number) const;
    // The colour of each border layer as the lines are drawn.
    const std::vector<engine::Color>& BorderPalette() const;
    engine::Transform* ParentRect();

protected:
    void Awake() override;
    void LateUpdate() override;
    void ResizeForLevelMenuOption(ILevelMenuOption& levelMenuOption) override;
    void ResizeForLocations() override;
    void ResizeForQuestion() override;
    void ResizeForMCOption() override;
    void ResizeForInfo() override;
    float AutoClickScale(Region& region, bool isZoomIn) const override;
    ZoomParameters AutoClickPosition(Region& region, bool isZoomIn) const override;
    bool AutoClickTurnsToRegion() const override { return true; }

private:
    void ReadMapCoordinates();
    void InitializeRenderView();
    void InitializeLocationView();
    void ResizeRendered(::MapRole sizeClass, float distance, float outlineMax);
    void SetRotations(engine::Quaternion tilt, engine::Quaternion spin);
    void ApplyBorderPalette();
    void UpdateRim();
    // What this globe's camera shows changed; a camera that draws into a texture draws again.
    void Changed();

    bool _isGlobeRotating = false;
    bool _isZoomLerpInProgress = false;
    engine::Vector2 _accumulatedRotation;
    engine::Transform* _parentRect = nullptr;
    std::shared_ptr<engine::Palette> _landPalette = std::make_shared<engine::Palette>();
    std::shared_ptr<engine::Palette> _waterPalette = std::make_shared<engine::Palette>();
    // Each zoom takes a new number; a running zoom whose number is no longer current gives way.
    std::uint64_t _zoomGeneration = 0;
};
