// What every caller knows of a map: the quizzes, the options, the level menu and the region
// selection menu talk to a flat map or a globe only through this interface. A map has a role
// (which place it fills), colours its regions, zooms, fades, dims and answers taps.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ZoomParameters.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "maps/MapRole.h"

namespace engine {
class Object;
}
class FlatMapRegion;
class ILevel;
class ILevelMenuOption;
class Region;
class RegionAppearance;
class RegionGroup;
class Topic;

using RegionMapDictionary = std::map<Region*, std::shared_ptr<FlatMapRegion>>;

class IMapController {
public:
    virtual ~IMapController() = default;

    virtual RegionMapDictionary& RegionMaps() = 0;
    virtual void SetRegionMaps(RegionMapDictionary regionMaps) = 0;
    virtual Region* SelectedRegion() const = 0;
    virtual void SetSelectedRegion(Region* region) = 0;
    virtual ::MapRole MapRole() const = 0;
    // Initialises the map for the role, hides it and puts it in its place.
    virtual void SetMapRole(::MapRole role) = 0;
    virtual engine::Object* SceneObject() const = 0;
    // The role's zoom button, or null.
    virtual engine::Object* ZoomButton() = 0;
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
    virtual bool IsZoomed() const = 0;
    virtual void SetIsZoomed(bool isZoomed) = 0;
    virtual engine::Object* MapParent() const = 0;
    virtual void SetMapParent(engine::Object* mapParent) = 0;
    virtual bool IsZoomLerpInProgress() const = 0;
    virtual void SetIsZoomLerpInProgress(bool inProgress) = 0;
    virtual bool AllowZoomLerp() const = 0;
    virtual void SetAllowZoomLerp(bool allow) = 0;
    virtual RegionGroup* CurrentRegionGroup() const = 0;
    virtual void SetCurrentRegionGroup(RegionGroup* group) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // A tap at a screen position in pixels (origin bottom-left); nothing when no region is hit.
    virtual void ClickRegion(engine::Vector2 screenPosition) = 0;
    // What a tap at a screen position lands on: the region it selects (null where it selects
    // none, as on areas outside the current group) and whether it landed on a region at all, of
    // any kind (false on the open sea and in gaps).
    struct TapTarget {
        Region* region = nullptr;
        bool onRegion = false;
    };
    virtual TapTarget TapTargetAt(engine::Vector2 screenPosition) = 0;
    // The selectable regions that show a point a tap would land on within a radius (pixels) of a
    // screen position, nearest first.
    virtual std::vector<Region*> SelectableRegionsNear(engine::Vector2 screenPosition, float radiusPixels) = 0;
    virtual void SelectRegion(Region* region) = 0;
    virtual void SelectRegion(const std::string& twoLetterCode) = 0;
    virtual void ClickZoom(Region* region) = 0;
    virtual void Fade(float startAlpha, float endAlpha, float speed) = 0;
    virtual void FadeInstant(float endAlpha) = 0;
    virtual void Initialize() = 0;
    virtual void ChangeRegionAppearance(Region* region, const RegionAppearance& regionAppearance, bool isLerp) = 0;
    virtual engine::Routine ZoomLerp(ZoomParameters zoomParameters, bool isPosLerp) = 0;
    virtual void ZoomInstant(ZoomParameters zoomParameters) = 0;
    virtual void MoveToLevelMenuOption(ILevelMenuOption& levelMenuOption) = 0;
    virtual void MoveToDefault() = 0;
    virtual engine::Routine DimBackground(bool isDim) = 0;
    virtual void UpdateRegionColorsToLevel(const ILevel& level) = 0;
    virtual void ResetRegionColors() = 0;
    virtual engine::Routine AutoClickRegionOnMap(Region* region, bool isZoomIn) = 0;
    virtual void StartGlobeRotation(float speed) = 0;
    virtual void StopGlobeRotation() = 0;
};

// What a level option of the level menu offers the map it borrows: the mask the map goes into,
// the option's level, and a place to remember which map it holds.
class ILevelMenuOption {
public:
    virtual ~ILevelMenuOption() = default;
    virtual engine::Object* details_Locations_Mask() const = 0;
    virtual const ILevel* Level() const = 0;
    virtual void SetMapController(IMapController* mapController) = 0;
};
