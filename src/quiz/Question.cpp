/*
 * Picks the answer options of one question and keeps them. SelectMultipleChoiceOptions takes the
 * right region, then a trap if the region has one, then random regions from the level's pool, and
 * turns to the whole edition only when that is not enough. Candidates after the right region pass
 * one filter, which keeps two options from sharing a non-empty value. Options runs this once and
 * stores the result.
 */
#include "quiz/Question.h"

#include <algorithm>
#include <random>
#include <unordered_set>

#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "quiz/GameMode.h"
#include "quiz/QuizSettings.h"

namespace {
// Lives as long as the program, so a reference to it can be returned or bound when there is no
// list.
const std::vector<Region*> NoRegions;

bool IsCustomMode() {
    GameController* controller = GameController::Instance;
    return controller && controller->QuizSettings().GameMode == controller->CustomGameMode();
}
}  // namespace

Question::Question(::Region* region, const std::vector<::Region*>* possibleOptions, const ::Topic* topic,
                   const ::Topic* optionTopic, int index)
    : _region(region), _topic(topic), _optionTopic(optionTopic), _index(index), _possibleOptions(possibleOptions) {}

// Defined here because unique_ptr needs the full Region type to delete the trap, and the header
// only declares it.
Question::~Question() = default;

const std::vector<Region*>& Question::PossibleOptions() const { return _possibleOptions ? *_possibleOptions : NoRegions; }

const std::vector<Region*>& Question::Options() {
    // A flag of its own is needed, since an empty list is a valid result and must not start a
    // second draw.
    if (!_optionsDrawn) {
        _options = SelectMultipleChoiceOptions();
        _optionsDrawn = true;
    }
    return _options;
}

std::vector<Region*> Question::SelectMultipleChoiceOptions() {
    std::vector<::Region*> options;
    if (!_region || !_optionTopic) return options;
    const std::size_t wanted = static_cast<std::size_t>(std::max(_optionTopic->NumOfMultipleChoiceOptions(), 1));
    const bool customMode = IsCustomMode();
    std::vector<::Region*> pool = PossibleOptions();
    // At most six values: a flat list beats a hash set here.
    std::vector<std::string> seenValues;
    seenValues.reserve(wanted + 1);
    options.reserve(wanted + 1);

    // With always set, the right region skips the checks. Others are refused if already chosen, if
    // their value is taken, or, outside custom mode, if they are part of a country.
    auto consider = [&](::Region* candidate, bool always) {
        std::string value = candidate->TopicToValue(*_optionTopic);
        if (!always) {
            if (std::find(options.begin(), options.end(), candidate) != options.end()) return;
            if (!value.empty() && std::find(seenValues.begin(), seenValues.end(), value) != seenValues.end()) return;
            if (!customMode && candidate->regionType && candidate->regionType->isCountryPart) return;
        }
        options.push_back(candidate);
        if (!value.empty()) seenValues.push_back(std::move(value));
    };

    consider(_region, true);
    // A trap without a text of its own would show an empty option: such a region has no trap.
    if (std::unique_ptr<::Region> trap = _region->GetRedHerring(*_optionTopic); trap && !trap->TopicToValue(*_optionTopic).empty()) {
        // The question owns the trap before its raw pointer enters the list; a refused trap is
        // freed at once.
        _redHerring = std::move(trap);
        consider(_redHerring.get(), false);
        if (std::find(options.begin(), options.end(), _redHerring.get()) == options.end()) _redHerring.reset();
    }

    std::mt19937& random = Utilities::RandomEngine();
    while (options.size() < wanted && !pool.empty()) {
        std::uniform_int_distribution<std::size_t> draw(0, pool.size() - 1);
        std::size_t index = draw(random);
        ::Region* candidate = pool[index];
        // The order of the regions left does not matter to a uniform draw, so the last fills the gap.
        pool[index] = pool.back();
        pool.pop_back();
        consider(candidate, false);
    }

    // The whole edition is drawn with replacement; once every one of its regions has been tried
    // and rejected, no further draw can help.
    const std::vector<::Region*>& edition = GameController::Instance ? GameController::Instance->Regions() : NoRegions;
    if (options.size() < wanted && !edition.empty()) {
        std::unordered_set<const ::Region*> tried;
        std::uniform_int_distribution<std::size_t> draw(0, edition.size() - 1);
        // With 200 regions this allows 13824 draws. The cap ends the loop even if tried cannot
        // fill up, as when the edition lists a region twice.
        const std::size_t drawLimit = 64 * edition.size() + 1024;
        for (std::size_t draws = 0; options.size() < wanted && tried.size() < edition.size() && draws < drawLimit; ++draws) {
            ::Region* candidate = edition[draw(random)];
            if (!tried.insert(candidate).second) continue;
            consider(candidate, false);
        }
    }
    if (options.size() < wanted)
        engine::Log::Warning("Only " + std::to_string(options.size()) + " of " + std::to_string(wanted) + " options with distinct " +
                             _optionTopic->Id() + " values for region " + _region->Code());

    // The right region was put in first, so without this it would stay at the top.
    Utilities::ShuffleList(options);
    return options;
}
