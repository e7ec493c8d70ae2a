// The window's place and size kept between starts, in window.json of the player's data folder.
// A missing or damaged file only means the window opens where the desktop puts it.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/WindowPlacement.h"

namespace WindowPlacementFile {

inline constexpr const char* FileName = "window.json";

std::optional<engine::WindowPlacement> Load(const std::filesystem::path& file);
// False (with the reason in the log) when the file could not be written.
bool Save(const std::filesystem::path& file, const engine::WindowPlacement& placement);

}  // namespace WindowPlacementFile
