/*
 * Lets the player pick the regions of a custom quiz on pages, one per region group, and shows a
 * card with a region's details and past answers. Showing the menu swaps in the scores of the topic
 * pair, loads the page kept for it and enables the pages near the view; hiding it closes the card
 * and saves the page. ClickStart turns the current page's selected blocks into a level for the
 * quiz. MoreInfoTransition opens the card out of a block and ShowCard without one; both fill it
 * through UpdateMoreInfoData, and ResetMoreInfo closes it.
 */
#include "menus/SelectRegionsMenu.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/GamePalette.h"
#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "engine/Log.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "engine/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "core/TranslatedText.h"
#include "core/Translation.h"
#include "core/Utilities.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "maps/IMapController.h"
#include "maps/MapReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/RegionBlock.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/StartMenu.h"
#include "platform/PreferenceStore.h"
#include "quiz/AnswerHistory.h"
#include "quiz/AudioController.h"
#include "quiz/CustomLevel.h"
#include "quiz/Quiz.h"
#include "quiz/Score.h"
#include "ui/ScrollSnapRect.h"
#include "ui/Transitions.h"

namespace {

// Rounds to whole percents: 0.666 becomes 67 %.
std::string FormatPercent(float fraction) { return std::to_string(std::lround(fraction * 100)) + " %"; }

// A page drawn on its own canvas switches that; a page inside the menu's canvas hides through
// its canvas group, which also stops its touches.
void EnablePage(engine::Object* page, bool enable) {
    if (!page) return;
    if (auto* canvas = page->GetComponent<engine::ui::Canvas>()) {
        canvas->SetEnabled(enable);
        canvas->SetRaycasterEnabled(enable);
    }
    if (auto* group = page->GetComponent<engine::ui::CanvasGroup>()) {
        group->SetAlpha(enable ? 1.f : 0.f);
        group->SetBlocksRaycasts(enable);
        group->SetInteractable(enable);
    }
}

// Null for a missing page or one without an object, which EnablePage then skips.
engine::Object* PageObject(const CustomRegionGroupMenuOption* page) { return page && page->HasObject() ? &page->GetObject() : nullptr; }

// Where the flag and code headings sit in their boxes once the symbols are gone: level with
// each other, at the top of our boxes.
constexpr float HeadingHeightOfTopBoxes = 100;

// A hook that is not set counts as no capture running.
bool IsStoreCapturePlaying() { return Quiz::hooks.IsAutoPlaying && Quiz::hooks.IsAutoPlaying(); }

bool CaptureTakesScreenshots() {
    const auto& allow = MapReferences::Instance().AllowScreenshots;
    return allow && allow();
}

void SetTextAlpha(engine::ui::Text* text, float alpha) {
    if (text) text->SetColor(text->GetColor().WithAlpha(alpha));
}

// A plain Text or a null translation is passed over, so the heading keeps the text it had.
void SetTranslation(engine::ui::Text* text, const Translation* translation) {
    if (auto* translated = dynamic_cast<TranslatedText*>(text); translated && translation) translated->SetTranslation(translation);
}

void SetImageAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void SetSymbol(engine::ui::Image* image, const Topic* topic) {
    if (!image) return;
    // Points at the topic's own sprite handle; a missing topic and a topic without a picture both
    // end with an empty image and a hidden object.
    const std::shared_ptr<engine::Sprite>* sprite = topic ? &topic->Sprite() : nullptr;
    image->SetSprite(sprite ? *sprite : nullptr);
    // An edition without topic pictures leaves the headings without symbols.
    image->GetObject().SetActive(sprite && *sprite);
}

// Without a size the rectangle keeps the one it has.
void PlaceRect(engine::Object* object, engine::Vector3 position, std::optional<engine::Vector2> size = std::nullopt) {
    if (!object) return;
    object->Transform().SetLocalPosition(position);
    if (size) object->Transform().SetSizeDelta(*size);
}

engine::Object* ObjectOf(engine::ui::Text* text) { return text ? &text->GetObject() : nullptr; }

}  // namespace

SelectRegionsMenu::SelectRegionsMenu() = default;
SelectRegionsMenu::~SelectRegionsMenu() {
    // Cleared just while it still points here: another menu may have registered itself in its own
    // Awake since then, and that entry must stay.
    if (RegionBlock::Menu == this) RegionBlock::Menu = nullptr;
}

// Stores the scene's references and wires the buttons. It adds handlers, so a second call would
// make a tap act twice.
void SelectRegionsMenu::Configure(const SceneReferences& references) {
    _panel = references;
    _startButton = references.startButton;
    _moreInfoCancelButton = references.moreInfoCancelButton;
    _imageEnlargeCancelButton = references.imageEnlargeCancelButton;
    _zoomButton = references.zoomButton;
    _imageEnlargeCanvas = references.imageEnlargeCanvas;
    _infoSizeAdjusterRect = references.infoSizeAdjusterRect;
    _infoScoreSizeAdjusterRect = references.infoScoreSizeAdjusterRect;
    _questionNumText = references.questionNumText;
    _infoScoreText = references.infoScoreText;
    _scroller = references.scroller;
    _infoRect = references.infoRect;
    _progressBar = references.progressBar;
    _progressBarBoxes = references.progressBarBoxes;
    _progressBarTitle2 = references.progressBarTitle2;
    _progressBarTitle3 = references.progressBarTitle3;
    _moreInfoCanvas = references.moreInfoCanvas;
    if (_startButton) {
        PrimaryButtons.push_back(_startButton);
        _startButton->OnClick().Add([this] { ClickStart(); });
    }
    if (_zoomButton) _zoomButton->OnClick().Add([this] { ClickMoreInfoZoomButton(); });
    if (_moreInfoCancelButton) _moreInfoCancelButton->OnClick().Add([this] { ClickMoreInfoCancel(); });
    if (_imageEnlargeCancelButton) _imageEnlargeCancelButton->OnClick().Add([this] { ClickImageEnlargeCancel(); });
    // The four picture buttons look up _currentRegion when tapped, so they are wired once and
    // follow whichever region the card shows at that moment.
    if (references.flagButton) references.flagButton->OnClick().Add([this] {
        if (_currentRegion) ClickEnlargeImage(_currentRegion->flag.image);
    });
    if (references.shieldButton) references.shieldButton->OnClick().Add([this] {
        if (_currentRegion) ClickEnlargeImage(_currentRegion->shield.image);
    });
    if (references.flowerButton) references.flowerButton->OnClick().Add([this] {
        if (_currentRegion && _currentRegion->officialFlower) ClickEnlargeImage(_currentRegion->officialFlower->image);
    });
    if (references.birdButton) references.birdButton->OnClick().Add([this] {
        if (_currentRegion && _currentRegion->officialBird) ClickEnlargeImage(_currentRegion->officialBird->image);
    });
    // The size given by the scene is kept as the base that AdjustInfoBoxSize subtracts from, so
    // repeated calls do not shrink the box further and further.
    if (_infoRect) _infoSizeDelta = _infoRect->Transform().SizeDelta();
    // On a page change the page being left and the one being entered are both shown, so neither
    // vanishes during the move.
    if (_scroller) _scroller->m_PageChangeEvent.Add([this](int previous, int next, int count) {
        SetQuestionNumText(previous, next, count);
        UpdateOptionVisibility(previous, next, count);
    });
    // A drag has no target page yet, so the overload without arguments works out the nearest pages
    // itself.
    if (_scroller) _scroller->m_DragEvent.Add([this] { UpdateOptionVisibility(); });
}

void SelectRegionsMenu::Awake() {
    // The blocks reach this menu through the static pointer; the destructor takes it back.
    RegionBlock::Menu = this;
    OnShow.Add([this] { ResetImageEnlarge(); });
    OnShow.Add([this] { HandleShow(); });
    OnHide.Add([this] { HandleHide(); });
}

void SelectRegionsMenu::Start() {
    // Both overlays start with drawing and touches off. Opening the card or enlarging a picture
    // switches them on, and the Reset methods switch them off again.
    for (engine::ui::Canvas* layer : {_moreInfoCanvas, _imageEnlargeCanvas})
        if (layer) {
            layer->SetEnabled(false);
            layer->SetRaycasterEnabled(false);
        }
    InitializeTranslations();
    ResetScrollerPositions();
}

// Called from Start and again from InitializeScrollerOptions. Its steps set values instead of
// adding to them, so it can be repeated, and what the loader or the topics lacked at the first
// call is filled in at the second.
void SelectRegionsMenu::InitializeTranslations() {
    ::RegionsGenerator* loader = ::RegionsGenerator::Instance;
    const RegionType* type = loader ? loader->gameRegionType : nullptr;
    const TopicController* topics = TopicController::Instance;
    const Topic* flower = topics ? topics->FlowerImg() : nullptr;
    const Topic* bird = topics ? topics->BirdImg() : nullptr;
    const Topic* capital = topics ? topics->CapitalName() : nullptr;
    const Topic* city = topics ? topics->LargestCityName() : nullptr;
    const Topic* flag = topics ? topics->FlagImg() : nullptr;
    const Topic* code = topics ? topics->TwoLetterCode() : nullptr;
    SetSymbol(_panel.flowerSymbolImage, flower);
    SetSymbol(_panel.birdSymbolImage, bird);
    SetSymbol(_panel.capitalSymbolImage, capital);
    SetSymbol(_panel.largestCitySymbolImage, city);
    SetSymbol(_panel.flagSymbolImage, flag);
    SetSymbol(_panel.abbreviationSymbolImage, code);
    if (type) {
        SetTranslation(_panel.flagTitle, type->FlagTranslation);
        SetTranslation(_panel.abbreviationTitle, type->AbbreviationTranslation);
        SetTranslation(_panel.capitalCityTitle, type->CapitalCityTranslation);
        SetTranslation(_panel.largestCityTitle, type->LargestCityTranslation);
        SetTranslation(_panel.titleText, type->SelectRegionsTranslation);
    }
    // The rich layout needs both flowers and birds; an edition with just one of them gets the
    // plain layout.
    bool rich = loader && loader->containsFlowers && loader->containsBirds;
    if (rich) {
        if (_panel.birdTitle && bird) _panel.birdTitle->SetTranslation(&bird->SubtitleTranslation());
        if (_panel.flowerTitle && flower) _panel.flowerTitle->SetTranslation(&flower->SubtitleTranslation());
    } else {
        // Has to follow the SetSymbol calls above, which switch these objects on for topics that
        // have a picture.
        for (engine::ui::Image* symbol : {_panel.capitalSymbolImage, _panel.largestCitySymbolImage, _panel.flagSymbolImage,
                                          _panel.abbreviationSymbolImage})
            if (symbol) symbol->GetObject().SetActive(false);
        // The symbol goes inline before the heading; only topics with a picture have one to show.
        auto inlineSymbol = [](TranslatedText* heading, const Topic* topic) {
            if (!heading || !topic || !topic->Sprite()) return;
            // The tag in the callback refers to sprite 0, the single one in this set, so the set
            // and the callback belong together.
            heading->SetSpriteSet({topic->Sprite()});
            heading->SetProcessTranslationCallback([](const std::string& text) { return "<sprite=0>  " + text; });
        };
        inlineSymbol(_panel.capitalCityTitle, capital);
        inlineSymbol(_panel.largestCityTitle, city);
        inlineSymbol(_panel.flagTitle, flag);
        inlineSymbol(_panel.abbreviationTitle, code);
    }
    if (_panel.regionTypeTitle) _panel.regionTypeTitle->SetText("");
    // Without this key the heading stays as it is. With it, a text such as "Last five" is shown as
    // "Last five:".
    if (_panel.scorePanelTitle3 && GameTranslations::Instance && GameTranslations::Instance->HasKey("lastFive")) {
        _panel.scorePanelTitle3->SetProcessTranslationCallback([](const std::string& text) { return text + ":"; });
        _panel.scorePanelTitle3->SetTranslation(&GameTranslations::Instance->GetTranslation("lastFive"));
    }
}

void SelectRegionsMenu::ResetScrollerPositions() {
    for (CustomRegionGroupMenuOption* page : RegionGroupMenuOptions)
        if (page) page->ResetScrollerPosition();
}

// Fades out what lies behind the card. The fades run side by side with the same settings, and
// awaiting the last one lets the routine end together with them; without a right arrow it ends at
// once while the others run on.
engine::Routine SelectRegionsMenu::MoreInfoBackContentsFadeOut() {
    for (engine::ui::Text* text : {_panel.titleText, _panel.startText, _questionNumText})
        if (text) StartRoutine(Transitions::FadeTextLerp(&text->GetObject(), 1, 0, 5, false));
    if (_startButton) StartRoutine(Transitions::FadeImageLerp(&_startButton->GetObject(), 1, 0, 5, false, false));
    if (_panel.leftArrow) StartRoutine(Transitions::FadeImageLerp(_panel.leftArrow, 1, 0, 5, false, false));
    if (_panel.rightArrow) co_await Transitions::FadeImageLerp(_panel.rightArrow, 1, 0, 5, false, false);
}

void SelectRegionsMenu::MoreInfoBackContentsReset() {
    // The scene's own colours (a white outlined title on the blue background) stay; only the
    // fade is undone.
    SetTextAlpha(_panel.titleText, 1);
    SetTextAlpha(_panel.startText, 1);
    if (_startButton) SetImageAlpha(_startButton->GetObject().GetComponent<engine::ui::Image>(), 1);
    for (engine::Object* arrow : {_panel.leftArrow, _panel.rightArrow})
        if (arrow) SetImageAlpha(arrow->GetComponent<engine::ui::Image>(), 1);
    SetTextAlpha(_questionNumText, 1);
}

engine::Routine SelectRegionsMenu::FadeOutHighScore() {
    engine::Object* best = GameController::Instance ? GameController::Instance->m3_HighScore : nullptr;
    if (!best) co_return;
    for (engine::ui::Image* image : best->GetComponentsInChildren<engine::ui::Image>(true))
        StartRoutine(Transitions::FadeImageLerp(&image->GetObject(), 1, 0, 2, false, false));
    std::vector<engine::ui::Text*> texts = best->GetComponentsInChildren<engine::ui::Text>(true);
    // Stops before the last text, which is faded and awaited below. Written as i + 1 < size()
    // because size() - 1 would wrap around to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) StartRoutine(Transitions::FadeTextLerp(&texts[i]->GetObject(), 1, 0, 2, false));
    if (!texts.empty()) co_await Transitions::FadeTextLerp(&texts.back()->GetObject(), 1, 0, 2, false);
}

void SelectRegionsMenu::FadeInHighScore() {
    engine::Object* best = GameController::Instance ? GameController::Instance->m3_HighScore : nullptr;
    if (!best) return;
    for (engine::ui::Image* image : best->GetComponentsInChildren<engine::ui::Image>(true)) image->SetColor(image->GetColor().WithAlpha(1));
    for (engine::ui::Text* text : best->GetComponentsInChildren<engine::ui::Text>(true)) SetTextAlpha(text, 1);
}

void SelectRegionsMenu::InitializeScrollerOptions() {
    InitializeTranslations();
    // Hides the pages until HandleShow enables the ones near the view.
    ResetOptionVisibility();
    if (!_scroller) return;
    _scroller->DelayedStart();
    const std::vector<engine::Vector2>& positions = _scroller->PagePositions();
    for (std::size_t i = 0; i < RegionGroupMenuOptions.size() && i < positions.size(); ++i)
        if (CustomRegionGroupMenuOption* page = RegionGroupMenuOptions[i]) {
            // The scroll position is negated to get the page's own place: position -800 puts the
            // page at x 800.
            engine::Transform& rect = page->Transform();
            rect.SetAnchoredPosition({-positions[i].x, rect.AnchoredPosition().y});
        }
}

void SelectRegionsMenu::InitializeM3Scroller(bool isMenuThreeScrollable) {
    if (_panel.leftArrow) _panel.leftArrow->SetActive(isMenuThreeScrollable);
    if (_panel.rightArrow) _panel.rightArrow->SetActive(isMenuThreeScrollable);
    // This switches sideways scrolling off and leaves switching it on to CustomTransitionIn.
    if (!isMenuThreeScrollable) EnableHorizontalScrollView(false);
}

void SelectRegionsMenu::HandleShow() {
    ::GameController* game = ::GameController::Instance;
    if (game) {
        const QuizSettings& settings = game->QuizSettings();
        // Scores belong to a pair of question and answer topics, which may have changed since the
        // last showing, so they are replaced each time.
        for (Region* region : game->Regions()) region->ReplaceRegionScore(settings.QuestionTopic, settings.AnswerTopic);
    }
    if (_scroller) {
        // The key contains the topic pair, so it must be set before LoadPage reads the stored
        // page. HandleHide later saves under this same key.
        _scroller->SetPageKey(PageKey());
        _scroller->LoadPage();
    }
    // Comes after LoadPage, because the nearest pages depend on the page that was loaded.
    UpdateOptionVisibility();
}

void SelectRegionsMenu::HandleHide() {
    // Closes a card left open, so that the next showing starts with scrolling allowed and
    // ClickStart no longer blocked.
    ResetMoreInfo();
    if (_scroller) _scroller->SavePage();
    ResetOptionVisibility();
}

Menu* SelectRegionsMenu::BackMenu() const {
    // A location quiz skips the topic menu on the way back. Null when neither kind of quiz is
    // selected.
    if (IsLocationQuizSelected()) return MenuController()->StartMenu();
    if (IsMultipleChoiceQuizSelected()) return MenuController()->SelectCustomTopicMenu();
    return nullptr;
}

CustomRegionGroupMenuOption* SelectRegionsMenu::CurrentRegionGroupMenuOption() const {
    if (RegionGroupMenuOptions.empty()) return nullptr;
    int page = _scroller ? _scroller->CurrentPage() : 0;
    // With three pages, page 5 becomes 2. The check for an empty list must come first, since
    // std::clamp is undefined when its upper bound, here -1, lies below its lower one.
    page = std::clamp(page, 0, static_cast<int>(RegionGroupMenuOptions.size()) - 1);
    return RegionGroupMenuOptions[static_cast<std::size_t>(page)];
}

RegionGroup* SelectRegionsMenu::CurrentRegionGroup() const {
    const CustomRegionGroupMenuOption* page = CurrentRegionGroupMenuOption();
    return page ? page->RegionGroup() : nullptr;
}

// Topics with the ids A and B give "RegionGroupPage:A:B". A missing topic leaves its part empty
// but keeps the colon, so the two places cannot be confused. Needs the GameController instance.
std::string SelectRegionsMenu::PageKey() const {
    const QuizSettings& settings = GameController::Instance->QuizSettings();
    return "RegionGroupPage:" + (settings.QuestionTopic ? settings.QuestionTopic->Id() : std::string()) + ":" +
           (settings.AnswerTopic ? settings.AnswerTopic->Id() : std::string());
}

// The flag and the scrolling change together, so the pages do not slide sideways behind an open
// card.
void SelectRegionsMenu::SetIsShowingMoreInfo(bool showing) {
    _isShowingMoreInfo = showing;
    EnableHorizontalScrollView(!showing);
}

// The request counts when there are at least two pages. Otherwise the view and the scroller itself
// are switched off whatever was asked, and nothing here switches the scroller on again, so the
// pages should be in the list before this is called.
void SelectRegionsMenu::EnableHorizontalScrollView(bool isEnable) {
    if (!_scroller) return;
    engine::ui::ScrollView* view = _scroller->ScrollView();
    if (RegionGroupMenuOptions.size() > 1) {
        if (view) view->SetEnabled(isEnable);
        return;
    }
    if (view) view->SetEnabled(false);
    _scroller->SetEnabled(false);
}

void SelectRegionsMenu::SetQuestionNumText(int previousPage, int nextPage, int pageCount) {
    (void)previousPage;
    (void)pageCount;
    if (!_questionNumText) return;
    // A next page of -1 means that no change is under way, as when CustomTransitionIn calls; the
    // current page is counted then. A page outside the list leaves the count at 0.
    int page = nextPage == -1 ? (_scroller ? _scroller->CurrentPage() : 0) : nextPage;
    int count = 0;
    if (page >= 0 && page < static_cast<int>(RegionGroupMenuOptions.size()))
        if (const CustomRegionGroupMenuOption* option = RegionGroupMenuOptions[static_cast<std::size_t>(page)])
            count = option->NumberOfQuestions();
    std::string word = count == 1 ? "question" : "questions";
    // The list holds the word once per language, in the order of the language index. An index past
    // its end falls back to the first entry, and without a list the English word chosen above
    // stays.
    if (::RegionsGenerator* loader = ::RegionsGenerator::Instance)
        if (const auto* values = loader->GameStrings().Find(word)) {
            std::size_t language = GameController::Instance && GameController::Instance->Language()
                                       ? static_cast<std::size_t>(GameController::Instance->Language()->Index())
                                       : 0;
            if (language < values->size()) word = (*values)[language];
            else if (!values->empty()) word = values->front();
        }
    _questionNumText->SetText(std::to_string(count) + " " + word);
}

// Enables two pages, previousPage and the corrected next page, and disables the rest. Pages out of
// view are thus neither drawn nor touched.
void SelectRegionsMenu::UpdateOptionVisibility(int previousPage, int nextPage, int pageCount) {
    // A next page beyond either end is replaced by the inner neighbour. With four pages, -1
    // becomes 1 and 4 becomes 2, so scrolling past the last page, 3, shows pages 2 and 3.
    int n = nextPage < 0 ? 1 : nextPage;
    if (n > pageCount - 1) n = pageCount - 2;
    for (int i = 0; i < static_cast<int>(RegionGroupMenuOptions.size()); ++i)
        EnablePage(PageObject(RegionGroupMenuOptions[static_cast<std::size_t>(i)]), i == previousPage || i == n);
}

void SelectRegionsMenu::UpdateOptionVisibility() {
    int count = static_cast<int>(RegionGroupMenuOptions.size());
    if (count == 0) return;
    if (count == 1 || !_scroller) {
        // With a page count of 1 the next page 1 is too high and becomes -1, which matches no
        // page, so page 0 alone is shown.
        UpdateOptionVisibility(0, 1, 1);
        return;
    }
    // Between two pages parts of both can be in view, so the two nearest are enabled together: 2
    // and 1 are passed on as 1 and 2. With fewer than two results the first two pages are shown.
    std::vector<int> nearest = _scroller->NearestPages();
    if (nearest.size() < 2) {
        UpdateOptionVisibility(0, 1, count);
        return;
    }
    UpdateOptionVisibility(std::min(nearest[0], nearest[1]), std::max(nearest[0], nearest[1]), count);
}

void SelectRegionsMenu::ResetOptionVisibility() {
    for (CustomRegionGroupMenuOption* page : RegionGroupMenuOptions) EnablePage(PageObject(page), false);
}

engine::Routine SelectRegionsMenu::CustomTransitionIn() {
    CustomRegionGroupMenuOption::UpdateAllAppearances();
    SetQuestionNumText(-1, -1, -1);
    EnableHorizontalScrollView(true);
    if (IsStoreCapturePlaying() && MenuController()->hooks.ResetRegionBlocks) MenuController()->hooks.ResetRegionBlocks();
    // Nothing is awaited here, but without co_return the function would not be a coroutine and
    // could not produce its Routine.
    co_return;
}

// Takes the selected blocks of the current page; selections on other pages do not count. Without a
// page the level has no regions and a null group.
std::unique_ptr<CustomLevel> SelectRegionsMenu::GenerateCustomLevel() const {
    const CustomRegionGroupMenuOption* page = CurrentRegionGroupMenuOption();
    std::vector<Region*> regions;
    if (page)
        for (RegionBlock* block : page->RegionBlocks())
            if (block->Region() && block->IsSelected()) regions.push_back(block->Region());
    return std::make_unique<CustomLevel>(std::move(regions), page ? page->RegionGroup() : nullptr);
}

void SelectRegionsMenu::ClickStart() {
    // Ignored while the card is open, and while the menu controller takes no clicks.
    if (_isShowingMoreInfo || !MenuController()->CanClick()) return;
    const CustomRegionGroupMenuOption* page = CurrentRegionGroupMenuOption();
    QuizSettings& settings = GameController::Instance->QuizSettings();
    if (!settings.QuestionTopic || !settings.AnswerTopic) {
        engine::Log::Error("A custom quiz cannot start without its question and answer topics");
        return;
    }
    if (page && page->NumberOfQuestions() > 0) {
        // Store capture has given the quiz its own level already.
        if (!IsStoreCapturePlaying()) {
            // This menu owns the level and the quiz receives a bare pointer to it. The assignment
            // destroys the level of the previous start, so the quiz must be given the new pointer
            // straight afterwards, and the menu has to outlive the quiz's use of it.
            _customLevel = GenerateCustomLevel();
            if (auto* quiz = dynamic_cast<Quiz*>(settings.Quiz)) quiz->SetSelectedLevel(_customLevel.get());
            settings.RegionGroup = page->RegionGroup();
        }
        MenuController()->ChangeCurrentMenu(MenuController()->QuizMenu(), _startButton, false);
        return;
    }
    // With no question selected the change leads back to this same menu, and neither the quiz's
    // level nor its region group is touched.
    MenuController()->ChangeCurrentMenu(this, _startButton, false);
}

void SelectRegionsMenu::ClickMoreInfoCancel() {
    // The sound depends on the answer of ClickButton, so a refused tap stays silent.
    bool accepted = MenuController()->ClickButton([this] { ResetMoreInfo(); });
    if (accepted && AudioController::Instance) AudioController::Instance->PlayBackButtonAudio();
}

// Closes the card at once, without an animation. It also runs from HandleHide when no card may be
// open, so its steps put things into their resting state rather than toggle them.
void SelectRegionsMenu::ResetMoreInfo() {
    ResetImageEnlarge();
    MoreInfoBackContentsReset();
    SetIsShowingMoreInfo(false);
    // MoreInfoTransition refuses to start while this is set, so clearing it is what lets the next
    // block open a card.
    MoreInfoRegionBlock = nullptr;
    if (_moreInfoCanvas) {
        _moreInfoCanvas->SetEnabled(false);
        _moreInfoCanvas->SetRaycasterEnabled(false);
    }
    // Undoes FadeOutHighScore. A card opened by ShowCard did not fade the display, and for that
    // case setting full opacity changes nothing.
    if (GameController::Instance && GameController::Instance->m3_HighScore && GameController::Instance->m3_HighScore->ActiveSelf())
        FadeInHighScore();
}

void SelectRegionsMenu::ClickMoreInfoZoomButton() {
    if (IMapController* map = MapReferences::Instance().infoMapController; map && _currentRegion) map->ClickZoom(_currentRegion);
}

void SelectRegionsMenu::ClickEnlargeImage(const std::shared_ptr<engine::Sprite>& sprite) {
    // The handlers pass just a sprite, so the pressed button is asked of the event system; it
    // gives the place the picture grows out of.
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    engine::Object* pressed = events ? events->CurrentSelectedObject() : nullptr;
    if (!pressed || !sprite) return;
    MenuController()->ClickButton(ClickEnlargeImageIE(pressed, sprite));
}

// The sprite is taken by value so that the coroutine holds its own share of it and does not depend
// on the caller's reference while it runs.
engine::Routine SelectRegionsMenu::ClickEnlargeImageIE(engine::Object* pressed, std::shared_ptr<engine::Sprite> sprite) {
    if (_panel.imageEnlargeImage) _panel.imageEnlargeImage->SetSprite(sprite);
    if (_imageEnlargeCanvas) {
        _imageEnlargeCanvas->SetEnabled(true);
        _imageEnlargeCanvas->SetRaycasterEnabled(true);
    }
    std::vector<engine::ui::Image*> images = pressed->GetComponentsInChildren<engine::ui::Image>(true);
    // The movement starts at the last image found under the button, or at the button itself when
    // there is none.
    engine::Object* from = images.empty() ? pressed : &images.back()->GetObject();
    // The move and the picture's fade run beside the awaited fade, which brings regionInfoFaded to
    // an alpha of 0.82. ResetImageEnlarge sets that back to 0.
    if (_panel.imageEnlarge) StartRoutine(TransitionBetweenMenuBoxes(from, _panel.imageEnlarge, 4, 0.25f));
    if (_panel.imageEnlargeImage) StartRoutine(Transitions::FadeImageLerp(&_panel.imageEnlargeImage->GetObject(), 0, 1, 6, false, false));
    if (_panel.regionInfoFaded) co_await Transitions::FadeImageLerp(&_panel.regionInfoFaded->GetObject(), 0, 0.82f, 4, false, false);
}

void SelectRegionsMenu::ClickImageEnlargeCancel() {
    MenuController()->ClickButton([this] { ResetImageEnlarge(); });
}

void SelectRegionsMenu::ResetImageEnlarge() {
    if (_imageEnlargeCanvas) {
        _imageEnlargeCanvas->SetEnabled(false);
        _imageEnlargeCanvas->SetRaycasterEnabled(false);
    }
    SetImageAlpha(_panel.regionInfoFaded, 0);
}

engine::Routine SelectRegionsMenu::MoreInfoTransition(Region* region, RegionBlock* clickedRegionBlock) {
    // UpdateMoreInfoData sets MoreInfoRegionBlock and ResetMoreInfo clears it, so a second tap
    // while a card is opening or open ends here.
    if (MoreInfoRegionBlock || !region || !clickedRegionBlock) co_return;
    // Must come before the first wait: the check above then already holds while the block is
    // animated, and the card is filled before its canvas appears.
    UpdateMoreInfoData(region, clickedRegionBlock);
    if (GameController::Instance && GameController::Instance->m3_HighScore && GameController::Instance->m3_HighScore->ActiveSelf())
        StartRoutine(FadeOutHighScore());
    engine::Object* block = &clickedRegionBlock->GetObject();
    co_await Transitions::ScaleLerp(block, 1, 0.9f, 8);
    // Undoes the press effect, so the block is not left at 0.9 of its size behind the card.
    block->Transform().SetLocalScale({1, 1, 1});
    if (_moreInfoCanvas) {
        _moreInfoCanvas->SetEnabled(true);
        _moreInfoCanvas->SetRaycasterEnabled(true);
    }
    if (_panel.regionInfo) {
        engine::Color from = clickedRegionBlock->buttonImage ? clickedRegionBlock->buttonImage->GetColor() : GameColor::Inactive;
        StartRoutine(TransitionBetweenMenuBoxes(block, _panel.regionInfo, 4, 0.17f));
        StartRoutine(Transitions::ImageColorLerp(_panel.regionInfo, from, GameColor::Inactive, 8));
    }
    // The heading and the answer boxes take on their colours out of the block's.
    if (_panel.regionInfo && _panel.regionInfo->ActiveInHierarchy()) {
        engine::Color from = clickedRegionBlock->buttonImage ? clickedRegionBlock->buttonImage->GetColor() : GameColor::Inactive;
        if (_panel.regionInfoScore) StartRoutine(Transitions::FadeTextLerp(_panel.regionInfoScore, 0, 1, 4, false));
        for (std::size_t i = 0; i < _progressBarBoxes.size(); ++i) {
            engine::Object* box = _progressBarBoxes[i];
            // The target is the colour the box has now, which UpdateProgressBar has just set for
            // the answer. The box therefore has to be filled before this fade starts.
            if (auto* image = box->GetComponent<engine::ui::Image>()) StartRoutine(Transitions::ImageColorLerp(box, from, image->GetColor(), 8));
            std::vector<engine::ui::Outline*> outlines = box->GetComponents<engine::ui::Outline>();
            // Where the first box has two outlines, the first of them ends in its own colour, the
            // answer's colour from UpdateProgressBar, and the second in black. In the other cases
            // the first outline ends in black.
            if (i == 0 && outlines.size() > 1) {
                StartRoutine(Transitions::OutlineColorLerp(outlines[0], from, outlines[0]->EffectColor(), 8));
                StartRoutine(Transitions::OutlineColorLerp(outlines[1], from, engine::Color::Black(), 8));
            } else if (!outlines.empty()) {
                StartRoutine(Transitions::OutlineColorLerp(outlines[0], from, engine::Color::Black(), 8));
            }
        }
    }
    StartRoutine(MoreInfoBackContentsFadeOut());
    IMapController* map = MapReferences::Instance().infoMapController;
    // The map zooms by itself for small regions unless the game data turns that off, and not while
    // screenshots are allowed. UpdateMoreInfoData and ShowCardSteps use the same test, so a change
    // here belongs there too.
    bool zoomsItself = region->IsSmall && AutoZoomEnabled() && !CaptureTakesScreenshots();
    if (map) {
        // The map may still show the view of an earlier region, so it jumps to this region's wide
        // view before the zoom in.
        map->ZoomInstant(region->zoomOutParameters);
        // The jump brings the zoom button back; a map about to zoom by itself keeps it away until
        // that zoom ends and shows it as the button that zooms out again.
        if (engine::Object* zoom = zoomsItself ? map->ZoomButton() : nullptr) zoom->Transform().SetLocalScale({0, 0, 0});
    }
    // At speed 4 the card takes 0.25 seconds to open, so a zoom that follows this pause of 0.2
    // seconds begins as the card reaches its place.
    co_await engine::WaitSeconds{0.2f};
    if (map && zoomsItself) StartRoutine(map->ZoomLerp(region->zoomInParameters, true));
}

void SelectRegionsMenu::ShowCard(Region* region) {
    // Cards opened this way leave MoreInfoRegionBlock null, so here the flag, not the block, tells
    // that a card is already open.
    if (_isShowingMoreInfo || !region) return;
    MenuController()->ClickButton(ShowCardSteps(region));
}

engine::Routine SelectRegionsMenu::ShowCardSteps(Region* region) {
    // No block was tapped, so null is passed and the card later grows in place instead of out of a
    // block's rectangle.
    UpdateMoreInfoData(region, nullptr);
    if (_moreInfoCanvas) {
        _moreInfoCanvas->SetEnabled(true);
        _moreInfoCanvas->SetRaycasterEnabled(true);
    }
    IMapController* map = MapReferences::Instance().infoMapController;
    // The card's map follows this menu; opened from elsewhere it shows with the card.
    if (map) {
        map->Show();
        map->ZoomInstant(region->zoomOutParameters);
    }
    if (_panel.regionInfo) {
        // MoreInfoTransition reaches this colour by a fade from the block's colour; with no block
        // to start from it is set directly.
        if (auto* image = _panel.regionInfo->GetComponent<engine::ui::Image>()) image->SetColor(GameColor::Inactive);
        co_await Transitions::ScaleLerp(_panel.regionInfo, 0.85f, 1, 8);
    }
    co_await engine::WaitSeconds{0.2f};
    if (map && region->IsSmall && AutoZoomEnabled() && !CaptureTakesScreenshots())
        StartRoutine(map->ZoomLerp(region->zoomInParameters, true));
}

// Moves, resizes and turns endObj from startObj's rectangle to its own resting place. That place
// is read from endObj when the routine starts, so a run must not begin while another is still
// moving the same box, or a halfway position would become its resting place.
engine::Routine SelectRegionsMenu::TransitionBetweenMenuBoxes(engine::Object* startObj, engine::Object* endObj, float speed,
                                                              float startScale) {
    if (!startObj || !endObj) co_return;
    engine::Transform& end = endObj->Transform();
    engine::Vector2 startSize = startObj->Transform().Size();
    // The end's pivot starts where that pivot would sit on the start's rectangle.
    engine::Vector3 startPosition = startObj->Transform().Position();
    // For a start at x 100 that is 200 wide with pivot 0, and an end with pivot 0.5, this gives
    // 100 + 0.5 * 200 = 200, the middle of the start.
    startPosition.x += (end.Pivot().x - startObj->Transform().Pivot().x) * startSize.x;
    startPosition.y += (end.Pivot().y - startObj->Transform().Pivot().y) * startSize.y;
    float startRotation = startObj->Transform().LocalEulerAngles().z;
    engine::Vector2 finalSize = end.SizeDelta();
    engine::Vector3 finalPosition = end.Position();
    // Changing the size of a rectangle does not scale what lies inside, so the first child is
    // scaled separately, from startScale up to 1.
    engine::Object* contents = endObj->ChildCount() > 0 ? endObj->Child(0) : nullptr;
    StartRoutine(Transitions::RotateLerp(endObj, startRotation, 0, speed));
    // The first step is applied before the first wait, so the box is not drawn at its resting
    // place for a frame. The end is tested after the step: with frames of 0.1 seconds at speed 4,
    // t runs 0.4, 0.8, 1.2, and the loop leaves once 1.2 has been applied.
    for (float t = 0;;) {
        t += engine::Time::DeltaTime() * speed;
        float e = Transitions::Eased(t);
        end.SetPosition(startPosition + (finalPosition - startPosition) * e);
        end.SetSizeDelta(startSize + (finalSize - startSize) * e);
        float scale = startScale + (1 - startScale) * e;
        if (contents) contents->Transform().SetLocalScale({scale, scale, 1});
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
}

bool SelectRegionsMenu::AutoZoomEnabled() const {
    ::RegionsGenerator* loader = ::RegionsGenerator::Instance;
    // Zooming is on by default: without a loader or without the key the answer is true.
    if (!loader || !loader->HasGameDataKey("menu7_AutoZoom")) return true;
    return Utilities::IsStringT(loader->GetGameDataValue("menu7_AutoZoom"));
}

// Fills the card for a region and marks it as open; showing the canvas is left to the caller. The
// block is null when the card was opened by ShowCard.
void SelectRegionsMenu::UpdateMoreInfoData(Region* region, RegionBlock* clickedRegionBlock) {
    SetIsShowingMoreInfo(true);
    if (AudioController::Instance) AudioController::Instance->PlayChangeMenuAudio();
    MoreInfoRegionBlock = clickedRegionBlock;
    // Read later by the zoom button and the picture buttons, so it has to match the region the
    // card shows.
    _currentRegion = region;
    UpdateProgressBar(*region);
    if (IMapController* map = MapReferences::Instance().infoMapController) {
        map->SetCurrentRegionGroup(GameController::Instance->allRegionsGroup);
        // The colours are reset before the region is highlighted; the other way round the reset
        // would wipe out the highlight of the new region.
        map->ResetRegionColors();
        map->ChangeRegionAppearance(region, MapReferences::Instance().yellowRegionAppearance, false);
        if (engine::Object* zoom = map->ZoomButton()) {
            // Hidden by a scale of 0 when the map will zoom by itself, and put back to 1
            // otherwise, since the last card may have left it hidden.
            bool zoomsItself = region->IsSmall && AutoZoomEnabled() && !CaptureTakesScreenshots();
            zoom->Transform().SetLocalScale(zoomsItself ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
        }
    }
    // The region's name is split over two lines: the part outside the brackets goes here. The line
    // below shows the bracketed part for a country part, and for other regions the singular name
    // of their type, or nothing if that is missing.
    if (_panel.regionInfoName) _panel.regionInfoName->SetText(Utilities::RemoveBracketedText(region->RegionNameString()));
    if (_panel.regionInfoKind) {
        bool countryPart = region->regionType && region->regionType->isCountryPart;
        _panel.regionInfoKind->SetText(countryPart ? GameController::ReturnBracketedText(region->RegionNameString())
                                       : region->regionType && region->regionType->SingularTranslation ? region->regionType->SingularTranslation->GetString()
                                                            : std::string());
    }
    if (_panel.regionInfoCode) _panel.regionInfoCode->SetText(Utilities::ChangeBracketedTextToGrey(region->Code(), false, false));
    if (_panel.regionInfoFlag) _panel.regionInfoFlag->SetOverrideSprite(region->flag.image);
    if (_panel.regionInfoShield && ::RegionsGenerator::containsShields) _panel.regionInfoShield->SetOverrideSprite(region->shield.image);
    if (::RegionsGenerator::containsFlowers && region->officialFlower) {
        if (_panel.regionInfoFlowerName) _panel.regionInfoFlowerName->SetText(region->officialFlower->name ? region->officialFlower->name->GetString() : "");
        if (_panel.regionInfoFlower) _panel.regionInfoFlower->SetOverrideSprite(region->officialFlower->image);
    }
    if (::RegionsGenerator::containsBirds && region->officialBird) {
        if (_panel.regionInfoBirdName) _panel.regionInfoBirdName->SetText(region->officialBird->name ? region->officialBird->name->GetString() : "");
        if (_panel.regionInfoBird) _panel.regionInfoBird->SetOverrideSprite(region->officialBird->image);
    }
    // Name and kind share one left edge, which lies 30 units further right in editions with
    // shields.
    float x = ::RegionsGenerator::containsShields ? 40.f : 10.f;
    PlaceRect(ObjectOf(_panel.regionInfoName), {x, 775, 0});
    PlaceRect(ObjectOf(_panel.regionInfoKind), {x, 690, 0});
    // A region without a capital gets an empty text, so that the name from the previous card does
    // not stay; the largest city is handled likewise.
    if (_panel.regionInfoCapital) _panel.regionInfoCapital->SetText(region->capital.name ? region->capital.name->GetString() : std::string());
    if (_panel.regionInfoLargestCity) _panel.regionInfoLargestCity->SetText(region->largestCity.name ? region->largestCity.name->GetString() : std::string());
}

// Shows the past answers for the current topic pair: the percentage, the title and one coloured
// box per stored answer.
void SelectRegionsMenu::UpdateProgressBar(const Region& region) {
    const QuizSettings& settings = GameController::Instance->QuizSettings();
    std::string key = AnswerHistory::GetPreviousAnsKey(region, settings.QuestionTopic ? settings.QuestionTopic->Id() : "",
                                                       settings.AnswerTopic ? settings.AnswerTopic->Id() : "");
    std::string stored = platform::PreferenceStore::Current().GetString(key, "");
    float p = AnswerHistory::GetPreviousAnswersPercent(key, region.regionType && region.regionType->isCountryPart);
    if (_infoScoreText) _infoScoreText->SetText(FormatPercent(p));
    std::vector<std::string> entries;
    std::size_t start = 0;
    // An entry ends with a colon, so "1:0:1:" gives 1, 0 and 1: the colon at 1 closes the first
    // entry and the search goes on from 2. Text after the last colon is not taken.
    for (std::size_t colon; (colon = stored.find(':', start)) != std::string::npos; start = colon + 1)
        entries.push_back(stored.substr(start, colon - start));
    // Without answers the box shrinks and its progress part is hidden, so there is no need to
    // colour the boxes.
    if (entries.empty()) {
        AdjustInfoBoxSize(false);
        return;
    }
    // Six stored answers or more call for the third title, five do not. The call with true that
    // follows leaves that title as it is set here.
    AdjustForPreviousFiveString(entries.size() > 5);
    AdjustInfoBoxSize(true);
    if (_progressBarTitle2)
        if (auto* text = _progressBarTitle2->GetComponent<engine::ui::Text>()) {
            // Stays empty for a location quiz or a missing topic, and is still written, so the
            // title of an earlier quiz is replaced.
            std::string title;
            if (!settings.IsLocationQuiz() && settings.QuestionTopic && settings.AnswerTopic && region.regionType && GameTranslations::Instance)
                title = GetProgressBarTitleString(*settings.QuestionTopic, *settings.AnswerTopic, *region.regionType);
            text->SetText(title);
        }
    // Box j shows entry j. With three answers and five boxes, the last two take the background
    // colour and lose their symbol; answers beyond the last box are not shown.
    for (std::size_t j = 0; j < _progressBarBoxes.size(); ++j) {
        // Relies on the order of the images: first the box, then its symbol. A box without a
        // second image just goes without a symbol.
        std::vector<engine::ui::Image*> images = _progressBarBoxes[j]->GetComponentsInChildren<engine::ui::Image>(true);
        engine::ui::Image* box = images.size() > 0 ? images[0] : nullptr;
        engine::ui::Image* symbol = images.size() > 1 ? images[1] : nullptr;
        if (j < entries.size()) {
            // A 1 is a right answer and a 0 a wrong one. Text that is not a number also counts as
            // wrong, since atoi returns 0 for it.
            bool correct = std::atoi(entries[j].c_str()) != 0;
            engine::Color color = correct ? GamePalette::Current().rightLight : GamePalette::Current().wrongLight;
            if (box) box->SetColor(color);
            if (symbol) {
                symbol->SetSprite(correct ? GameController::Instance->correctWhiteImageFaded : GameController::Instance->incorrectWhiteImageFaded);
                symbol->SetEnabled(true);
            }
            // The first box's outline follows the answer's colour; MoreInfoTransition reads it
            // back as the end of its outline fade.
            if (j == 0 && box)
                if (auto* outline = box->GetObject().GetComponent<engine::ui::Outline>()) outline->SetEffectColor(color);
        } else {
            if (box) box->SetColor(GameColor::Background);
            if (symbol) symbol->SetEnabled(false);
        }
    }
}

// Sizes the card for a region with stored answers (large) or without them (small), and shows or
// hides the progress part to match.
void SelectRegionsMenu::AdjustInfoBoxSize(bool isLarge) {
    if (!_infoRect) return;
    ::RegionsGenerator* loader = ::RegionsGenerator::Instance;
    bool rich = loader && loader->containsFlowers && loader->containsBirds;
    // The plain layout has less to show and loses more height. From a base height of 1000, a
    // region without answers gets 1000 - 390 = 610 in the plain layout and 850 in the rich one.
    float reduce = isLarge ? (rich ? 0 : 200) : (rich ? 150 : 390);
    _infoRect->Transform().SetSizeDelta({_infoSizeDelta.x, _infoSizeDelta.y - reduce});
    // Shifts the contents down by about half of the height taken away: 80 for 150, 110 for 200 and
    // 205 for 390.
    float adjust = isLarge ? (rich ? 0 : -110) : (rich ? -80 : -205);
    PlaceRect(_infoSizeAdjusterRect, {0, adjust, 0});
    if (isLarge && !rich) PlaceRect(_infoScoreSizeAdjusterRect, {0, 220, 0});
    if (_progressBar) _progressBar->SetActive(isLarge);
    if (_infoScoreText) _infoScoreText->GetObject().SetActive(isLarge);
    if (_panel.progressBarTitle1) _panel.progressBarTitle1->SetActive(isLarge);
    if (_progressBarTitle2) _progressBarTitle2->SetActive(isLarge);
    // The small box hides this title; whether the large one shows it is decided by
    // AdjustForPreviousFiveString.
    if (!isLarge && _progressBarTitle3) _progressBarTitle3->SetActive(false);
}

void SelectRegionsMenu::AdjustForPreviousFiveString(bool showStr) {
    bool show = showStr && onlyLastFive;
    if (_progressBarTitle3) _progressBarTitle3->SetActive(show);
    // While the title is shown the percentage sits 16.5 units lower, at -2.5 instead of 14.
    PlaceRect(ObjectOf(_infoScoreText), {435, show ? -2.5f : 14.f, 0});
}

std::string SelectRegionsMenu::GetProgressBarTitleString(const Topic& questionTopic, const Topic& answerTopic, const RegionType& regionType) {
    if (!GameTranslations::Instance) return {};
    return GameTranslations::Instance->GetLocalizedQuestionType(questionTopic, regionType) + "  <sprite=0>  " +
           GameTranslations::Instance->GetLocalizedQuestionType(answerTopic, regionType);
}

// Lays the card out without flowers and birds: the capital and largest city boxes take new places
// and sizes, and the headings are centred.
void SelectRegionsMenu::RemoveBirdsAndFlowersFromMoreInfo() {
    PlaceRect(_panel.abbreviationBox, {340, 102, 0});
    for (engine::Object* box : {_panel.capitalBox, _panel.largestCityBox}) {
        if (!box) continue;
        bool isCapital = box == _panel.capitalBox;
        // The boxes mirror each other around the middle. Their places are 524 apart and their
        // width is 487.5, which leaves a gap of 36.5 between them when both have the same pivot.
        PlaceRect(box, {isCapital ? -262.f : 262.f, -165, 0}, engine::Vector2{487.5f, 232.5f});
        TranslatedText* heading = isCapital ? _panel.capitalCityTitle : _panel.largestCityTitle;
        PlaceRect(ObjectOf(heading), {0, 45, 0}, engine::Vector2{440, 100});
        if (heading) {
            heading->SetAlignment(engine::ui::TextAlignment::Center);
            heading->SetWrapping(false);
        }
        // In the plain layout InitializeTranslations puts the symbol into the heading's text, so
        // the separate image would show it twice.
        engine::ui::Image* symbol = isCapital ? _panel.capitalSymbolImage : _panel.largestCitySymbolImage;
        if (symbol) symbol->GetObject().SetActive(false);
    }
    for (TranslatedText* heading : {_panel.flagTitle, _panel.abbreviationTitle}) {
        if (!heading) continue;
        PlaceRect(&heading->GetObject(), {0, HeadingHeightOfTopBoxes, 0}, engine::Vector2{287.5f, 77.5f});
        heading->SetAlignment(engine::ui::TextAlignment::Center);
    }
    for (engine::ui::Image* symbol : {_panel.flagSymbolImage, _panel.abbreviationSymbolImage})
        if (symbol) symbol->GetObject().SetActive(false);
}

void SelectRegionsMenu::RepositionPanel() {
    ::RegionsGenerator* loader = ::RegionsGenerator::Instance;
    if (!loader || !_panel.scrollerPanel) return;
    // Shifts the panel when the menu itself does not scroll but the regions do. The position is
    // absolute, so a repeated call does not move it further.
    if (!loader->isMenuThreeScrollable && loader->isMenuThreeRegionScrollable) _panel.scrollerPanel->Transform().SetLocalPosition({-30, 0, 0});
}
