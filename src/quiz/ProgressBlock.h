// One level of a level series in the row of blocks the topic and region-group menus show: a
// trophy for a passed level, the number of the current one pulsing gently, the number of a locked
// one faded, and at the end a star that is grey, pulsing or gold. Only the five blocks around the
// current level are shown.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class ProgressBlock : public engine::Cloneable<ProgressBlock> {
public:
    engine::ui::Text* levelNumberText = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Image* backgroundImage = nullptr;
    std::shared_ptr<engine::Sprite> arrow, arrowStart, arrowEnd, star, borderedStar, trophy;

    engine::Color currentLevelColor1{0.614f, 0.776f, 0.583f, 1};
    engine::Color currentLevelColor2{0.644f, 0.812f, 0.614f, 1};
    engine::Color quarterFadedBlack{0, 0, 0, 0.25f};
    engine::Color fifthFadedBlack{0, 0, 0, 0.2f};
    engine::Color tenthFadedBlack{0, 0, 0, 0.1f};

    static constexpr engine::Color Yellow{1, 0.9215686f, 0.0156863f, 1};
    static constexpr const char* BoldMaterial = "Barlow Bold TMP Material";
    static constexpr const char* BoldOutlineMaterial = "Barlow Bold TMP Outline";
    static constexpr float PhaseSeconds = 0.75f;

    ProgressBlock() = default;
    ProgressBlock(const ProgressBlock& other);
    void RemapReferences(const engine::CloneMap& map) override;

    void Initialize(int levelNum, int numOfLevels);
    // c: the current level (the series' limit), m: the number of levels.
    void UpdateAppearance(int currentLevel, int maxLevel);
    void StartEmphasis(bool isStar, bool isComplete);
    void StopEmphasis() { _isEmphasized = false; }
    // The current level's colours: the fields in the standard palette, the palette's otherwise.
    engine::Color CurrentLevelColor1() const;
    engine::Color CurrentLevelColor2() const;

    int LevelNumber() const { return _levelNum; }
    bool IsEmphasized() const { return _isEmphasized; }
    bool IsEmphasisRunning() const { return _emphasis.IsRunning(); }
    // Whether block n of m shows while level c is current.
    static bool IsShown(int levelNum, int currentLevel, int maxLevel);

private:
    static engine::Routine Emphasis(ProgressBlock* block, bool isStar, bool isComplete);
    void ResetEmphasis(engine::Color colorA);

    int _levelNum = 0;
    int _numOfLevels = 0;
    engine::Object* _imageRect = nullptr;
    bool _isEmphasized = false;
    engine::RoutineHandle _emphasis;
};
