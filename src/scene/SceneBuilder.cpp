#include "scene/SceneBuilder.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr engine::Color BackgroundColor = engine::Color::FromBytes(38, 84, 124);

engine::Object* Stretched(const std::string& name, engine::Object* parent) {
    engine::Object* object = engine::Object::CreateRect(name, parent);
    engine::Transform& t = object->Transform();
    t.SetAnchors({0, 0}, {1, 1});
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
    return object;
}
}  // namespace

BuiltScene BuildScene(const SceneSettings& settings) {
    BuiltScene built;
    built.eventSystem = engine::Object::Create("EventSystem");
    built.eventSystem->AddComponent<engine::ui::EventSystem>();

    built.mainCanvas = engine::Object::CreateRect("MainCanvas");
    built.mainCanvas->AddComponent<engine::ui::Canvas>();

    built.background = Stretched("background", built.mainCanvas);
    built.background->AddComponent<engine::ui::Image>()->SetColor(BackgroundColor);

    built.title = engine::Object::CreateRect("Title", built.mainCanvas);
    engine::Transform& t = built.title->Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetSizeDelta({1000, 300});
    t.SetAnchoredPosition({0, 300});
    auto* text = built.title->AddComponent<engine::ui::Text>();
    text->SetText("Geography Quiz");
    text->SetFontSize(110);
    text->SetColor(engine::Color::White());
    (void)settings;
    return built;
}
