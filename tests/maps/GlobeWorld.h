// A stepped scene with the continents fixture (or another globe edition) loaded and its seven
// globes made from its globe: a screen of 1125 x 2436 pixels (one pixel per canvas unit), an event system, a canvas
// with the location map's frame and the holders of the question, the four options and the
// information panel, and every region selectable. Each frame reads the queued touches first.
#pragma once

#include <memory>
#include <string>

#include "core/CoreServices.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/ZoomParameters.h"
#include "engine/Screen.h"
#include "engine/SteppedScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "maps/GlobeContent.h"
#include "maps/GlobeController.h"
#include "maps/GlobeTouchController.h"
#include "maps/MapInstances.h"
#include "maps/MapReferences.h"
#include "platform/PreferenceStore.h"
#include "scene/GlobeScene.h"

// Derive a fixture from this and write its tests with TEST_F: the constructor does the whole
// set-up, so a test body starts with the location globe shown, its touch controller enabled and
// one step run. A failed load is reported through EXPECT, which does not end the set-up.
class GlobeWorld : public SteppedScene {
protected:
    GlobeWorld() : GlobeWorld(Fixture()) {}
    // Any globe edition whose template is "Globe_World".
    explicit GlobeWorld(const std::filesystem::path& edition) : _store(platform::PreferenceStore::InMemory()) {
        // Screen, input, preferences and map references are shared by the whole process, so they
        // are put in a known state before any object that may read them is made.
        engine::Screen::Set(1125, 2436, 420, {0, 0, 1125, 2436});
        engine::Input::Reset();
        ZoomParameters::ResetScreenRatio();
        platform::PreferenceStore::SetCurrent(_store.get());
        MapReferences::Reset();
        engine::Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        canvas = engine::Object::CreateRect("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        Step();
        MapReferences& refs = MapReferences::Instance();
        mapMask = Holder("q_Locations_MapMask", {1120, 658}, {0, 0});
        mapMask->AddComponent<engine::ui::Image>()->SetColor({0.78f, 0.87f, 0.95f, 1});
        mapMask->AddComponent<engine::ui::Mask>();
        refs.mapMask = mapMask;
        refs.q_Locations_Map = engine::Object::CreateRect("q_Locations_Map", mapMask);
        refs.q_MC_Question_Box_Mask = Holder("q_MC_Question_Box_Mask", {738, 660}, {0, 800});
        // The remainder of i picks the column and the whole-number division the row: i = 1 gives
        // (280, -500), i = 2 gives (-280, -1000).
        for (int i = 0; i < 4; ++i)
            refs.q_MC_Option_Masks[static_cast<std::size_t>(i)] =
                Holder("q_MC_Option_" + std::to_string(i + 1) + "_Mask", {500, 473}, {-280.f + 560.f * (i % 2), -500.f - 500.f * (i / 2)});
        refs.m3_RegionInfo_Map = Holder("m3_RegionInfo_Map", {1011, 385}, {0, 0});

        core = std::make_unique<CoreServices>();
        ContentErrors errors = core->Load(edition);
        EXPECT_TRUE(errors.Empty()) << errors.Report();
        GlobeScene::Build();
        ContentErrors globeErrors;
        // The holders are in the references by now, and the controllers are read back from the
        // same references below.
        MapInstances::InstantiateGlobe(edition / "templates/Globe_World", globeErrors);
        EXPECT_TRUE(globeErrors.Empty()) << globeErrors.Report();
        for (auto& [code, region] : core->regionsGenerator->regionsDict) region->IsSelectable = true;
        // The casts give null for a controller of another kind, so the template has to be a
        // globe's and not a flat map's.
        globe = dynamic_cast<GlobeController*>(refs.locationsMapController);
        question = dynamic_cast<GlobeController*>(refs.questionMapController);
        touch = dynamic_cast<GlobeTouchController*>(refs.mapTouchController);
        globe->Show();
        touch->SetEnabled(true);
        Step();
    }
    // The order matters: scene objects go while the services and the preference store still exist,
    // then the services, then the shared references. The current store is unset here because
    // _store itself is freed only after this body has run.
    ~GlobeWorld() override {
        DestroyEverything();
        core.reset();
        MapReferences::Reset();
        ZoomParameters::ResetScreenRatio();
        platform::PreferenceStore::SetCurrent(nullptr);
        engine::Input::Reset();
    }

    static std::filesystem::path Fixture() { return std::filesystem::path(GEOQUIZ_FIXTURES) / "continents"; }

    // The canvas must exist already, as it becomes the parent. Size and position are in canvas
    // units, which equal pixels here.
    engine::Object* Holder(const std::string& name, engine::Vector2 size, engine::Vector2 position) {
        engine::Object* holder = engine::Object::CreateRect(name, canvas);
        holder->Transform().SetSizeDelta(size);
        holder->Transform().SetAnchoredPosition(position);
        return holder;
    }

    Region* RegionOf(const std::string& code) const { return core->regionsGenerator->regionsDict.at(code); }
    RegionGroup* Group(const std::string& id) const { return core->regionsGenerator->RegionGroupDict.at(id); }
    // "none" stands for no selection, so a test can compare one string in both cases and a failure
    // message shows what was selected.
    std::string SelectedCode() const { return globe->SelectedRegion() ? globe->SelectedRegion()->Code() : "none"; }

    // Turns the location globe so that the point faces the player and says where it shows.
    engine::Vector2 FacingPoint(float latitude, float longitude) {
        // The tilt is the negated latitude: for latitude 30 and longitude 10 the globe is set to
        // the angles (-30, 10, 0) at scale 1.
        globe->ZoomInstant(ZoomParameters({-latitude, longitude, 0}, 1, false));
        engine::Vector2 point;
        // A point that does not face the player fails the test but does not stop it; the caller
        // then gets the point as ViewPointOf left it.
        EXPECT_TRUE(globe->ViewPointOf(GlobeContent::PointOn(latitude, longitude), point)) << latitude << ", " << longitude;
        return point;
    }

    // Injected touches take effect here and not when they are injected, so several injected before
    // one call arrive in the same frame.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Input::NewFrame(FrameSeconds);
            Step();
        }
    }

    // Down and up go into separate frames so that the finger is seen on the screen before it
    // lifts. A tap therefore takes two frames, which counts towards any delay a test measures.
    void Tap(engine::Vector2 point, int finger = 1) {
        engine::Input::InjectTouchDown(finger, point);
        Frame();
        engine::Input::InjectTouchUp(finger, point);
        Frame();
    }

    std::unique_ptr<CoreServices> core;
    // These pointers do not own anything: the objects belong to the scene and are gone after
    // DestroyEverything.
    engine::Object* canvas = nullptr;
    engine::Object* mapMask = nullptr;
    GlobeController* globe = nullptr;     // the location quiz's
    GlobeController* question = nullptr;  // drawn into a texture
    GlobeTouchController* touch = nullptr;

private:
    std::unique_ptr<platform::PreferenceStore> _store;
};
