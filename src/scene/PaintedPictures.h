// Pictures that code paints (panels, discs, marks, symbols) are painted once for each distinct
// set of parameters and shared by every image that shows them: the same rounded panel behind
// twenty buttons is one picture. Painters take the shape as a template parameter, so the inner
// loop over the pixels calls it directly.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {
class Sprite;
}

namespace PaintedPictures {

// The picture painted for the key, painting it on the first call.
std::shared_ptr<engine::Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<engine::Sprite>()>& paint);
// Pictures painted so far (distinct keys).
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
