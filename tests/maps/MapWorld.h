// A stepped scene with the rich fixture edition loaded and its seven maps made from the fixture's
// map template: a screen of 1125 x 2436 pixels (one pixel per canvas unit), an event system, a
// canvas with the location map's frame at its centre, and every region selectable. Each frame
// reads the queued touches first, as the program's loop does.
#pragma once

#include <memory>
#include <string>

#include "core/CoreServices.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "engine/SteppedScene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "maps/FlatMapController.h"
#include "maps/FlatMapTouchController.h"
#include "maps/MapInstances.h"
#include "maps/MapReferences.h"
#include "maps/MapTemplate.h"
#include "platform/PreferenceStore.h"

class MapWorld : public SteppedScene {
protected:
    static constexpr engine::Vector2 Centre{562.5f, 1218};
    static constexpr float LocationScale = 1.65f;

    MapWorld() : _store(platform::PreferenceStore::InMemory()) {
        engine::Screen::Set(1125, 2436, 420, {0, 0, 1125, 2436});
        engine::Input::Reset();
        platform::PreferenceStore::SetCurrent(_store.get());
        MapReferences::Reset();
        engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = engine::Object::CreateRect("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        Step();
        mapMask = engine::Object::CreateRect("q_Locations_MapMask", canvas);
        mapMask->Transform().SetSizeDelta({200 * LocationScale, 120 * LocationScale});
        mapMask->AddComponent<engine::ui::Image>()->SetColor({0.8f, 0.9f, 1, 1});
        mapMask->AddComponent<engine::ui::Mask>();
        MapReferences& refs = MapReferences::Instance();
        refs.mapMask = mapMask;
        refs.q_Locations_Map = engine::Object::CreateRect("q_Locations_Map", mapMask);

        core = std::make_unique<CoreServices>();
        ContentErrors errors = core->Load(Fixture());
        EXPECT_TRUE(errors.Empty()) << errors.Report();
        ContentErrors mapErrors;
        MapInstances::InstantiateMap(Fixture() / "templates/Map_Rich", mapErrors);
        EXPECT_TRUE(mapErrors.Empty()) << mapErrors.Report();
        for (auto& [code, region] : core->regionsGenerator->regionsDict) region->IsSelectable = true;
        map = dynamic_cast<FlatMapController*>(refs.locationsMapController);
        touch = dynamic_cast<FlatMapTouchController*>(refs.mapTouchController);
        map->Show();
        touch->SetEnabled(true);
        Step();
    }
    ~MapWorld() override {
        DestroyEverything();
        core.reset();
        MapReferences::Reset();
        platform::PreferenceStore::SetCurrent(nullptr);
        engine::Input::Reset();
    }

    static std::filesystem::path Fixture() { return std::filesystem::path(GEOQUIZ_FIXTURES) / "rich"; }

    Region* RegionOf(const std::string& code) const { return core->regionsGenerator->regionsDict.at(code); }
    std::string SelectedCode() const { return map->SelectedRegion() ? map->SelectedRegion()->Code() : "none"; }

    // Where a point of the map (map units, from its centre) is on screen while the map is unzoomed.
    static engine::Vector2 OnScreen(engine::Vector2 mapPoint) { return Centre + mapPoint * LocationScale; }

    // One more map from the fixture's template, with no role yet.
    FlatMapController* NewMap(const std::string& id, engine::Object* holder) {
        ContentErrors errors;
        if (!_template) _template = MapTemplate::Read(Fixture() / "templates/Map_Rich", errors);
        return MapInstances::Instantiate(*_template, id, holder);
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

    std::unique_ptr<CoreServices> core;
    engine::Object* canvas = nullptr;
    engine::Object* mapMask = nullptr;
    FlatMapController* map = nullptr;
    FlatMapTouchController* touch = nullptr;

private:
    std::unique_ptr<platform::PreferenceStore> _store;
    std::unique_ptr<MapTemplate> _template;
};
