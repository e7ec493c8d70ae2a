/*
 * On its second update, hands pictures to DecodeAhead, first those under the three map controllers
 * and then those under the current scene's roots, until the byte budget is spent; it then records
 * the total and destroys its own object.
 */
#include "scene/PicturesAhead.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "maps/IMapController.h"
#include "maps/MapReferences.h"

namespace {
std::size_t lastBytes = 0;
}

void PicturesAhead::Begin() { engine::Object::Create("PicturesAhead")->AddComponent<PicturesAhead>(); }

std::size_t PicturesAhead::LastBytes() { return lastBytes; }

void PicturesAhead::Update() {
    // The first update comes before the first frame is drawn.
    if (++_updates < 2) return;
    std::size_t bytes = 0;
    auto decode = [&bytes](const engine::Object& root) {
        for (const engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>(true)) {
            if (bytes >= MaxBytes) return;
            // The allowance shrinks as the total grows: with 15 MiB counted, the next image is
            // offered 1 MiB instead of the usual 2.
            bytes += image->DecodeAhead(1, std::min(MaxBytesEach, MaxBytes - bytes));
        }
    };
    MapReferences& refs = MapReferences::Instance();
    for (IMapController* map : {refs.locationsMapController, refs.infoMapController, refs.questionMapController})
        if (map && map->MapParent()) decode(*map->MapParent());
    if (engine::Scene::HasCurrent())
        for (const auto& root : engine::Scene::Current().Roots()) decode(*root);
    lastBytes = bytes;
    engine::Object::Destroy(&GetObject());
}
