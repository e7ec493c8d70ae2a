// One tile of a region-selection page: a region's silhouette, code and result for the current
// topic pair, a button that takes the region in or out of the custom quiz and one that opens the
// region's card. Whether a region is taken is stored per topic pair and per kind of page.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class Region;
class RegionGroup;
class SelectRegionsMenu;

class RegionBlock : public engine::Cloneable<RegionBlock> {
public:
    engine::Vector3 adjustedSilhouettePosition{0, -20, 0};
    engine::ui::Image* silhouetteImage = nullptr;
    engine::ui::Image* setActiveImage = nullptr;
    engine::ui::Image* buttonImage = nullptr;
    engine::ui::Image* shadowImage = nullptr;
    engine::ui::Text* abbrText = nullptr;
    engine::ui::Text* highScoreText = nullptr;
    engine::ui::Button* moreInfoButton = nullptr;
    engine::ui::Button* setActiveButton = nullptr;
    engine::Object* silhouetteAdjuster = nullptr;
    // The on/off symbol: what a click would do next (take out, take in).
    std::shared_ptr<engine::Sprite> setActiveSprite;
    std::shared_ptr<engine::Sprite> setInactiveSprite;
    ::RegionGroup* RegionGroup = nullptr;

    // The menu the block reports to; unset in a block outside a menu.
    static inline SelectRegionsMenu* Menu = nullptr;

    ::Region* Region() const { return _region; }
    void SetRegion(::Region* region);

    std::string IsSelectedKey() const;
    bool IsSelected() const;
    void SetIsSelected(bool value);

    engine::Routine ClickMoreInfo();
    engine::Routine ClickSetActive();

    void UpdateAppearance();
    void UpdateFractionCorrectAppearance();
    void ChangeSelectionAppearance(bool isSelected);

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr engine::Color FadedInk{0, 0, 0, 0.17f};
    static constexpr engine::Color FadedSymbol{0, 0, 0, 0.27f};

private:
    void Initialize();

    ::Region* _region = nullptr;
    bool _hasInitialized = false;
};
