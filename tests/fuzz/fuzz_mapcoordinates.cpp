// Feeds arbitrary bytes to the map-coordinates reader and reads every parsed area back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/MapCoordinate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ContentErrors errors;
    MapCoordinates coordinates =
        MapCoordinates::GetFromJSON(std::string_view(reinterpret_cast<const char*>(data), size), "text/MapCoordinates_Fuzz.json", errors);
    for (MapCoordinate& area : coordinates.values) {
        area.XPosition();
        area.YPosition();
        area.Scale();
    }
    return 0;
}
