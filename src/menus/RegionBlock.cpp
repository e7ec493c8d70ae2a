/*
 * Shows one region as a tile and keeps its on/off choice in the preference store, not in the
 * object. SetRegion() is the entry point: it names the objects, hooks up the buttons once and
 * draws the tile. Clicks pass through MenuController to the two click routines, and a toggle
 * writes the preference before it restyles the tile. The key of that preference is built from the
 * current quiz settings, so a tile has to be redrawn when the topics change.
 */
#include "menus/RegionBlock.h"

#include <cmath>

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuController.h"
#include "menus/SelectRegionsMenu.h"
#include "platform/PreferenceStore.h"
#include "quiz/AudioController.h"
#include "quiz/RegionScore.h"

namespace {

void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

void SetColor(engine::ui::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->SetColor(color);
}

}  // namespace

void RegionBlock::SetRegion(::Region* region) {
    _region = region;
    // Named after the region so that a script can tap one region's switch or card.
    if (region) {
        GetObject().SetName("m3_RegionBlock_" + region->Code());
        if (setActiveButton) setActiveButton->GetObject().SetName("m3_RegionBlock_" + region->Code() + "_SetActive");
        if (moreInfoButton) moreInfoButton->GetObject().SetName("m3_RegionBlock_" + region->Code() + "_MoreInfo");
    }
    // Safe to repeat when the tile gets another region, as the buttons are hooked up once. With a
    // null region UpdateAppearance() returns at once and the former look stays.
    Initialize();
    UpdateAppearance();
}

void RegionBlock::Initialize() {
    // A second round of Add() would make one click run its handler twice, switching the region
    // over and straight back.
    if (_hasInitialized) return;
    _hasInitialized = true;
    if (moreInfoButton)
        moreInfoButton->OnClick().Add([this] {
            if (MenuController::Instance) MenuController::Instance->ClickButton(ClickMoreInfo());
        });
    if (setActiveButton)
        setActiveButton->OnClick().Add([this] {
            if (MenuController::Instance) MenuController::Instance->ClickButton(ClickSetActive());
        });
}

// Needs a live GameController::Instance. Topics "name" and "flagImg" with a region coded "CA" give
// "name:flagImg:CA:SetActive", plus ":1" when the group is the one of all regions. An unset topic
// or region leaves its place empty but keeps the colon. Changing the format would lose the choices
// already stored.
std::string RegionBlock::IsSelectedKey() const {
    const QuizSettings& settings = GameController::Instance->QuizSettings();
    std::string key;
    key += settings.QuestionTopic ? settings.QuestionTopic->Id() : std::string();
    key += ":";
    key += settings.AnswerTopic ? settings.AnswerTopic->Id() : std::string();
    key += ":";
    key += _region ? _region->Code() : std::string();
    key += ":SetActive";
    if (RegionGroup && RegionGroup->IsAllRegions()) key += ":1";
    return key;
}

bool RegionBlock::IsSelected() const {
    // Without a stored choice, a country part starts switched off and other regions start switched
    // on.
    bool isCountryPart = _region && _region->regionType && _region->regionType->isCountryPart;
    return platform::PreferenceStore::Current().GetInt(IsSelectedKey(), isCountryPart ? 0 : 1) == 1;
}

void RegionBlock::SetIsSelected(bool value) {
    // A value equal to the current one, even if that is just the default, is not written to the
    // store.
    if (value == IsSelected()) return;
    platform::PreferenceStore::Current().SetInt(IsSelectedKey(), value ? 1 : 0);
    ChangeSelectionAppearance(value);
}

engine::Routine RegionBlock::ClickMoreInfo() {
    if (Menu) co_await Menu->MoreInfoTransition(_region, this);
}

engine::Routine RegionBlock::ClickSetActive() {
    if (AudioController::Instance) AudioController::Instance->PlayChangeButtonActivityAudio();
    SetIsSelected(!IsSelected());
    if (Menu) Menu->SetQuestionNumText(-1, -1, -1);
    co_await GameController::Instance->ClickSmallButtonLerp(&GetObject(), 0.9f, 8);
}

void RegionBlock::UpdateAppearance() {
    if (!_region) return;
    if (abbrText) abbrText->SetText(Utilities::ChangeBracketedTextToGrey(_region->Code(), false, true));
    if (silhouetteImage) silhouetteImage->SetOverrideSprite(_region->Sprite);
    UpdateFractionCorrectAppearance();
    // Has to follow the score, which replaces the whole colour of buttonImage, alpha included.
    ChangeSelectionAppearance(IsSelected());
}

void RegionBlock::UpdateFractionCorrectAppearance() {
    // -1 marks a region without a score and takes the same path as a negative fraction: inactive
    // colour, shifted silhouette and no percentage.
    float fraction = _region && _region->RegionScore ? _region->RegionScore->FractionCorrect() : -1;
    if (fraction < 0) {
        SetColor(buttonImage, GameColor::Inactive);
        if (silhouetteAdjuster) silhouetteAdjuster->Transform().SetLocalPosition(adjustedSilhouettePosition);
        if (highScoreText) highScoreText->SetText("");
        return;
    }
    // The selection look sets the alpha afterwards; the score only gives the hue.
    SetColor(buttonImage, _region->RegionScore->Color());
    if (silhouetteAdjuster) silhouetteAdjuster->Transform().SetLocalPosition({0, 0, 0});
    // A fraction of 0.876 becomes 87.6 and is shown as "88 %" after the sprite.
    if (highScoreText) highScoreText->SetText("<sprite=0> " + std::to_string(std::lround(fraction * 100)) + " %");
}

void RegionBlock::ChangeSelectionAppearance(bool isSelected) {
    // The two images keep their hue and change in alpha alone, while the texts and the symbol get
    // a complete colour.
    SetAlpha(buttonImage, isSelected ? 1.f : 0.2f);
    SetAlpha(silhouetteImage, isSelected ? 0.4f : 0.1f);
    SetColor(abbrText, isSelected ? engine::Color::Black() : FadedInk);
    SetColor(highScoreText, isSelected ? GameColor::HalfFadedBlack : FadedInk);
    SetColor(setActiveImage, isSelected ? engine::Color::Black() : FadedSymbol);
    if (setActiveImage) setActiveImage->SetSprite(isSelected ? setInactiveSprite : setActiveSprite);
}

// Points a copied tile at its own child objects instead of those of the tile it was copied from. A
// new pointer to a child object needs a line here too.
void RegionBlock::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(silhouetteImage);
    map.RemapInPlace(setActiveImage);
    map.RemapInPlace(buttonImage);
    map.RemapInPlace(shadowImage);
    map.RemapInPlace(abbrText);
    map.RemapInPlace(highScoreText);
    map.RemapInPlace(moreInfoButton);
    map.RemapInPlace(setActiveButton);
    map.RemapInPlace(silhouetteAdjuster);
}
