// Pictures that code paints (panels, discs, marks, symbols) are made once for each distinct set
// of parameters and shared by every image that shows them: the same rounded panel behind twenty
// buttons is one picture. A picture is painted only when first shown or read, so the pictures of
// screens not yet opened cost nothing at start, and a renderer may free its pixels once it holds
// them (they are painted again if read). Painters take the shape as a template parameter, so the
// inner loop over the pixels calls it directly.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Sprite.h"

namespace PaintedPictures {

// The picture for the key: width × height pixels that `paint` makes when they are first needed
// (it must return exactly width × height RGBA pixels and may run again, so it captures what it
// paints by value). Made on the first call for a key; later calls return the same picture.
std::shared_ptr<engine::Sprite> Cached(const std::string& key, int width, int height, const std::string& name,
                                       engine::Sprite::Painter paint);
// Pictures made so far (distinct keys), painted or not.
std::size_t Count();

namespace detail {
inline void Append(std::string& key, const std::string& part) { key += part; }
inline void Append(std::string& key, const char* part) { key += part; }
template <typename T>
void Append(std::string& key, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // Exact: two floats that print alike but differ paint differently.
        std::uint64_t bits = 0;
        double d = static_cast<double>(value);
        std::memcpy(&bits, &d, sizeof bits);
        key += std::to_string(bits);
    } else {
        key += std::to_string(value);
    }
}
}  // namespace detail

// A key from a name and the parameters, e.g. Key("panel", width, height, radius).
template <typename... Parts>
std::string Key(const char* name, const Parts&... parts) {
    std::string key = name;
    ((key += '|', detail::Append(key, parts)), ...);
    return key;
}

}  // namespace PaintedPictures
