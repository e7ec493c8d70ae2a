// The map of every edition that lies on a plane: a tree of interface pictures, one group per
// region plus background, border-line and decoration pictures. It finds each region's pictures by
// their names, colours them, answers taps by asking which picture lies under the finger, zooms by
// scaling and moving the whole tree, and switches the border lines to a cut-off material when
// zoomed far in, so that their soft edges do not smear.
#pragma once

#include <cstdint>
#include <vector>

#include "maps/MapController.h"

namespace engine::ui {
class Image;
class RawImage;
}
class UpdateOutlineThickness;

class FlatMapController : public MapController {
public:
    // Set by the template loader from the template's parents.
    engine::Object* _borderLinesParent = nullptr;
    engine::Object* _backgroundGreyParent = nullptr;
    engine::Object* _otherAlphaClipParent = nullptr;

    UpdateOutlineThickness* outlineThicknessController = nullptr;
    ZoomParameters CurrentZoomParameters;
    float MapScaleInfo = 0.85f;
    float MapScaleQuestion = 0.925f;
    float MapScaleMCOption = 0.675f;
    float MapScaleLocations = 1.65f;

    bool IsZoomLerpInProgress() const override { return _isZoomLerpInProgress; }
    void SetIsZoomLerpInProgress(bool inProgress) override { _isZoomLerpInProgress = inProgress; }
    float Scale() const override;
    void SetScale(float scale) override;
    void Initialize() override;
    TapTarget TapTargetAt(engine::Vector2 screenPosition) override;
    std::vector<Region*> SelectableRegionsNear(engine::Vector2 screenPosition, float radiusPixels) override;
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

    void AdjustAlphaCutoffByScale(float scale);
    void AssignAlphaClipMaterials(float material);
    void InitializeFlatMapRegions();
    void CreateRegionMap(engine::Object& obj);
    void MakeRegionImageClickable(engine::ui::Image& image, const std::string& imageType);
    void AdjustForSelectDifficultyMapPosition(bool isSelectDifficultyMenu);

    // The cut-off now given to the alpha-clip pictures; 0 is the interface's default material.
    float UIMaterial() const { return _UIMaterial; }
    const std::vector<engine::ui::Image*>& AlphaClipImages();
    const std::vector<engine::ui::Image*>& BackgroundImages();
    // The region type of an image name: "Region", "RegionW", "Highlight", "Collider" or "".
    static std::string ImageType(const std::string& name);

    static constexpr float ZoomLerpSpeed = 1.25f;
    static constexpr float AlphaCutoffScale = 2.5f;
    static constexpr float DimSpeed = 2;

protected:
    void ResizeForLevelMenuOption(ILevelMenuOption& levelMenuOption) override;
    void ResizeForLocations() override { ResizeForRole(MapScaleLocations); }
    void ResizeForQuestion() override { ResizeForRole(MapScaleQuestion); }
    void ResizeForMCOption() override { ResizeForRole(MapScaleMCOption); }
    void ResizeForInfo() override { ResizeForRole(MapScaleInfo); }
    float AutoClickScale(Region& region, bool isZoomIn) const override;
    ZoomParameters AutoClickPosition(Region& region, bool isZoomIn) const override;

private:
    void ResizeForRole(float scale);
    engine::ui::Image* BackgroundImage();
    engine::ui::Image* OwnImage() const;

    float _UIMaterial = 0;
    std::vector<engine::ui::Image*> _alphaClipImages;
    bool _alphaClipImagesGathered = false;
    engine::Color _backgroundColor = engine::Color::Clear();
    engine::Color _backgroundDimColor = engine::Color::Clear();
    engine::ui::Image* _backgroundImage = nullptr;
    bool _isZoomLerpInProgress = false;
    float _menuLevelOptionMapScale = 0;
    std::vector<engine::ui::Image*> _backgroundImages;
    std::vector<engine::ui::RawImage*> _backgroundRawImages;
    bool _backgroundGathered = false;
    // Each zoom takes a new number; a running zoom whose number is no longer current gives way.
    std::uint64_t _zoomGeneration = 0;
};
