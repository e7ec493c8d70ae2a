// Feeds arbitrary bytes to the dictionary reader of the game-data, translation and credit tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextAsset asset{"GameData_Fuzz", "text/GameData_Fuzz.txt", std::string(reinterpret_cast<const char*>(data), size)};
    ContentErrors errors;
    CsvDictionary dictionary = Utilities::CsvToDictionary(asset, errors);
    for (const CsvDictionary::Entry& entry : dictionary.Entries())
        if (dictionary.FindEntry(entry.key) != &entry) __builtin_trap();
    errors.Report();
    return 0;
}
