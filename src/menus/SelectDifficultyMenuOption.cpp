/*
 * Fills one page of the level menu. Initialize sets up once what depends on the level number
 * alone: the included topics, the unlock text and the result views. UpdateData runs whenever the
 * menu is shown and adds what depends on the series and the quiz settings: title, badge, lock and
 * layout. It stores the series first because Level() reads it, and calls Show early so that OnShow
 * refreshes the result views before UpdateBoxes chooses the layout. Number and symbol are added to
 * translated words by callbacks that hold their values by copy.
 */
#include "menus/SelectDifficultyMenuOption.h"

#include <string>

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "core/TranslatedText.h"
#include "core/Translation.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "menus/DifficultyHighScoreView.h"
#include "platform/DeviceInfo.h"
#include "quiz/LevelSeries.h"
#include "quiz/Quiz.h"
#include "quiz/QuizSettings.h"

namespace {

// Null until the generator exists, so callers check the result.
const RegionType* GameRegionType() { return RegionsGenerator::Instance ? RegionsGenerator::Instance->gameRegionType : nullptr; }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as it would be found
    // without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// A topic row: the topic's symbol from the text's sprite set, two blanks and the region-type word.
void ShowTopicRow(TranslatedText* row, const Topic* topic, const Translation* word) {
    if (!row) return;
    row->GetObject().SetActive(true);
    int index = topic ? topic->SpriteAssetIndex() : 0;
    if (topic && topic->Sprite()) {
        // The row's text names the symbol by its index, so the set needs that many places before
        // it: index 5 makes six entries, of which only the last is filled.
        std::vector<std::shared_ptr<engine::Sprite>> sprites(static_cast<std::size_t>(index) + 1);
        sprites[static_cast<std::size_t>(index)] = topic->Sprite();
        row->SetSpriteSet(std::move(sprites));
        row->SetProcessTranslationCallback([index](const std::string& text) { return "<sprite=" + std::to_string(index) + ">  " + text; });
    } else {
        // Without a symbol the row would start with an empty gap.
        row->SetProcessTranslationCallback(nullptr);
    }
    // The callback is in place before the translation is set, here and in the other texts of the
    // page. A missing word leaves the row's former text.
    if (word) row->SetTranslation(word);
}

void ShowKey(TranslatedText* text, const std::string& key) {
    // Does nothing until the translations are loaded.
    if (text && GameTranslations::Instance) text->SetTranslation(&GameTranslations::Get().GetTranslation(key));
}

// A hook that isn't set counts as not playing.
bool IsAutoPlaying() { return Quiz::hooks.IsAutoPlaying && Quiz::hooks.IsAutoPlaying(); }

}  // namespace

// Meant to run once per page: a second call would add three more result views and register the
// OnShow listeners again.
void SelectDifficultyMenuOption::Initialize(int levelNumber) {
    _levelNum = levelNumber;
    InitializeRandomLevel();

    if (unlock_Text) {
        int previous = _levelNum - 1;
        // Names the level before this one, so page 4 puts 3 in place of the mark.
        unlock_Text->SetProcessTranslationCallback([previous](const std::string& text) { return ReplaceAll(text, "#", std::to_string(previous)); });
        ShowKey(unlock_Text, UnlockKey);
    }
    if (highScore_NoScore_Text) {
        highScore_NoScore_Text->SetProcessTranslationCallback([](const std::string& text) { return text + ": \u2013"; });
        ShowKey(highScore_NoScore_Text, NoScoreKey);
    }

    if (highScoreParent && difficultyHighScoreTemplate) {
        // Up to three result views, each refreshed whenever the page shows; a copy without the
        // view component is passed over.
        for (int index = 0; index < 3; ++index) {
            engine::Object* item = engine::Object::Instantiate(*difficultyHighScoreTemplate, highScoreParent);
            item->SetActive(true);
            auto* view = item->GetComponent<DifficultyHighScoreView>();
            if (!view) continue;
            view->SetIndex(index);
            view->LevelMenuOption = this;
            _difficultyHighScores.push_back(view);
            OnShow.Add([view] { view->UpdateData(); });
        }
    }
    // Registered after the views' own listeners, so that in this order the sizes are worked out
    // from refreshed views.
    OnShow.Add([this] { UpdateHighScoreSizes(); });

    if (additionalRegionsNum_Text) {
        engine::Transform& badge = additionalRegionsNum_Text->Transform();
        // Two editions need the badge elsewhere, one of them with its own size too; the rest keep
        // the template's layout.
        const std::string& product = platform::DeviceInfo::Current().productName;
        if (product == "Kestrovia") {
            badge.SetLocalPosition({-417.5f, 120, 0});
        } else if (product == "Orvendale") {
            badge.SetSizeDelta({187, 300});
            badge.SetLocalPosition({-505, 120, 0});
        }
    }
}

void SelectDifficultyMenuOption::InitializeRandomLevel() {
    const RegionType* type = GameRegionType();
    TopicController* topics = TopicController::Instance;
    // Only levels 1 to 4 have topics of their own; later pages keep their rows as copied from the
    // template.
    if (!type || !topics || _levelNum > 4) return;
    // Each page lists just what its level adds, hence the other wording from level 2 on.
    ShowKey(includes_Text, _levelNum == 1 ? "includes" : "alsoIncludes");
    switch (_levelNum) {
        case 1:
            ShowTopicRow(topicOneText, topics->MapImg(), type->MapsTranslation);
            ShowTopicRow(topicTwoText, topics->CapitalName(), type->CapitalCitiesTranslation);
            break;
        case 2:
            ShowTopicRow(topicOneText, topics->FlagImg(), type->FlagsTranslation);
            ShowTopicRow(topicTwoText, topics->LargestCityName(), type->LargestCitiesTranslation);
            break;
        case 3:
            // With shields the abbreviations move to the second row; without them they take the
            // first, and the second row is hidden.
            if (RegionsGenerator::containsShields) {
                ShowTopicRow(topicOneText, topics->ShieldImg(), type->ShieldsTranslation);
                ShowTopicRow(topicTwoText, topics->TwoLetterCode(), type->AbbreviationsTranslation);
            } else {
                ShowTopicRow(topicOneText, topics->TwoLetterCode(), type->AbbreviationsTranslation);
                if (topicTwoText) topicTwoText->GetObject().SetActive(false);
            }
            break;
        case 4:
            ShowTopicRow(topicOneText, topics->BirdImg(), type->BirdsTranslation);
            ShowTopicRow(topicTwoText, topics->FlowerImg(), type->FlowersTranslation);
            break;
        default:
            break;
    }
}

void SelectDifficultyMenuOption::UpdateData(::LevelSeries* levelSeries) {
    _levelSeries = levelSeries;
    // Pages outnumber the levels when another series is longer: page 5 hides for a series of 4.
    // Past this check the level number lies within the series, which the updates below rely on.
    if (!levelSeries || levelSeries->NumberOfLevels() < _levelNum) {
        Hide();
        return;
    }
    // Shown before the rest, so that whatever the OnShow listeners change about the results is
    // known when UpdateBoxes picks the heights.
    Show();
    UpdateTitle();
    UpdateNewRegionsBadge();
    if (numOfQuestions_Text && GameTranslations::Instance) {
        std::string count = std::to_string(Level()->NumberOfQuestions());
        numOfQuestions_Text->SetProcessTranslationCallback([count](const std::string& text) { return count + " " + text; });
        ShowKey(numOfQuestions_Text, "questions");
    }
    UpdateLock();
    UpdateBoxes();
    UpdateMapSymbol();
    // Texts that were inactive when the language was chosen never heard of it.
    for (TranslatedText* text : {includes_Text, topicOneText, topicTwoText, highScore_NoScore_Text, unlock_Text})
        if (text) text->UpdateText();
}

void SelectDifficultyMenuOption::UpdateTitle() {
    if (!title_Text) return;
    const RegionType* type = GameRegionType();
    const QuizSettings* settings = GameController::Instance ? &GameController::Instance->QuizSettings() : nullptr;
    // With the random topic the last level keeps its number like the others.
    bool random = settings && settings->QuestionTopic && settings->QuestionTopic->Id() == "Random";
    if (Level()->IsFinalLevel() && type && type->AllRegionsTranslation && !random) {
        // The same page can be the last level of one series and a middle level of another. A
        // callback left from the numbered title would add the number to this text.
        title_Text->SetProcessTranslationCallback(nullptr);
        title_Text->SetTranslation(type->AllRegionsTranslation);
        return;
    }
    int number = _levelNum;
    title_Text->SetProcessTranslationCallback([number](const std::string& text) { return text + " " + std::to_string(number); });
    ShowKey(title_Text, "level");
}

void SelectDifficultyMenuOption::UpdateNewRegionsBadge() {
    if (!additionalRegionsNum_Text) return;
    StandardLevel* level = Level();
    ::RegionGroup* group = level->RegionGroup();
    // A level without a group counts as not additive.
    bool additive = group && group->AreLevelsAdditive();
    bool withGroupMenu = GameController::Instance && GameController::Instance->EnableSelectRegionGroupMenu();
    const RegionType* type = GameRegionType();
    // Level 1 never has the badge. In an additive group it needs the region group menu and then
    // shows on the last level as well; in other groups it shows on all but the last. Auto play
    // hides it.
    bool shown = _levelNum != 1 && (!level->IsFinalLevel() || additive) && (withGroupMenu || !additive) && !IsAutoPlaying() && type &&
                 type->PluralTranslation;
    additionalRegionsNum_Text->GetObject().SetActive(shown);
    if (!shown) return;
    int added = level->NumberOfNewRegions;
    additionalRegionsNum_Text->SetProcessTranslationCallback([added](const std::string& text) {
        // With 12 new regions the result is +12, a blank and the plural word.
        std::string badge = "+";
        badge += std::to_string(added);
        badge += ' ';
        badge += text;
        return badge;
    });
    additionalRegionsNum_Text->SetTranslation(type->PluralTranslation);
}

void SelectDifficultyMenuOption::UpdateLock() {
    if (!unlock_Image || !GameController::Instance) return;
    int limit = _levelSeries->GetLevelLimit(GameController::Instance->QuizSettings());
    // The limit is the highest open level itself: with limit 3, page 3 is open and page 4 locked.
    if (_levelNum <= limit) {
        unlock_Image->SetActive(false);
        return;
    }
    unlock_Image->SetActive(true);
    if (auto* image = unlock_Image->GetComponent<engine::ui::Image>()) {
        engine::Color color = image->GetColor();
        // Set each time, because the level-up transition fades this image out and a page can be
        // locked again under another series.
        color.a = LockAlpha;
        image->SetColor(color);
    }
    if (unlock_Text) unlock_Text->UpdateText();
}

void SelectDifficultyMenuOption::UpdateBoxes() {
    const QuizSettings& settings = GameController::Instance->QuizSettings();
    // A location quiz uses the location box even when its topic is random.
    bool randomMultipleChoice =
        !settings.IsLocationQuiz() && settings.QuestionTopic && settings.QuestionTopic->Id() == "Random";
    bool stored = !_showingNoPreviousScores;
    float height, boxY, highScoreY;
    if (randomMultipleChoice) {
        // A page with stored results is 60 units taller in both layouts, and its row of results
        // sits far lower than the text for no results.
        height = stored ? 1110.f : 1050.f;
        boxY = stored ? 20.f : -5.f;
        highScoreY = stored ? -385.f : 145.f;
    } else {
        height = stored ? 1260.f : 1200.f;
        boxY = stored ? 20.f : -5.f;
        highScoreY = stored ? -456.f : 145.f;
    }
    Transform().SetSizeDelta({PageWidth, height});
    engine::Object* shown = randomMultipleChoice ? details_MC : details_Locations;
    engine::Object* other = randomMultipleChoice ? details_Locations : details_MC;
    if (shown) {
        shown->SetActive(true);
        shown->Transform().SetLocalPosition({5, boxY, 0});
    }
    if (other) {
        other->SetActive(false);
        // The hidden box goes back to its resting place, so no offset from an earlier layout stays
        // behind.
        other->Transform().SetLocalPosition({5, -5, 0});
    }
    if (highScoreParent) highScoreParent->Transform().SetLocalPosition({-5, highScoreY, 0});
}

void SelectDifficultyMenuOption::UpdateMapSymbol() {
    if (!symbolOnMap || !GameController::Instance) return;
    const Topic* topic = GameController::Instance->QuizSettings().QuestionTopic;
    const std::shared_ptr<engine::Sprite>* sprite = topic ? &topic->Sprite() : nullptr;
    // Covers both a missing topic and a topic without a symbol. The image is switched off then, as
    // it would otherwise go on showing the previous topic's symbol.
    if (!sprite || !*sprite) {
        symbolOnMap->SetEnabled(false);
        return;
    }
    symbolOnMap->SetSprite(*sprite);
    symbolOnMap->SetEnabled(true);
}

void SelectDifficultyMenuOption::UpdateHighScoreSizes() {
    // Counted before anything is resized, since each view's size depends on how many are showing.
    // The widths are read only after that.
    int showing = 0;
    for (DifficultyHighScoreView* view : _difficultyHighScores)
        if (view->IsShowing()) ++showing;
    for (DifficultyHighScoreView* view : _difficultyHighScores) view->UpdateSize(showing);
    // The row of results is centred on the page whatever number of them shows.
    float x = 0, gap = 20;
    float total = 0;
    for (DifficultyHighScoreView* view : _difficultyHighScores)
        if (view->IsShowing()) total += view->Transform().SizeDelta().x + gap;
    // The sum has one gap too many. Two views 300 wide give 640, then 620, so the row starts at
    // -310 and the centres lie at -160 and 160. With none showing, the negative total has no
    // effect because no view is placed.
    total -= gap;
    x = -total / 2;
    for (DifficultyHighScoreView* view : _difficultyHighScores) {
        if (!view->IsShowing()) continue;
        float width = view->Transform().SizeDelta().x;
        view->Transform().SetLocalPosition({x + width / 2, 0, 0});
        x += width + gap;
    }
}

void SelectDifficultyMenuOption::Show() {
    // The listeners run before the page is made active, so it appears with its results already
    // updated.
    OnShow.Invoke();
    GetObject().SetActive(true);
}

void SelectDifficultyMenuOption::Hide() { GetObject().SetActive(false); }

// Null before the first UpdateData; ClickSelect in the menu passes the result on to the quiz.
StandardLevel* SelectDifficultyMenuOption::Level() const { return _levelSeries ? _levelSeries->GetLevel(_levelNum) : nullptr; }

void SelectDifficultyMenuOption::SetIsShowingNoPreviousScores(bool showing) {
    // Only stores the state and switches the text; the heights follow at the next UpdateBoxes.
    _showingNoPreviousScores = showing;
    if (highScore_NoScore_Text) highScore_NoScore_Text->GetObject().SetActive(showing);
}

void SelectDifficultyMenuOption::SetMapController(IMapController* mapController) {
    _mapController = mapController;
    if (mapStandIn) mapStandIn->SetActive(mapController == nullptr);
}

// Points a copied page's references at its own children instead of the template's. A new reference
// to a child needs its line here, or all copies would change the template's object. The result
// views are not listed, as Initialize makes them after the copying.
void SelectDifficultyMenuOption::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(title_Text);
    map.RemapInPlace(numOfQuestions_Text);
    map.RemapInPlace(details_MC);
    map.RemapInPlace(details_Locations);
    map.RemapInPlace(detailsLocationsMask);
    map.RemapInPlace(includes_Text);
    map.RemapInPlace(symbolOnMap);
    map.RemapInPlace(topicOneText);
    map.RemapInPlace(topicTwoText);
    map.RemapInPlace(highScore_NoScore_Text);
    map.RemapInPlace(additionalRegionsNum_Text);
    map.RemapInPlace(unlock_Image);
    map.RemapInPlace(unlock_Text);
    map.RemapInPlace(highScoreParent);
    map.RemapInPlace(difficultyHighScoreTemplate);
    map.RemapInPlace(mapStandIn);
}
