/*
 * Creates one map per entry of MapIds, either all flat maps or all globes, from a single template
 * read beforehand. Both kinds run through MakeMaps, which finds the role and holder of each
 * identifier, has the map built there, gives it its role and stores it in the role's slot of
 * MapReferences. If the template cannot be read, nothing is created.
 */
#include "maps/MapInstances.h"

#include "engine/Object.h"
#include "maps/FlatMapController.h"
#include "maps/GlobeContent.h"
#include "maps/GlobeController.h"
#include "maps/GlobeTemplate.h"
#include "maps/MapAreaTouchController.h"
#include "maps/MapReferences.h"
#include "maps/MapTemplate.h"
#include "maps/MapTouchController.h"

namespace {

MapRole RoleOf(const std::string& id) {
    if (id == "m") return MapRole::info;
    if (id == "o1") return MapRole::option1;
    if (id == "o2") return MapRole::option2;
    if (id == "o3") return MapRole::option3;
    if (id == "o4") return MapRole::option4;
    if (id == "q") return MapRole::question;
    // Any other identifier becomes the location map.
    return MapRole::locations;
}

engine::Object* HolderOf(MapRole role) {
    MapReferences& refs = MapReferences::Instance();
    switch (role) {
        case MapRole::info: return refs.m3_RegionInfo_Map;
        case MapRole::option1: return refs.q_MC_Option_Masks[0];
        case MapRole::option2: return refs.q_MC_Option_Masks[1];
        case MapRole::option3: return refs.q_MC_Option_Masks[2];
        case MapRole::option4: return refs.q_MC_Option_Masks[3];
        case MapRole::question: return refs.q_MC_Question_Box_Mask;
        default: return refs.q_Locations_Map;
    }
}

// Returns a reference to the pointer itself, so that MakeMaps can assign the new map through it.
IMapController*& ControllerSlot(MapRole role) {
    MapReferences& refs = MapReferences::Instance();
    switch (role) {
        case MapRole::info: return refs.infoMapController;
        case MapRole::option1: return refs.option1MapController;
        case MapRole::option2: return refs.option2MapController;
        case MapRole::option3: return refs.option3MapController;
        case MapRole::option4: return refs.option4MapController;
        case MapRole::question: return refs.questionMapController;
        default: return refs.locationsMapController;
    }
}

engine::Object* FindByName(engine::Object* root, const std::string& name) {
    // A template may leave a part unnamed, which gives null; the root itself may also be the named
    // part.
    if (name.empty()) return nullptr;
    if (root->Name() == name) return root;
    return root->FindDescendant(name);
}

}  // namespace

FlatMapController* MapInstances::Instantiate(const MapTemplate& mapTemplate, const std::string& id, engine::Object* holder) {
    // The outer object is the map parent that moves between holders, while the controller sits on
    // the root built inside it. A template "world" with id "q" gives "world_q".
    engine::Object* instance = engine::Object::CreateRect(mapTemplate.Name() + "_" + id, holder);
    instance->Transform().SetSizeDelta(mapTemplate.Size());
    engine::Object* root = mapTemplate.Build(instance);
    auto* map = root->AddComponent<FlatMapController>();
    map->SetMapParent(instance);
    map->_borderLinesParent = FindByName(root, mapTemplate.BorderLinesParent());
    map->_backgroundGreyParent = FindByName(root, mapTemplate.BackgroundGreyParent());
    map->_otherAlphaClipParent = FindByName(root, mapTemplate.OtherAlphaClipParent());
    return map;
}

namespace {
// Makes and places one map per identifier, then switches the location map's touches off.
template <typename Make>
void MakeMaps(Make make) {
    // Created just once, so a later call does not put a second one in place of the first.
    if (!MapAreaTouchController::Instance) engine::Object::Create("MapAreaTouchController")->AddComponent<MapAreaTouchController>();
    engine::Object* waiting = nullptr;
    for (const char* id : MapInstances::MapIds) {
        MapRole role = RoleOf(id);
        engine::Object* holder = HolderOf(role);
        if (!holder) {
            // Maps without a holder share one inactive object, made when the first of them turns
            // up. They still get a role and a slot.
            if (!waiting) {
                waiting = engine::Object::CreateRect("UnplacedMaps");
                waiting->SetActive(false);
            }
            holder = waiting;
        }
        MapController* map = make(id, holder);
        // The map parent has to be set by now, because SetMapRole initialises the map and moves
        // that parent into its holder.
        map->SetMapRole(role);
        ControllerSlot(role) = map;
    }
    // Comes after the loop, when the maps have been initialised; a null or other kind of
    // controller is passed over.
    if (auto* touch = dynamic_cast<MapTouchController*>(MapReferences::Instance().mapTouchController)) touch->SetEnabled(false);
}
}  // namespace

void MapInstances::InstantiateMap(const std::filesystem::path& templateFolder, ContentErrors& errors) {
    std::unique_ptr<MapTemplate> mapTemplate = MapTemplate::Read(templateFolder, errors);
    if (!mapTemplate) return;
    MakeMaps([&](const std::string& id, engine::Object* holder) -> MapController* { return Instantiate(*mapTemplate, id, holder); });
}

std::string MapInstances::GlobeFileName(const std::filesystem::path& templateFolder) {
    // Builds the name with forward slashes from the last folder alone: "data/world" gives
    // "templates/world/globe.bin".
    return "templates/" + templateFolder.filename().string() + "/globe.bin";
}

void MapInstances::InstantiateGlobe(const std::filesystem::path& templateFolder, ContentErrors& errors) {
    std::shared_ptr<const GlobeContent> content = GlobeContent::Read(templateFolder / "globe.bin", GlobeFileName(templateFolder), errors);
    if (!content) return;
    std::string name = templateFolder.filename().string();
    MapReferences& refs = MapReferences::Instance();
    MakeMaps([&](const std::string& id, engine::Object* holder) -> MapController* {
        GlobeController* globe = GlobeTemplate::Build(content, name + "_" + id, holder);
        // The controller sits on a child of the instance, so its parent is the object to move
        // between holders.
        globe->SetMapParent(globe->GetObject().Parent());
        // Both templates are handed over before MakeMaps calls SetMapRole, which runs Initialize.
        globe->globeCameraTemplate = refs.globeCameraTemplate;
        globe->globeRenderImageTemplate = refs.globeRenderImageTemplate;
        return globe;
    });
}
