// Writes plain pixels as a PNG file: screenshots, and the frames of a recording when no video
// encoder is installed. The folder of the file is created when missing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// RGBA pixels, 8 bits each, rows top to bottom; false with the reason in error when it failed.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::uint8_t* rgba, std::string* error = nullptr);

}  // namespace engine
