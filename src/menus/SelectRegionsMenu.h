// Picks the regions of a custom quiz, page by page of region groups; start runs the quiz when
// the chosen regions give at least one question. A tapped region grows into a card with its
// facts, a small map and its last answers for the current topic pair.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "menus/Menu.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class CustomLevel;
class CustomRegionGroupMenuOption;
class Region;
class RegionBlock;
class RegionGroup;
class ScrollSnapRect;

class SelectRegionsMenu : public Menu {
public:
    struct SceneReferences {
        engine::ui::Button* startButton = nullptr;
        engine::ui::Button* moreInfoCancelButton = nullptr;
        engine::ui::Text* questionNumText = nullptr;
        engine::ui::Text* infoScoreText = nullptr;
        ScrollSnapRect* scroller = nullptr;
        engine::Object* infoRect = nullptr;
        engine::Object* progressBar = nullptr;
        std::vector<engine::Object*> progressBarBoxes;
        engine::Object* progressBarTitle2 = nullptr;
        engine::Object* progressBarTitle3 = nullptr;
        engine::ui::Canvas* moreInfoCanvas = nullptr;
        engine::Object* regionInfo = nullptr;
        engine::ui::Text* regionInfoName = nullptr;
        engine::ui::Text* regionInfoKind = nullptr;
        engine::ui::Text* regionInfoCode = nullptr;
        engine::ui::Image* regionInfoFlag = nullptr;
        engine::ui::Text* regionInfoCapital = nullptr;
        engine::ui::Text* regionInfoLargestCity = nullptr;
        engine::ui::Text* titleText = nullptr;
        engine::ui::Text* startText = nullptr;
        engine::Object* leftArrow = nullptr;
        engine::Object* rightArrow = nullptr;
        engine::Object* scrollerPanel = nullptr;
        engine::ui::Text* highScoreText = nullptr;
    };
    SelectRegionsMenu();
    ~SelectRegionsMenu() override;
    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override;

    // The pages in scroller order; each lives on its page object.
    std::vector<CustomRegionGroupMenuOption*> RegionGroupMenuOptions;
    RegionBlock* MoreInfoRegionBlock = nullptr;
    static constexpr bool onlyLastFive = false;

    CustomRegionGroupMenuOption* CurrentRegionGroupMenuOption() const;
    ::RegionGroup* CurrentRegionGroup() const;
    ::Region* CurrentRegion() const { return _currentRegion; }
    std::string PageKey() const;
    bool IsShowingMoreInfo() const { return _isShowingMoreInfo; }
    void SetIsShowingMoreInfo(bool showing);

    void SetQuestionNumText(int previousPage, int nextPage, int pageCount);
    void UpdateOptionVisibility(int previousPage, int nextPage, int pageCount);
    void UpdateOptionVisibility();
    void ResetOptionVisibility();
    void EnableHorizontalScrollView(bool isEnable);
    std::unique_ptr<CustomLevel> GenerateCustomLevel() const;
    void ClickStart();
    void ClickMoreInfoCancel();
    void ResetMoreInfo();
    engine::Routine MoreInfoTransition(::Region* region, RegionBlock* clickedRegionBlock);
    void UpdateMoreInfoData(::Region* region, RegionBlock* clickedRegionBlock);
    void UpdateProgressBar(const ::Region& region);
    void AdjustInfoBoxSize(bool isLarge);
    // "menu7_AutoZoom" of the game data; on when the edition does not say.
    bool AutoZoomEnabled() const;

    void InitializeTranslations();
    // The best run of the current page's custom quiz for the topic pair; empty before the first.
    void UpdateHighScoreText();
    engine::Routine MoreInfoBackContentsFadeOut();
    void MoreInfoBackContentsReset();
    engine::Routine FadeOutHighScore();
    // Grows endObj out of startObj: place, size and rotation, its contents scaled from startScale.
    engine::Routine TransitionBetweenMenuBoxes(engine::Object* startObj, engine::Object* endObj, float speed, float startScale);
    void FadeInHighScore();

    // Called by the loader.
    void InitializeScrollerOptions();
    void InitializeM3Scroller(bool isMenuThreeScrollable);
    void RemoveBirdsAndFlowersFromMoreInfo();
    void RepositionPanel();

protected:
    void Awake() override;
    void Start() override;
    engine::Routine CustomTransitionIn() override;

private:
    void HandleShow();
    void HandleHide();

    engine::ui::Button* _startButton = nullptr;
    engine::ui::Button* _moreInfoCancelButton = nullptr;
    engine::ui::Text* _questionNumText = nullptr;
    engine::ui::Text* _infoScoreText = nullptr;
    ScrollSnapRect* _scroller = nullptr;
    engine::Object* _infoRect = nullptr;
    engine::Object* _progressBar = nullptr;
    std::vector<engine::Object*> _progressBarBoxes;
    engine::Object* _progressBarTitle2 = nullptr;
    engine::Object* _progressBarTitle3 = nullptr;
    engine::ui::Canvas* _moreInfoCanvas = nullptr;
    SceneReferences _panel;
    ::Region* _currentRegion = nullptr;
    engine::Vector2 _infoSizeDelta;
    bool _isShowingMoreInfo = false;
    // The level the quiz plays; kept here so that a restart from the end menu still finds it.
    std::unique_ptr<CustomLevel> _customLevel;
};
