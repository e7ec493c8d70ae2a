// Small helpers the scene files lay their objects out with: rectangles anchored to a corner, an
// edge or the whole parent, and the images and texts the screens are made of.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class TranslatedText;

class SceneLayout {
public:
    // A rectangle filling its parent.
    static engine::Object* Stretched(const std::string& name, engine::Object* parent);
    // A rectangle of a size whose pivot sits at anchor (0..1 of the parent) plus an offset.
    static engine::Object* Anchored(const std::string& name, engine::Object* parent, engine::Vector2 anchor, engine::Vector2 size,
                                   engine::Vector2 offset = {0, 0});
    static engine::ui::Image* AddImage(engine::Object* object, std::shared_ptr<engine::Sprite> sprite, engine::Color color);
    static engine::ui::Text* AddText(engine::Object* object, const std::string& text, float fontSize, engine::Color color);
    // A centred label that translates a "^key" text and shrinks down to half its size to fit.
    static TranslatedText* AddTranslatedText(engine::Object* object, const std::string& text, float maxSize, engine::Color color);

    static constexpr const char* BoldFont = "Barlow Bold TMP";
    static constexpr const char* BoldOutlineMaterial = "Barlow Bold TMP Outline";

    // The strip kept free for the banner at the bottom of every screen, in canvas units.
    static constexpr float BannerStripHeight = 170;
};
