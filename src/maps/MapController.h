// What the flat map and the globe share: the role and where the map sits for it, the role's zoom
// button with its animation, selecting a region by tap, lending the map to the level menu, the
// automatic tap of the store capture, and following the menus (shown and hidden with them, its
// own routines stopped whenever the current menu changes). Every instance with a role is listed.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "maps/IMapController.h"

class MapController : public engine::Component, public IMapController {
public:
    ~MapController() override;

    static MapController* GetByMapRole(::MapRole mapRole);
    static const std::vector<MapController*>& MapControllers() { return _mapControllers; }

    RegionMapDictionary& RegionMaps() override { return _regionMaps; }
    void SetRegionMaps(RegionMapDictionary regionMaps) override { _regionMaps = std::move(regionMaps); }
    Region* SelectedRegion() const override { return _selectedRegion; }
    void SetSelectedRegion(Region* region) override { _selectedRegion = region; }
    ::MapRole MapRole() const override { return _mapRole; }
    void SetMapRole(::MapRole role) override;
    engine::Object* SceneObject() const override { return &GetObject(); }
    engine::Object* ZoomButton() override;
    bool IsZoomed() const override { return _isZoomed; }
    void SetIsZoomed(bool isZoomed) override;
    engine::Object* MapParent() const override { return _mapParent; }
    void SetMapParent(engine::Object* mapParent) override { _mapParent = mapParent; }
    bool AllowZoomLerp() const override { return _allowZoomLerp; }
    void SetAllowZoomLerp(bool allow) override { _allowZoomLerp = allow; }
    RegionGroup* CurrentRegionGroup() const override { return _currentRegionGroup; }
    void SetCurrentRegionGroup(RegionGroup* group) override { _currentRegionGroup = group; }

    // Named here too, so that handlers taken as &MapController::Show and ::Hide point at this class.
    void Show() override = 0;
    void Hide() override = 0;
    void SelectRegion(Region* region) override;
    void SelectRegion(const std::string& twoLetterCode) override;
    void ClickZoom(Region* region) override;
    void MoveToLevelMenuOption(ILevelMenuOption& levelMenuOption) override;
    void MoveToDefault() override;
    engine::Routine AutoClickRegionOnMap(Region* region, bool isZoomIn) override;
    void StartGlobeRotation(float speed) override {}
    void StopGlobeRotation() override {}

    void ResetZoomButton();
    void UpdateZoomButtonImage(bool isZoomed);
    void ZoomButtonLerp(bool isEnable);
    void ShowQuestionMap();
    void ShowOptionMap();

    static constexpr float ZoomButtonSpeed = 5;

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void ResizeForLevelMenuOption(ILevelMenuOption& levelMenuOption) = 0;
    virtual void ResizeForLocations() = 0;
    virtual void ResizeForQuestion() = 0;
    virtual void ResizeForMCOption() = 0;
    virtual void ResizeForInfo() = 0;
    // The scale of the automatic tap's zoom.
    virtual float AutoClickScale(Region& region, bool isZoomIn) const = 0;
    virtual ZoomParameters AutoClickPosition(Region& region, bool isZoomIn) const = 0;
    // Whether the automatic tap must move the view even for a screenshot: a flat map shows every
    // region already, a globe only its near side.
    virtual bool AutoClickTurnsToRegion() const { return false; }

    bool _isZoomed = false;
    ::MapRole _mapRole = ::MapRole::question;
    engine::Object* _mapParent = nullptr;
    engine::Object* _zoomButton = nullptr;
    engine::RoutineHandle _zoomButtonRoutine;
    RegionMapDictionary _regionMaps;
    Region* _selectedRegion = nullptr;
    bool _allowZoomLerp = true;
    RegionGroup* _currentRegionGroup = nullptr;

private:
    void InitializeHandlers();
    void Subscribe(engine::Event<>* event, void (MapController::*handler)());
    void Unsubscribe();
    void ShowWhenTopicIsMap(const Topic* topic);

    static inline std::vector<MapController*> _mapControllers;
    std::vector<std::pair<engine::Event<>*, engine::Event<>::Id>> _subscriptions;
    bool _hasRole = false;
};
