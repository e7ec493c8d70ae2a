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
class RegionType;
class Topic;
class ScrollSnapRect;
class TranslatedText;

class SelectRegionsMenu : public Menu {
public:
    struct SceneReferences {
        engine::ui::Button* startButton = nullptr;
        engine::ui::Button* zoomButton = nullptr;
        engine::ui::Button* flagButton = nullptr;
        engine::ui::Button* birdButton = nullptr;
        engine::ui::Button* flowerButton = nullptr;
        engine::ui::Button* shieldButton = nullptr;
        engine::ui::Button* moreInfoCancelButton = nullptr;
        engine::ui::Button* imageEnlargeCancelButton = nullptr;
        engine::ui::Text* questionNumText = nullptr;
        engine::ui::Text* infoScoreText = nullptr;
        ScrollSnapRect* scroller = nullptr;
        engine::Object* infoRect = nullptr;
        engine::Object* infoSizeAdjusterRect = nullptr;
        engine::Object* infoScoreSizeAdjusterRect = nullptr;
        engine::Object* progressBar = nullptr;
        std::vector<engine::Object*> progressBarBoxes;
        engine::Object* progressBarTitle1 = nullptr;
        engine::Object* progressBarTitle2 = nullptr;
        engine::Object* progressBarTitle3 = nullptr;
        engine::ui::Canvas* moreInfoCanvas = nullptr;
        engine::ui::Canvas* imageEnlargeCanvas = nullptr;
        // The card and what it shows.
        engine::Object* regionInfo = nullptr;
        engine::ui::Text* regionInfoName = nullptr;
        engine::ui::Text* regionInfoKind = nullptr;
        engine::ui::Text* regionInfoCode = nullptr;
        engine::ui::Image* regionInfoFlag = nullptr;
        engine::ui::Image* regionInfoShield = nullptr;
        engine::ui::Image* regionInfoBird = nullptr;
        engine::ui::Text* regionInfoBirdName = nullptr;
        engine::ui::Image* regionInfoFlower = nullptr;
        engine::ui::Text* regionInfoFlowerName = nullptr;
        engine::ui::Text* regionInfoCapital = nullptr;
        engine::ui::Text* regionInfoLargestCity = nullptr;
        engine::Object* regionInfoScore = nullptr;
        engine::ui::Image* regionInfoFaded = nullptr;
        engine::Object* imageEnlarge = nullptr;
        engine::ui::Image* imageEnlargeImage = nullptr;
        // Headings of the card's fact boxes and their symbols.
        engine::ui::Image* flowerSymbolImage = nullptr;
        engine::ui::Image* birdSymbolImage = nullptr;
        engine::ui::Image* capitalSymbolImage = nullptr;
        engine::ui::Image* largestCitySymbolImage = nullptr;
        engine::ui::Image* flagSymbolImage = nullptr;
        engine::ui::Image* abbreviationSymbolImage = nullptr;
        TranslatedText* flagTitle = nullptr;
        TranslatedText* birdTitle = nullptr;
        TranslatedText* flowerTitle = nullptr;
        TranslatedText* capitalCityTitle = nullptr;
        TranslatedText* largestCityTitle = nullptr;
        TranslatedText* abbreviationTitle = nullptr;
        TranslatedText* scorePanelTitle3 = nullptr;
        engine::ui::Text* regionTypeTitle = nullptr;
        // The fact boxes an edition without birds and flowers arranges anew.
        engine::Object* abbreviationBox = nullptr;
        engine::Object* capitalBox = nullptr;
        engine::Object* largestCityBox = nullptr;
        // The menu behind the card.
        engine::ui::Text* titleText = nullptr;
        engine::ui::Text* startText = nullptr;
        engine::Object* leftArrow = nullptr;
        engine::Object* rightArrow = nullptr;
        engine::Object* scrollerPanel = nullptr;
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
    engine::ui::Text* QuestionNumText() const { return _questionNumText; }
    ScrollSnapRect* Scroller() const { return _scroller; }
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
    void AdjustForPreviousFiveString(bool showStr);
    // "Capital  >  State name" for a multiple-choice pair; empty for the find-on-map quiz.
    static std::string GetProgressBarTitleString(const Topic& questionTopic, const Topic& answerTopic, const RegionType& regionType);
    void ClickMoreInfoZoomButton();
    // Enlarges a picture of the card over it; only for a press the interface registered.
    void ClickEnlargeImage(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Routine ClickEnlargeImageIE(engine::Object* pressed, std::shared_ptr<engine::Sprite> sprite);
    void ClickImageEnlargeCancel();
    void ResetImageEnlarge();
    // Every page's grid back to its top.
    void ResetScrollerPositions();
    // "menu7_AutoZoom" of the game data; on when the edition does not say.
    bool AutoZoomEnabled() const;

    void InitializeTranslations();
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
    engine::ui::Button* _imageEnlargeCancelButton = nullptr;
    engine::ui::Button* _zoomButton = nullptr;
    engine::ui::Text* _questionNumText = nullptr;
    engine::ui::Text* _infoScoreText = nullptr;
    ScrollSnapRect* _scroller = nullptr;
    engine::Object* _infoRect = nullptr;
    engine::Object* _progressBar = nullptr;
    std::vector<engine::Object*> _progressBarBoxes;
    engine::Object* _progressBarTitle2 = nullptr;
    engine::Object* _progressBarTitle3 = nullptr;
    engine::ui::Canvas* _moreInfoCanvas = nullptr;
    engine::ui::Canvas* _imageEnlargeCanvas = nullptr;
    engine::Object* _infoSizeAdjusterRect = nullptr;
    engine::Object* _infoScoreSizeAdjusterRect = nullptr;
    SceneReferences _panel;
    ::Region* _currentRegion = nullptr;
    engine::Vector2 _infoSizeDelta;
    bool _isShowingMoreInfo = false;
    // The level the quiz plays; kept here so that a restart from the end menu still finds it.
    std::unique_ptr<CustomLevel> _customLevel;
};
