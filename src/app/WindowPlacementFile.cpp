/*
 * Converts a window placement to and from a small JSON object. Load accepts the position and size
 * together or returns nothing, while Save replaces the file by a rename.
 */
#include "app/WindowPlacementFile.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace WindowPlacementFile {

std::optional<engine::WindowPlacement> Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // With exceptions off, an empty or malformed file gives a discarded value, which the object
    // test below turns away.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto number = [&json](const char* key, int& into) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_number_integer()) return false;
        long long value = it->get<long long>();
        // Checked before the narrowing cast, so the value fits an int: 100000 passes, 100001 fails
        // the load.
        if (value < -100000 || value > 100000) return false;
        into = static_cast<int>(value);
        return true;
    };
    engine::WindowPlacement placement;
    // A negative x or y is accepted, but a width or height of 0 is not.
    if (!number("x", placement.x) || !number("y", placement.y) || !number("width", placement.width) ||
        !number("height", placement.height) || placement.width <= 0 || placement.height <= 0)
        return std::nullopt;
    // Optional, unlike the numbers: absent or not a boolean means windowed.
    auto fullscreen = json.find("fullscreen");
    placement.fullscreen = fullscreen != json.end() && fullscreen->is_boolean() && fullscreen->get<bool>();
    return placement;
}

bool Save(const std::filesystem::path& file, const engine::WindowPlacement& placement) {
    nlohmann::json json = {{"x", placement.x},
                           {"y", placement.y},
                           {"width", placement.width},
                           {"height", placement.height},
                           {"fullscreen", placement.fullscreen}};
    // Written beside the old file and renamed over it, so a crash never leaves half a file.
    std::filesystem::path written = file;
    // Appended to the full name, giving window.json.new in the same folder.
    written += ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out) {
            engine::Log::Error("Could not write " + written.string());
            return false;
        }
    }
    std::error_code error;
    // The block above has closed the stream by now, so its buffered text is flushed before the
    // file takes the final name.
    std::filesystem::rename(written, file, error);
    if (error) engine::Log::Error("Could not write " + file.string() + ": " + error.message());
    return !error;
}

}  // namespace WindowPlacementFile
