/*
 * Creates child rectangles and puts a picture or a label on them, returning the new object or
 * component for further setup. The two rectangle helpers differ in their anchors: spread over the
 * parent, the size counts as a difference from the parent's; gathered in one point, it is the size
 * itself.
 */
#include "scene/SceneLayout.h"

#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Object* SceneLayout::Stretched(const std::string& name, engine::Object* parent) {
    engine::Object* object = engine::Object::CreateRect(name, parent);
    engine::Transform& t = object->Transform();
    t.SetAnchors({0, 0}, {1, 1});
    t.SetPivot({0.5f, 0.5f});
    // With the anchors at the parent's corners, zero means exactly as large as the parent. Callers
    // can shrink the rectangle later with negative values: -80 leaves 40 free on the left and on
    // the right.
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
    return object;
}

engine::Object* SceneLayout::Anchored(const std::string& name, engine::Object* parent, engine::Vector2 anchor, engine::Vector2 size,
                                     engine::Vector2 offset) {
    engine::Object* object = engine::Object::CreateRect(name, parent);
    engine::Transform& t = object->Transform();
    t.SetAnchors(anchor, anchor);
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(offset);
    return object;
}

engine::ui::Image* SceneLayout::AddImage(engine::Object* object, std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

engine::ui::Text* SceneLayout::AddText(engine::Object* object, const std::string& text, float fontSize, engine::Color color) {
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetFontName(BoldFont);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    return label;
}

TranslatedText* SceneLayout::AddTranslatedText(engine::Object* object, const std::string& text, float maxSize,
                                               engine::Color color) {
    auto* label = object->AddComponent<TranslatedText>();
    label->SetText(text);
    label->SetFontName(BoldFont);
    label->SetFontSize(maxSize);
    label->SetAutoSize(true);
    label->SetFontSizeRange(maxSize * 0.5f, maxSize);
    label->SetColor(color);
    label->SetAlignment(engine::ui::TextAlignment::Center);
    // Keeps the label out of hit tests, so a touch reaches the graphic behind it.
    label->SetRaycastTarget(false);
    return label;
}
