// Feeds arbitrary bytes through the comma-separated rules: rows, cells, lists, trimming and the
// invariant number parsing every table uses.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CsvText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& row : CsvText::SplitRows(text)) {
        for (const std::string& cell : CsvText::SplitCells(row)) {
            CsvText::Trim(cell);
            CsvText::ParseFloat(cell);
            CsvText::ParseInt(cell);
            CsvText::ParseFloatList(cell);
            CsvText::SplitList(cell);
        }
    }
    return 0;
}
