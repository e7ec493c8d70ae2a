/*
 * Sorts the pictures under "Regions" into one FlatMapRegion per region, and colours, hit tests,
 * zooms and fades the map through them. Initialize has to run first, because taps, colours and
 * fades work on the entries it puts into _regionMaps. Both zoom methods go through SetScale, so
 * the border cut-off follows the scale, and both raise _zoomGeneration, which makes an older
 * ZoomLerp stop. Several picture lists and colours are gathered on first use and then kept. Role
 * sizes are written to _mapParent, while zooms write to the map object itself.
 */
#include "maps/FlatMapController.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/ZoomGroup.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Raycaster.h"
#include "maps/ClickMapArea.h"
#include "maps/FlatMapRegion.h"
#include "maps/FlatMapTouchController.h"
#include "maps/MapReferences.h"
#include "maps/UpdateOutlineThickness.h"
#include "quiz/ILevel.h"
#include "ui/Transitions.h"

namespace {

// A name without an underscore comes back whole, since substr then runs to the end; a plain
// "Collider" therefore still counts as a collider picture.
std::string FirstPart(const std::string& name) { return name.substr(0, name.find('_')); }

// The text after the first underscore, up to a further one.
std::string SecondPart(const std::string& name) {
    // "Region_FR_2" has underscores at 6 and 9, so 9 - 6 - 1 = 2 characters are taken from
    // position 7, giving "FR". A name without an underscore gives an empty code.
    std::size_t first = name.find('_');
    if (first == std::string::npos) return {};
    std::size_t second = name.find('_', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::shared_ptr<engine::Sprite> MakeSolidCircle() {
    constexpr int size = 64;
    std::vector<std::uint8_t> pixels(size * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, hence the half. Alpha falls from full to
            // nothing over the last pixel before the rim: pixel (63, 32) lies 31.504 from the
            // centre, so its edge is 0.496 and its alpha 126, while the corners clamp to 0.
            float dx = x + 0.5f - size / 2.f, dy = y + 0.5f - size / 2.f;
            float edge = size / 2.f - std::sqrt(dx * dx + dy * dy);
            pixels[(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(engine::math::Clamp01(edge) * 255);
        }
    return engine::Sprite::FromPixels(size, size, std::move(pixels), "solidCircle");
}

// The circle is drawn once and kept in MapReferences, so the highlights of all flat maps share one
// sprite.
const std::shared_ptr<engine::Sprite>& SolidCircle() {
    MapReferences& refs = MapReferences::Instance();
    if (!refs.solidCircle) refs.solidCircle = MakeSolidCircle();
    return refs.solidCircle;
}

}  // namespace

// The empty result matters as much as the types: tap resolution skips such pictures, and fading
// treats them as background. The whole first part must match, so a new prefix has to be added here
// before its pictures count as part of a region.
std::string FlatMapController::ImageType(const std::string& name) {
    std::string type = FirstPart(name);
    if (type == "Region" || type == "RegionW" || type == "Highlight" || type == "Collider") return type;
    return {};
}

engine::ui::Image* FlatMapController::OwnImage() const { return GetComponent<engine::ui::Image>(); }

void FlatMapController::Initialize() {
    InitializeFlatMapRegions();
    if (_borderLinesParent) {
        outlineThicknessController = _borderLinesParent->GetComponent<UpdateOutlineThickness>();
        if (!outlineThicknessController) outlineThicknessController = _borderLinesParent->AddComponent<UpdateOutlineThickness>();
        outlineThicknessController->Initialize();
    }
    MapReferences& refs = MapReferences::Instance();
    if (_mapRole == ::MapRole::locations) {
        // On the locations map the controller's own picture is switched off; maps in other roles
        // show it.
        if (auto* image = OwnImage()) image->SetEnabled(false);
        auto* touch = GetObject().AddComponent<FlatMapTouchController>();
        refs.mapTouchController = touch;
        if (refs.EnableStencil) refs.EnableStencil(false);
        // Border lines lie over the regions: a finger that goes down on a line still belongs to
        // the map, and the tap resolution passes over the line to the region beneath.
        if (_borderLinesParent)
            for (auto* image : _borderLinesParent->GetComponentsInChildren<engine::ui::Image>(true)) {
                image->GetObject().AddComponent<ClickMapArea>();
                // A finger counts only where the line is really drawn, so the transparent rest of
                // a line's rectangle does not catch it.
                image->SetAlphaHitTestMinimumThreshold(0.1f);
            }
    } else if (auto* image = OwnImage()) {
        image->SetEnabled(true);
    }
    // Only the picture is switched off. The object stays, because its rectangle is the pan limit
    // of the touch controller.
    if (engine::Object* bounds = GetObject().FindChild("Bounds"))
        if (auto* image = bounds->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
}

void FlatMapController::InitializeFlatMapRegions() {
    engine::Object* regions = GetObject().FindChild("Regions");
    if (!regions) return;
    for (int i = 0; i < regions->ChildCount(); ++i) CreateRegionMap(*regions->Child(i));
}

// Sorts the pictures of one group by name into a FlatMapRegion. Groups without an underscore, or
// whose code the generator does not know, are passed over silently and get no entry, so later
// calls for such a region do nothing.
void FlatMapController::CreateRegionMap(engine::Object& obj) {
    if (obj.Name().find('_') == std::string::npos) return;
    RegionsGenerator* loader = RegionsGenerator::Instance;
    if (!loader) return;
    auto found = loader->regionsDict.find(SecondPart(obj.Name()));
    if (found == loader->regionsDict.end()) return;
    Region* region = found->second;
    auto regionMap = std::make_shared<FlatMapRegion>(region);
    for (engine::ui::Image* image : obj.GetComponentsInChildren<engine::ui::Image>(true)) {
        image->GetObject().SetActive(true);
        std::string type = ImageType(image->GetObject().Name());
        if (type == "Region" || type == "RegionW") {
            regionMap->LandImages.push_back(image);
        } else if (type == "Highlight") {
            // The highlight's own sprite is replaced, so the dot looks the same whatever the
            // template holds.
            image->SetSprite(SolidCircle());
            regionMap->OverlayImages.push_back(image);
        } else if (type == "Collider") {
            regionMap->ColliderImages.push_back(image);
        }
        // Outlines are collected from pictures of any name, including those that ImageType does
        // not recognise.
        if (auto* outline = image->GetComponent<engine::ui::Outline>()) regionMap->Outlines.push_back(outline);
        if (_mapRole == ::MapRole::locations && !type.empty()) MakeRegionImageClickable(*image, type);
    }
    // The region is the key, so a second group with the same code would replace the entry of the
    // first.
    _regionMaps[region] = std::move(regionMap);
}

void FlatMapController::MakeRegionImageClickable(engine::ui::Image& image, const std::string& imageType) {
    if (!image.GetObject().GetComponent<ClickMapArea>()) image.GetObject().AddComponent<ClickMapArea>();
    // Land and highlight pictures take a finger only where they are visibly drawn, which keeps
    // overlapping rectangles of neighbours apart. Collider pictures keep the threshold they came
    // with.
    if (imageType != "Collider") image.SetAlphaHitTestMinimumThreshold(0.1f);
}

// Takes the first hit in raycast order that has a region type, passing over border lines and
// decoration. Once such a picture is hit the second value is true, even when there is no
// GameController to turn the code into a region; with no such hit the default target is returned.
IMapController::TapTarget FlatMapController::TapTargetAt(engine::Vector2 screenPosition) {
    engine::Vector2 world = screenPosition * engine::Input::UnitsPerPixel();
    GameController* game = GameController::Instance;
    for (const engine::ui::RaycastResult& hit : engine::ui::Raycaster::RaycastAll(world)) {
        if (!hit.object) continue;
        const std::string& name = hit.object->Name();
        if (ImageType(name).empty()) continue;
        return {game ? game->CodeToRegion(SecondPart(name)) : nullptr, true};
    }
    return {};
}

// Returns the selectable regions within the radius, nearest first. Each region is listed once, at
// the smallest distance of its usable pictures. Position and radius arrive in pixels and are both
// converted to world units before measuring.
std::vector<Region*> FlatMapController::SelectableRegionsNear(engine::Vector2 screenPosition, float radiusPixels) {
    float unitsPerPixel = engine::Input::UnitsPerPixel();
    engine::Vector2 world = screenPosition * unitsPerPixel;
    float radius = radiusPixels * unitsPerPixel;
    // Only what shows in the map's frame counts.
    engine::Rect frame;
    const engine::Rect* area = nullptr;
    if (engine::Object* mask = MapReferences::Instance().mapMask) {
        // Corners 0 and 2 are taken as opposite corners, so their difference gives the frame's
        // width and height. Without a mask, area stays null and no frame is passed on.
        auto corners = mask->Transform().WorldCorners();
        frame = {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        area = &frame;
    }
    std::vector<std::pair<float, Region*>> found;
    for (auto& [region, regionMap] : _regionMaps) {
        if (!region->IsSelectable) continue;
        // A negative value means nothing found yet, and HitDistance likewise reports a miss as
        // negative. Distances of -1, 0.4 and 0.2 leave best at 0.2; three misses leave it at -1
        // and the region out of the result.
        float best = -1;
        for (const auto* images : {&regionMap->OverlayImages, &regionMap->ColliderImages, &regionMap->LandImages})
            for (engine::ui::Image* image : *images) {
                if (!image->IsActiveAndEnabled() || !image->RaycastTarget()) continue;
                float distance = image->HitDistance(world, radius, area);
                if (distance >= 0 && (best < 0 || distance < best)) best = distance;
            }
        if (best >= 0) found.push_back({best, region});
    }
    // Being stable, the sort leaves regions at equal distance in the order in which _regionMaps
    // holds them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Region*> regions;
    for (auto& [distance, region] : found) regions.push_back(region);
    return regions;
}

// A region without pictures on this map is ignored, which lets callers pass regions of the whole
// game or level without checking first.
void FlatMapController::ChangeRegionAppearance(Region* region, const RegionAppearance& regionAppearance, bool isLerp) {
    auto found = _regionMaps.find(region);
    if (found == _regionMaps.end()) return;
    if (isLerp)
        found->second->LerpColors(regionAppearance);
    else
        found->second->SetColors(regionAppearance);
}

void FlatMapController::ResetRegionColors() {
    const GameController* game = GameController::Instance;
    if (!game) return;
    for (Region* region : game->Regions()) ChangeRegionAppearance(region, MapReferences::Instance().defaultRegionAppearance, false);
}

void FlatMapController::UpdateRegionColorsToLevel(const ILevel& level) {
    _selectedRegion = nullptr;
    MapReferences& refs = MapReferences::Instance();
    // Everything is made inactive before the level's regions get the default look. In the opposite
    // order this loop would wipe out the selectable ones.
    for (auto& [region, regionMap] : _regionMaps) regionMap->SetColors(refs.inactiveRegionAppearance);
    for (Region* region : level.SelectableRegions()) ChangeRegionAppearance(region, refs.defaultRegionAppearance, false);
}

// One axis is enough, as SetScale writes the same value to x and y.
float FlatMapController::Scale() const { return Transform().LocalScale().x; }

void FlatMapController::SetScale(float scale) {
    Transform().SetLocalScale({scale, scale, 1});
    AdjustAlphaCutoffByScale(scale);
}

void FlatMapController::AdjustAlphaCutoffByScale(float scale) {
    float wanted = scale >= AlphaCutoffScale ? MapReferences::Instance().defaultUIMaterialWithAlphaCutoff : 0.f;
    // The pictures are touched only when the scale crosses AlphaCutoffScale. Going from 2.4 to 2.6
    // assigns the cut-off, going on to 3 finds it already in place, and dropping below 2.5 sets 0
    // again. This matters because a zoom calls here every frame.
    if (wanted == _UIMaterial) return;
    _UIMaterial = wanted;
    AssignAlphaClipMaterials(wanted);
}

// The list is built on the first call and kept as plain pointers, so pictures added under the
// three parents afterwards do not get the cut-off.
const std::vector<engine::ui::Image*>& FlatMapController::AlphaClipImages() {
    if (!_alphaClipImagesGathered) {
        _alphaClipImagesGathered = true;
        for (engine::Object* parent : {_borderLinesParent, _backgroundGreyParent, _otherAlphaClipParent})
            if (parent)
                for (auto* image : parent->GetComponentsInChildren<engine::ui::Image>(false)) _alphaClipImages.push_back(image);
    }
    return _alphaClipImages;
}

void FlatMapController::AssignAlphaClipMaterials(float material) {
    for (engine::ui::Image* image : AlphaClipImages()) image->SetAlphaCutoff(material);
}

engine::Routine FlatMapController::ZoomLerp(ZoomParameters zoomParameters, bool isPosLerp) {
    CurrentZoomParameters = zoomParameters;
    // The number is copied into this routine, so it can tell after every wait whether another zoom
    // has begun since.
    std::uint64_t generation = ++_zoomGeneration;
    _isZoomLerpInProgress = true;
    // The start is read from the map as it stands, so a zoom that interrupts another continues
    // from the current place without a jump.
    engine::Vector3 startPosition = Transform().LocalPosition();
    float startScale = Transform().LocalScale().x;
    engine::Vector3 endPosition = zoomParameters.LocalPosition();
    float endScale = zoomParameters.Scale().x;
    ZoomButtonLerp(false);
    float t = 0;
    while (true) {
        // A newer zoom has taken over: it owns the flag and the button now.
        if (generation != _zoomGeneration) co_return;
        // Clearing the flag through SetIsZoomLerpInProgress stops the movement where it is. Unlike
        // a takeover, this still runs the closing steps below.
        if (!_isZoomLerpInProgress) break;
        // At a speed of 1.25, t reaches 1 after 0.8 seconds, whatever the frame rate.
        t += engine::Time::DeltaTime() * ZoomLerpSpeed;
        float e = engine::math::SmoothStep01(t);
        SetScale(startScale + (endScale - startScale) * e);
        Transform().SetLocalPosition(startPosition + (endPosition - startPosition) * e);
        co_await engine::NextFrame{};
        // Tested after the wait, so the final position has been on the map for a frame before the
        // zoom is reported as finished.
        if (t >= 1) break;
    }
    // The break above comes straight after a wait, in which a newer zoom may have started. Without
    // this second look the old zoom would overwrite the newer one's zoom state, button and flag.
    if (generation != _zoomGeneration) co_return;
    SetIsZoomed(zoomParameters.IsZoomed());
    ZoomButtonLerp(true);
    _isZoomLerpInProgress = false;
}

void FlatMapController::ZoomInstant(ZoomParameters zoomParameters) {
    CurrentZoomParameters = zoomParameters;
    // Makes a running ZoomLerp give way when it next resumes; otherwise it would pull the map back
    // onto its own path.
    ++_zoomGeneration;
    SetIsZoomed(zoomParameters.IsZoomed());
    SetScale(zoomParameters.Scale().x);
    Transform().SetLocalPosition(zoomParameters.LocalPosition());
    ResetZoomButton();
}

engine::ui::Image* FlatMapController::BackgroundImage() {
    if (!_backgroundImage)
        if (engine::Object* regions = GetObject().FindChild("Regions")) _backgroundImage = regions->GetComponent<engine::ui::Image>();
    if (_backgroundImage) {
        // Clear marks a colour not read yet. The original is stored only once, so a background
        // that is already dimmed is never taken as the base and dimmed further.
        if (_backgroundColor == engine::Color::Clear()) _backgroundColor = _backgroundImage->GetColor();
        // Each channel drops by an eighth, so 0.5 becomes 0.375, and the dimmed colour is opaque.
        if (_backgroundDimColor == engine::Color::Clear())
            _backgroundDimColor = {_backgroundColor.r - 0.125f, _backgroundColor.g - 0.125f, _backgroundColor.b - 0.125f, 1};
    }
    return _backgroundImage;
}

engine::Routine FlatMapController::DimBackground(bool isDim) {
    engine::ui::Image* background = BackgroundImage();
    if (!background) co_return;
    // The fade starts from the stored colour, not from what the picture shows at that moment.
    engine::Color from = isDim ? _backgroundColor : _backgroundDimColor;
    engine::Color to = isDim ? _backgroundDimColor : _backgroundColor;
    co_await Transitions::ImageColorLerp(&background->GetObject(), from, to, DimSpeed);
}

// Fills both background lists in one pass but returns only the Image list. Code that reads
// _backgroundRawImages must therefore call this first, as Fade and FadeInstant do.
const std::vector<engine::ui::Image*>& FlatMapController::BackgroundImages() {
    if (!_backgroundGathered) {
        _backgroundGathered = true;
        for (auto* image : GetObject().GetComponentsInChildren<engine::ui::Image>(true))
            if (ImageType(image->GetObject().Name()).empty()) _backgroundImages.push_back(image);
        for (auto* image : GetObject().GetComponentsInChildren<engine::ui::RawImage>(true))
            if (ImageType(image->GetObject().Name()).empty()) _backgroundRawImages.push_back(image);
    }
    return _backgroundImages;
}

void FlatMapController::Fade(float startAlpha, float endAlpha, float speed) {
    // Region pictures are given only the end value; startAlpha and speed shape the background
    // alone.
    for (auto& [region, regionMap] : _regionMaps) regionMap->LerpAlphas(endAlpha);
    for (engine::ui::Image* image : BackgroundImages()) {
        // Routines are started only on pictures active in the tree. Hidden ones get the end alpha
        // directly, so they are right when shown later.
        if (image->GetObject().ActiveInHierarchy())
            image->StartRoutine(Transitions::FadeImageLerp(&image->GetObject(), startAlpha, endAlpha, speed, false, false));
        else
            image->SetColor(image->GetColor().WithAlpha(endAlpha));
    }
    for (engine::ui::RawImage* image : _backgroundRawImages) {
        if (image->GetObject().ActiveInHierarchy())
            image->StartRoutine(Transitions::FadeRawImageLerp(&image->GetObject(), startAlpha, endAlpha, speed));
        else
            image->SetColor(image->GetColor().WithAlpha(endAlpha));
    }
}

void FlatMapController::FadeInstant(float endAlpha) {
    for (auto& [region, regionMap] : _regionMaps) regionMap->SetAlphas(endAlpha);
    for (engine::ui::Image* image : BackgroundImages()) image->SetColor(image->GetColor().WithAlpha(endAlpha));
    for (engine::ui::RawImage* image : _backgroundRawImages) image->SetColor(image->GetColor().WithAlpha(endAlpha));
}

void FlatMapController::Show() {
    if (_mapParent) _mapParent->SetActive(true);
}

void FlatMapController::Hide() {
    if (_mapParent) _mapParent->SetActive(false);
}

void FlatMapController::ResizeForRole(float scale) {
    if (!_mapParent) return;
    // This scale is separate from the zoom, which SetScale writes to the map object, so the role's
    // size has no part in the AlphaCutoffScale comparison.
    _mapParent->Transform().SetLocalScale({scale, scale, 1});
    _mapParent->Transform().SetLocalPosition({0, 0, 0});
    if (outlineThicknessController) outlineThicknessController->ResetOutlineScaleFactor();
}

void FlatMapController::ResizeForLevelMenuOption(ILevelMenuOption& levelMenuOption) {
    const GameController* game = GameController::Instance;
    // The range test relies on option1 to option4 standing next to each other in MapRole.
    bool isOption = _mapRole >= ::MapRole::option1 && _mapRole <= ::MapRole::option4;
    if (game && ((!game->showOceanMapAns && isOption) || (!game->showOceanMapQue && _mapRole == ::MapRole::question)))
        if (auto* image = OwnImage()) image->SetEnabled(false);
    if (!_mapParent) return;
    _mapParent->SetActive(true);
    // Zero means not settled yet. LevelMenuMapScale is asked until it gives a usable value; if it
    // is unset or returns 0, 0.875 is stored and kept from then on.
    if (_menuLevelOptionMapScale == 0) {
        auto& scale = MapReferences::Instance().LevelMenuMapScale;
        _menuLevelOptionMapScale = scale ? scale() : 0;
        if (_menuLevelOptionMapScale == 0) _menuLevelOptionMapScale = 0.875f;
    }
    _mapParent->Transform().SetLocalScale({_menuLevelOptionMapScale, _menuLevelOptionMapScale, 1});
    // Puts the map at the zoomed-in view of the group of all regions, and leaves the zoom alone if
    // there is no such group.
    if (game && game->allRegionsGroup)
        if (ZoomGroup* zoom = game->allRegionsGroup->PrimaryZoomGroup()) ZoomInstant(zoom->ZoomInParameters);
    engine::Vector3 position = game ? game->menu7_MapPos : engine::Vector3{};
    _mapParent->Transform().SetLocalPosition({position.x, position.y, 0});
    if (outlineThicknessController) outlineThicknessController->ResetOutlineScaleFactor();
}

void FlatMapController::AdjustForSelectDifficultyMapPosition(bool isSelectDifficultyMenu) {
    if (!_mapParent) return;
    const GameController* game = GameController::Instance;
    // Outside the difficulty menu, or without a GameController, the parent goes back to the
    // origin.
    engine::Vector3 position = isSelectDifficultyMenu && game ? game->menu7_MapPos : engine::Vector3{};
    _mapParent->Transform().SetLocalPosition({position.x, position.y, 0});
}

float FlatMapController::AutoClickScale(Region& region, bool isZoomIn) const {
    return (isZoomIn ? region.zoomInParameters : region.zoomOutParameters).Scale().x;
}

ZoomParameters FlatMapController::AutoClickPosition(Region& region, bool isZoomIn) const {
    // Only the position comes from the region here; the 1 is a fixed scale, and the region's own
    // is given by AutoClickScale.
    return ZoomParameters((isZoomIn ? region.zoomInParameters : region.zoomOutParameters).LocalPosition(), 1, false);
}
