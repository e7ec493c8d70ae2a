// Shows the level series of the chosen group as pages, one per level, with the locked levels
// behind the stored limit; select puts the shown level into the quiz and starts it. Coming back
// after a perfect run that unlocked a level, it glides to the new level and lifts its lock.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "menus/Menu.h"

namespace engine::ui {
class Button;
}
class IMapController;
class LevelSeries;
class ScrollSnapRect;
class SelectDifficultyMenuOption;

class SelectDifficultyMenu : public Menu {
public:
    // What the scene gives the menu: the select button, the level scroller's object and content
    // panel, and the level page that every page is copied from.
    struct SceneReferences {
        engine::ui::Button* selectButton = nullptr;
        engine::Object* m7_Scroller_Difficulty = nullptr;
        engine::Object* m7_Scroller_Difficulty_Panel = nullptr;
        engine::Object* levelPageTemplate = nullptr;
    };
    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override;

    // Read by the level pages' flat map; set by the loader from the game data.
    float MapScale = 0;

    void UpdateNumberOfMenuOptions(int numberOfLevels);
    void ClickSelect();
    void UpdateData();
    void MoveMapsToDefaultMenus();
    // The end menu's next level: the scroller at the new limit, that level selected into the
    // quiz, the maps back in their default menus; coming back, the menu shows the level played.
    void SelectNextLevel();

    ::LevelSeries* LevelSeries() const;
    int ScrollerIndex();
    void SetScrollerIndex(int index);
    ScrollSnapRect* Scroller();
    const std::vector<SelectDifficultyMenuOption*>& LevelMenuOptions() const { return _levelMenuOptions; }
    SelectDifficultyMenuOption* CurrentLevelMenuOption();
    bool IsLevelUpRunning() const { return _levelUpRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine CustomTransitionIn() override;
    engine::Routine CustomTransitionOut() override;

private:
    engine::Routine LevelUpTransition();
    engine::Routine GlideBack(int steps);
    void MoveMaps(int previousPage, int nextPage, int pageCount);
    void MoveMaps();
    void MoveMap(IMapController* map, int page);
    void PlacePages();

    engine::ui::Button* _selectButton = nullptr;
    ScrollSnapRect* _scroller = nullptr;
    engine::Object* _scrollerObject = nullptr;
    engine::Object* _scrollerPanel = nullptr;
    engine::Object* _levelPageTemplate = nullptr;
    std::vector<SelectDifficultyMenuOption*> _levelMenuOptions;
    bool _levelUpRunning = false;
    engine::Event<const ::LevelSeries&, int>::Id _levelAddedListener = 0;
};
