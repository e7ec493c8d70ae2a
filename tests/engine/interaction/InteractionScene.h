// A stepped scene with a screen of 1125 x 2436 pixels (one pixel per canvas unit), a canvas and
// an event system, where each frame reads the queued touches first, as the program's loop does.
#pragma once

#include <string>

#include "engine/SteppedScene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

class InteractionScene : public SteppedScene {
protected:
    InteractionScene()
        : _width(engine::Screen::Width()), _height(engine::Screen::Height()), _dpi(engine::Screen::Dpi()),
          _safe(engine::Screen::SafeArea()) {
        engine::Screen::Set(1125, 2436, 420, {0, 0, 1125, 2436});
        engine::Input::Reset();
        engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = NewCanvas("Canvas", 0);
    }
    ~InteractionScene() override {
        DestroyEverything();
        engine::Input::Reset();
        engine::Screen::Set(_width, _height, _dpi, _safe);
    }

    engine::Object* NewCanvas(const std::string& name, int sortingOrder) {
        engine::Object* o = engine::Object::CreateRect(name);
        o->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    // A rectangle of the given size centred at a point of its parent's rectangle.
    engine::Object* Rect(const std::string& name, engine::Vector2 centre, engine::Vector2 size, engine::Object* parent) {
        engine::Object* o = engine::Object::CreateRect(name, parent);
        o->Transform().SetAnchors({0, 0}, {0, 0});
        o->Transform().SetSizeDelta(size);
        o->Transform().SetAnchoredPosition(centre);
        return o;
    }

    // A button with an image, counting its clicks into the counter.
    engine::ui::Button* NewButton(const std::string& name, engine::Vector2 centre, engine::Vector2 size, int& clicks,
                                  engine::Object* parent = nullptr) {
        engine::Object* o = Rect(name, centre, size, parent ? parent : canvas);
        o->AddComponent<engine::ui::Image>();
        auto* button = o->AddComponent<engine::ui::Button>();
        button->OnClick().Add([&clicks] { ++clicks; });
        return button;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Input::NewFrame(FrameSeconds);
            Step();
        }
    }

    void Tap(engine::Vector2 point, int finger = 1) {
        engine::Input::InjectTouchDown(finger, point);
        Frame();
        engine::Input::InjectTouchUp(finger, point);
        Frame();
    }

    // One finger from a to b over the given number of frames, then up.
    void Drag(engine::Vector2 a, engine::Vector2 b, int frames, int finger = 1) {
        engine::Input::InjectTouchDown(finger, a);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectTouchMove(finger, engine::Vector2::Lerp(a, b, static_cast<float>(i) / frames));
            Frame();
        }
        engine::Input::InjectTouchUp(finger, b);
        Frame();
    }

    engine::Object* canvas = nullptr;

private:
    int _width, _height;
    float _dpi;
    engine::Rect _safe;
};
