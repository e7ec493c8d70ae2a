// Feeds arbitrary bytes to the city-names reader, with a language count and a set of known codes
// taken from the first bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/CityNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::size_t languages = size > 0 ? data[0] % 7 : 0;
    TextAsset asset{"CityNames_Fuzz", "text/CityNames_Fuzz.txt", std::string(reinterpret_cast<const char*>(data), size)};
    ContentErrors errors;
    CityNames::Read(asset, languages, [](const std::string& code) { return code.size() == 2; }, errors);
    CityNames::Read(asset, 0, nullptr, errors);
    errors.Report();
    return 0;
}
