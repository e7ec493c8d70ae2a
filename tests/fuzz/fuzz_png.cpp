// Feeds arbitrary bytes to the PNG decoder, whole and halved, as an edition's pictures reach it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/PictureDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    for (int level : {0, 2}) {
        engine::picture::Pixels pixels = engine::picture::Decode({}, &bytes, level);
        if (!pixels.Empty() && pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) __builtin_trap();
    }
    return 0;
}
