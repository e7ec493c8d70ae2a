// One answer button of the multiple-choice quiz. It shows its region in the running question's
// option topic (a name, a city, a code, a bird or flower, a flag, a shield, or a small map of its
// own), animates in and out, reports a tap as the player's answer and shows the right or wrong mark.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class IMapController;
class Region;
class Topic;

class MultipleChoiceOption : public engine::Component {
public:
    // The option's parts in the scene. The button image is the picture on the option's own object.
    struct References {
        engine::ui::Button* button = nullptr;
        engine::ui::Button* magnifyButton = nullptr;
        engine::Object* magnifyObject = nullptr;
        engine::ui::Image* buttonImage = nullptr;
        engine::ui::Image* primaryImage = nullptr;
        engine::ui::Image* overlayImage = nullptr;
        engine::ui::Image* correctImage = nullptr;
        // A small tick or cross in the corner, for the palettes that mark every answer.
        engine::ui::Image* badgeImage = nullptr;
        engine::ui::Image* magnifyImage = nullptr;
        engine::ui::Image* maskImage = nullptr;
        engine::ui::Image* mapFaderImage = nullptr;
        engine::ui::Text* primaryText = nullptr;
        engine::ui::Text* subtitleText = nullptr;
        int index = 0;
    };

    static constexpr engine::Color OptionButtonColor{0.953f, 0.992f, 0.925f, 1};
    // The material of texts shown over a mark.
    static inline std::string outlinedPrimaryTextMaterial = "Barlow Bold TMP Outline";

    explicit MultipleChoiceOption(References references) : _references(references) {}

    ::Region* Region() const { return _region; }
    void SetRegion(::Region* region);
    // Slots 0 to 3 have a map of their own; null for the others.
    IMapController* MapController() const;
    float Rotation() const { return _rotation; }
    void SetLocalPosition(engine::Vector3 position);
    int Index() const { return _references.index; }
    const References& Parts() const { return _references; }
    static engine::Color SubtitleColor();
    // The running question's option topic, or null between questions.
    static const Topic* OptionTopic();

    void Click();
    void Hide();
    void TransitionIn();
    void TransitionOut();
    void ShowAsCorrect();
    void ShowAsIncorrect();
    void ShowBadge(bool isCorrect);
    void HideCorrectImage();
    void FadeInMagnifyImage();
    void FadeOutMagnifyImage();
    void FadeMapFader(float startAlpha, float endAlpha, float speed);
    void FadePrimaryImage(const MultipleChoiceOption* correctOption);
    void RevealObscuredContent();
    engine::Routine AutoZoom();

protected:
    void Start() override;

private:
    void ReadRestingState();
    void UpdateRegion(::Region* region);
    void ShowMark(const std::shared_ptr<engine::Sprite>& sprite);
    void FadeSubtitle();
    bool WantsAutoZoom() const;
    static engine::Routine AutoZoomSteps(MultipleChoiceOption* option);

    References _references;
    ::Region* _region = nullptr;
    float _rotation = 0;
    bool _restingStateRead = false;
};
