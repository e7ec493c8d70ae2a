// The map of what the player knows for a pair of topics, opened from the custom topic menu or
// the region selection menu: every region of the group coloured by its stored answers (never
// asked, mostly wrong ... mostly right) on the location map, which it borrows from the quiz
// screen with its touch handling, so it pans and zooms as in find-on-map; a tap on a region
// opens its card. "Practise the weakest" starts a custom quiz over the weakest regions. Back
// returns to the menu it was opened from.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "menus/Menu.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class CustomLevel;
class Region;
class RegionGroup;
class Topic;

class MasteryMapMenu : public Menu {
public:
    struct SceneReferences {
        // Where the borrowed map frame goes: the same place as on the quiz screen.
        engine::Object* mapArea = nullptr;
        engine::ui::Text* pairText = nullptr;
        engine::ui::Image* neverAskedSwatch = nullptr;
        // The grade from all wrong to all right.
        std::array<engine::ui::Image*, 5> gradeSwatches{};
        engine::ui::Button* practiseButton = nullptr;
    };
    MasteryMapMenu();
    ~MasteryMapMenu() override;
    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override { return _entryMenu; }

    // Opens the map for a pair over a group from the menu now current; false while a change runs
    // or for a pair of one topic.
    bool Open(const Topic* questionTopic, const Topic* answerTopic, ::RegionGroup* group, engine::ui::Button* clickedButton);
    // Whether the edition has a map to show at all.
    static bool IsAvailable();

    const Topic* QuestionTopic() const { return _questionTopic; }
    const Topic* AnswerTopic() const { return _answerTopic; }
    ::RegionGroup* RegionGroup() const { return _regionGroup; }
    // The regions the practice quiz asks, weakest first.
    const std::vector<Region*>& Weakest() const { return _weakest; }

    void ClickPractise();

protected:
    void Awake() override;

private:
    void HandleShow();
    void HandleHide();
    void BorrowMap();
    void ReturnMap();
    void ColourRegions();
    void ShowLegend();
    bool TakeTap(Region* region);

    SceneReferences _scene;
    Menu* _entryMenu = nullptr;
    const Topic* _questionTopic = nullptr;
    const Topic* _answerTopic = nullptr;
    ::RegionGroup* _regionGroup = nullptr;
    std::vector<Region*> _weakest;
    std::unique_ptr<CustomLevel> _shownLevel;
    std::unique_ptr<CustomLevel> _practiceLevel;
    engine::Object* _mapHome = nullptr;
    int _mapHomeIndex = 0;
};
