// Feeds arbitrary bytes to the globe content reader and reads a read globe's raster everywhere.
#include <cstddef>
#include <cstdint>
#include <span>

#include "maps/GlobeContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ContentErrors errors;
    auto globe = GlobeContent::FromBytes(std::span<const std::uint8_t>(data, size), "templates/Globe_Fuzz/globe.bin", errors);
    if (globe)
        for (float latitude = -90; latitude <= 90; latitude += 15)
            for (float longitude = -180; longitude <= 180; longitude += 30) globe->NumberAt(latitude, longitude);
    return 0;
}
