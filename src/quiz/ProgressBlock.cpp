/*
 * Gives one level's block its look by comparing its own number n with the current level c and the
 * level count m. A block is cloned and initialized with its number, and each appearance update
 * then decides visibility, sprites, colours and pulsing. The pulse is a coroutine that runs while
 * _isEmphasized is set; clearing the flag lets it end by itself and bring scale and rotation back
 * to rest.
 */
#include "quiz/ProgressBlock.h"

#include <algorithm>
#include <string>

#include "core/GamePalette.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
// Rotations about the screen axis stay near 0: signed degrees.
float SignedZ(const engine::Transform& t) {
    // An angle read as 359 becomes -1; blending from 359 to 1 would otherwise turn the element
    // almost a full circle instead of two degrees.
    float z = t.LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}
void SetUniformScale(engine::Object& object, float scale) { object.Transform().SetLocalScale({scale, scale, 1}); }
void SetZ(engine::Object& object, float degrees) { object.Transform().SetLocalEulerAngles({0, 0, degrees}); }

}  // namespace

// The palette is looked up at each call, but a running pulse keeps the colours it read at its
// start until it is started again.
engine::Color ProgressBlock::CurrentLevelColor1() const {
    const GamePalette& palette = GamePalette::Current();
    return palette.isStandard ? currentLevelColor1 : palette.currentLevel1;
}

engine::Color ProgressBlock::CurrentLevelColor2() const {
    const GamePalette& palette = GamePalette::Current();
    return palette.isStandard ? currentLevelColor2 : palette.currentLevel2;
}

// Level number, cached image object, pulse flag and routine handle are left out, so a clone begins
// with their defaults and needs Initialize before UpdateAppearance.
ProgressBlock::ProgressBlock(const ProgressBlock& other)
    : Cloneable(other), levelNumberText(other.levelNumberText), image(other.image), backgroundImage(other.backgroundImage),
      arrow(other.arrow), arrowStart(other.arrowStart), arrowEnd(other.arrowEnd), star(other.star),
      borderedStar(other.borderedStar), trophy(other.trophy), currentLevelColor1(other.currentLevelColor1),
      currentLevelColor2(other.currentLevelColor2), quarterFadedBlack(other.quarterFadedBlack),
      fifthFadedBlack(other.fifthFadedBlack), tenthFadedBlack(other.tenthFadedBlack) {}

void ProgressBlock::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(levelNumberText);
    map.RemapInPlace(image);
    map.RemapInPlace(backgroundImage);
}

void ProgressBlock::Initialize(int levelNum, int numOfLevels) {
    _levelNum = levelNum;
    _numOfLevels = numOfLevels;
    if (levelNumberText) levelNumberText->SetText(std::to_string(levelNum));
    // Cached from image, so this has to run after RemapReferences. While it is null,
    // UpdateAppearance neither shows nor places the image.
    _imageRect = image ? &image->GetObject() : nullptr;
    if (levelNum == 1) {
        if (levelNumberText) levelNumberText->GetObject().Transform().SetAnchoredPosition({-7.5f, 2.5f});
        if (_imageRect) _imageRect->Transform().SetAnchoredPosition({-5, 0});
        if (backgroundImage) backgroundImage->SetSprite(arrowStart);
    }
}

// The window follows c but stops at both ends, so five blocks stay in view when m is at least
// five. With m = 10, c = 1 shows 1 to 5, c = 5 shows 3 to 7 and c = 9 shows 6 to 10; c = 11, past
// the last level, still shows 6 to 10.
bool ProgressBlock::IsShown(int n, int c, int m) {
    if (c <= 2) return n <= 5;
    if (c >= m - 2) return n >= m - 4;
    return c - 2 <= n && n <= c + 2;
}

void ProgressBlock::UpdateAppearance(int c, int m) {
    int n = _levelNum;
    if (n > m) {
        GetObject().SetActive(false);
        return;
    }
    // Visibility is set first because StartEmphasis starts its routine only if the block is active
    // in the hierarchy.
    GetObject().SetActive(IsShown(n, c, m));
    auto showImage = [this](bool shown) {
        if (_imageRect) _imageRect->SetActive(shown);
    };
    auto showNumber = [this](bool shown) {
        if (levelNumberText) levelNumberText->GetObject().SetActive(shown);
    };
    auto placeImage = [this](engine::Vector2 position, engine::Vector2 size) {
        if (!_imageRect) return;
        _imageRect->Transform().SetAnchoredPosition(position);
        _imageRect->Transform().SetSizeDelta(size);
    };

    // Level 1 keeps the arrowStart sprite from Initialize, unless it is also the last level and
    // takes arrowEnd below.
    if (n >= 2 && n < m && backgroundImage) backgroundImage->SetSprite(arrow);
    // The last block returns early, since it bears a star and no number. With m = 10, c = 10
    // pulses a white bordered star, c = 7 shows a faded star, and c = 11 pulses a yellow one.
    if (n == m) {
        if (backgroundImage) backgroundImage->SetSprite(arrowEnd);
        showImage(true);
        showNumber(false);
        if (c == m) {
            if (image) image->SetSprite(borderedStar), image->SetColor(engine::Color::White());
            placeImage({11.5f, 2}, {60, 60});
            if (backgroundImage) backgroundImage->SetColor(CurrentLevelColor2());
            StartEmphasis(true, false);
        } else if (c < m) {
            if (image) image->SetSprite(star), image->SetColor(quarterFadedBlack);
            placeImage({11.5f, 0}, {55, 55});
            if (backgroundImage) backgroundImage->SetColor(tenthFadedBlack);
            _isEmphasized = false;
        } else {
            if (image) image->SetSprite(borderedStar), image->SetColor({1, 1, 0, 1});
            placeImage({11.5f, 0}, {55, 55});
            if (backgroundImage) backgroundImage->SetColor(Yellow);
            StartEmphasis(true, true);
        }
        return;
    }
    if (n == c) {
        if (backgroundImage) backgroundImage->SetColor(CurrentLevelColor2());
        showNumber(true);
        if (levelNumberText) levelNumberText->SetColor(engine::Color::White()), levelNumberText->SetMaterialName(BoldOutlineMaterial);
        showImage(false);
        StartEmphasis(false, false);
    } else if (n > c) {
        if (backgroundImage) backgroundImage->SetColor(tenthFadedBlack);
        showNumber(true);
        if (levelNumberText) levelNumberText->SetColor(fifthFadedBlack), levelNumberText->SetMaterialName(BoldMaterial);
        showImage(false);
        _isEmphasized = false;
    } else {
        if (image) image->SetColor({0, 0, 0, 0.3f}), image->SetSprite(trophy);
        if (backgroundImage) backgroundImage->SetColor(Yellow);
        showNumber(false);
        showImage(true);
        placeImage({n == 1 ? -5.f : 2.f, 0}, {70, 100});
        if (levelNumberText) levelNumberText->SetMaterialName(BoldMaterial);
        _isEmphasized = false;
    }
}

void ProgressBlock::StartEmphasis(bool isStar, bool isComplete) {
    _isEmphasized = true;
    // The old routine must be stopped here: the flag is true again, so it would not end by itself,
    // and two pulses would write to the same elements.
    if (_emphasis.IsRunning()) StopRoutine(_emphasis);
    // A hidden block starts pulsing when it is shown again.
    if (GetObject().ActiveInHierarchy()) _emphasis = StartRoutine(Emphasis(this, isStar, isComplete));
}

void ProgressBlock::ResetEmphasis(engine::Color colorA) {
    if (backgroundImage) {
        backgroundImage->SetColor(colorA);
        SetUniformScale(backgroundImage->GetObject(), 1);
    }
    if (levelNumberText) {
        levelNumberText->SetColor(engine::Color::White());
        SetUniformScale(levelNumberText->GetObject(), 1);
        SetZ(levelNumberText->GetObject(), 0);
    }
    if (image) {
        SetUniformScale(image->GetObject(), 1);
        SetZ(image->GetObject(), 0);
    }
}

engine::Routine ProgressBlock::Emphasis(ProgressBlock* block, bool isStar, bool isComplete) {
    const engine::Color colors[2] = {isComplete ? engine::Color(1, 0.906f, 0.016f, 1) : block->CurrentLevelColor1(),
                                     isComplete ? engine::Color(1, 0.93f, 0.194f, 1) : block->CurrentLevelColor2()};
    const engine::Color textColors[2] = {{1, 1, 1, 0.8f}, engine::Color::White()};
    const float backgroundScales[2] = {0.975f, 1.04f};
    const float elementScales[2] = {0.985f, 1.015f};
    const float rotations[2] = {-1, 1};
    engine::Object* element = isStar ? (block->image ? &block->image->GetObject() : nullptr)
                                     : (block->levelNumberText ? &block->levelNumberText->GetObject() : nullptr);
    engine::ui::Graphic* tinted = isStar ? static_cast<engine::ui::Graphic*>(block->image) : block->levelNumberText;
    engine::Object* background = block->backgroundImage ? &block->backgroundImage->GetObject() : nullptr;

    while (block->_isEmphasized) {
        for (int phase = 0; phase < 2 && block->_isEmphasized; ++phase) {
            // Each phase starts from the values now on screen, so a restarted pulse, or a phase
            // that ended just short of its target, goes on without a jump.
            engine::Color startBackground = block->backgroundImage ? block->backgroundImage->GetColor() : engine::Color();
            float startBackgroundScale = background ? background->Transform().LocalScale().x : 1;
            engine::Color startText = tinted ? tinted->GetColor() : engine::Color();
            float startScale = element ? element->Transform().LocalScale().x : 1;
            float startRotation = element ? SignedZ(element->Transform()) : 0;
            float elapsed = 0;
            while (elapsed < PhaseSeconds) {
                float t = elapsed / PhaseSeconds;
                float k = std::clamp(t, 0.f, 1.f);
                // e is the smoothstep of k times t. At 0.375 s, t and k are 0.5 and e is 0.25, so
                // colours and rotation are a quarter of the way while the background's scale,
                // which uses k, is half way.
                float e = t * (3 * k * k - 2 * k * k * k);
                if (block->backgroundImage) block->backgroundImage->SetColor(Lerp(startBackground, colors[phase], e));
                if (tinted) tinted->SetColor(Lerp(startText, textColors[phase], e));
                if (background) SetUniformScale(*background, Lerp(startBackgroundScale, backgroundScales[phase], k));
                if (element) {
                    SetUniformScale(*element, Lerp(startScale, elementScales[phase], std::clamp(e, 0.f, 1.f)));
                    SetZ(*element, Lerp(startRotation, rotations[phase], e));
                }
                elapsed += engine::Time::DeltaTime();
                co_await engine::NextFrame{};
                // The inner loop tests the time alone, so without this check a stopped pulse would
                // run on to the end of its phase, up to 0.75 s.
                if (!block->_isEmphasized) break;
            }
        }
    }
    block->ResetEmphasis(colors[0]);
}
