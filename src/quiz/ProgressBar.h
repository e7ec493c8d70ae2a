// The row of level blocks under a topic or region group: one block per level of the series, made
// once from a template, showing the five around the current level. The bar draws only while its
// menu is shown, and the current block stops pulsing when the menu is hidden.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
}
class LevelSeries;
class Menu;
class ProgressBlock;
class Topic;

class ProgressBar : public engine::Component {
public:
    engine::Object* blockTemplate = nullptr;

    void Initalize(int numOfLevels, Menu* menu);
    void UpdateAppearance(const LevelSeries& levelSeries, const Topic* topic);
    void StopEmphasis();
    void Hide();

    bool HasInitialized() const { return _hasInitialized; }
    const std::vector<ProgressBlock*>& Blocks() const { return _blocks; }

private:
    void EnableCanvas(bool enabled);

    std::vector<ProgressBlock*> _blocks;
    bool _hasInitialized = false;
};
