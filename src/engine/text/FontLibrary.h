// The fonts the game ships and the names texts use for them: a font name ("Barlow Bold TMP")
// maps to a font file, a material name to a font and an outline. Characters a font lacks are
// drawn with the fallback font. Fonts are loaded on first use from the font folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Font;

// How glyphs of a material are drawn: plain, or with an outline around them.
struct FontMaterial {
    std::string font;          // the font the material belongs to
    float outlineEm = 0;       // outline width as a share of the font size; 0 for none
    Color outlineColor = Color::Black();
};

class FontLibrary {
public:
    // Where the font files are: the folder the program sets, else the first assets/fonts found
    // from the program's own folder upwards.
    static void SetFontDirectory(std::filesystem::path directory);
    static std::filesystem::path FontDirectory();
    // Whether the font that draws every text the others cannot lies in the font directory.
    static bool HasFallbackFont();

    static void RegisterFont(std::string name, std::filesystem::path file);
    static void RegisterMaterial(std::string name, FontMaterial material);

    // The font of that name; the fallback font when the name is unknown.
    static Font* Get(std::string_view name);
    static Font* Fallback();
    // The material of that name, or nothing.
    static const FontMaterial* FindMaterial(std::string_view name);
    static bool HasFont(std::string_view name);
};

}  // namespace engine
