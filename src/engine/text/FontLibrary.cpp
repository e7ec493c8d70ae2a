/*
 * Keeps one table of font names and materials for the whole program. A lookup goes from the name
 * to its entry, opens the file on first use and ends at the fallback font if either step fails.
 * The folder has to be set before the first font is fetched, because an entry remembers its
 * outcome and is not opened again.
 */
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL.h>

#include <map>

#include "engine/Log.h"
#include "engine/text/Font.h"

namespace engine {
namespace {
constexpr const char* FallbackFile = "DejaVuSans-Bold.ttf";

// Each name owns its own Font, even where two names share a file. The font is null both before
// loading and after a failure; the tried flag tells these apart.
struct Entry {
    explicit Entry(std::filesystem::path f = {}) : file(std::move(f)) {}
    std::filesystem::path file;
    std::unique_ptr<Font> font;
    bool tried = false;
};

struct Library {
    std::filesystem::path directory;
    Library() {
        // Entries are emplaced one by one because they hold a unique_ptr, which cannot be copied
        // out of an initializer list.
        for (auto [name, file] : {std::pair{"Barlow Bold TMP", "Barlow-Bold.ttf"}, {"Barlow Bold", "Barlow-Bold.ttf"},
                                  {"Cambay Bold TMP", "Cambay-Bold.ttf"}, {"Cambay Bold", "Cambay-Bold.ttf"},
                                  {"DejaVu Sans Bold", FallbackFile}})
            fonts.emplace(name, Entry(file));
    }
    std::map<std::string, Entry, std::less<>> fonts;
    std::map<std::string, FontMaterial, std::less<>> materials{
        {"Barlow Bold TMP Outline", {"Barlow Bold TMP", 0.12f, Color::Black()}},
        {"Barlow Bold TMP Material", {"Barlow Bold TMP", 0, Color::Black()}},
        {"Cambay Bold TMP Outline", {"Cambay Bold TMP", 0.12f, Color::Black()}},
        {"Cambay Bold TMP Material", {"Cambay Bold TMP", 0, Color::Black()}},
    };
    // Kept apart from the named fonts, so registering another file under a built-in name leaves
    // the fallback unchanged.
    Entry fallback{std::filesystem::path(FallbackFile)};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Programs that name no folder (tests, benchmarks) take the first assets/fonts from their own
// folder upwards.
std::filesystem::path FindFontDirectory() {
    // Stays empty when SDL gives no base path, which skips the search and leaves the relative
    // folder.
    std::filesystem::path dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    for (int up = 0; up < 8 && !dir.empty(); ++up) {
        std::error_code ec;
        if (std::filesystem::exists(dir / "assets" / "fonts" / FallbackFile, ec)) return dir / "assets" / "fonts";
        // The root is its own parent, so the climb ends there.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return "assets/fonts";
}

Font* Load(Entry& entry) {
    if (!entry.tried) {
        // Set before opening, so a broken file is tried and logged once, not at every lookup.
        entry.tried = true;
        std::filesystem::path file = entry.file.is_absolute() ? entry.file : FontLibrary::FontDirectory() / entry.file;
        entry.font = Font::Open(file);
        if (!entry.font) Log::Error("Could not open the font " + file.string());
    }
    return entry.font.get();
}
}  // namespace

void FontLibrary::SetFontDirectory(std::filesystem::path directory) { TheLibrary().directory = std::move(directory); }

bool FontLibrary::HasFallbackFont() {
    std::error_code error;
    return std::filesystem::is_regular_file(FontDirectory() / FallbackFile, error);
}

std::filesystem::path FontLibrary::FontDirectory() {
    Library& lib = TheLibrary();
    // The search result is stored, so the disk is searched only while no folder is set.
    if (lib.directory.empty()) lib.directory = FindFontDirectory();
    return lib.directory;
}

// Replacing a name destroys the Font it held, so pointers fetched earlier under that name must no
// longer be used. The new file is opened at the next Get.
void FontLibrary::RegisterFont(std::string name, std::filesystem::path file) {
    TheLibrary().fonts.insert_or_assign(std::move(name), Entry(std::move(file)));
}

void FontLibrary::RegisterMaterial(std::string name, FontMaterial material) {
    TheLibrary().materials[std::move(name)] = std::move(material);
}

Font* FontLibrary::Fallback() { return Load(TheLibrary().fallback); }

// A known name whose file will not open also gets the fallback; the result is null only when that
// fails too.
Font* FontLibrary::Get(std::string_view name) {
    Library& lib = TheLibrary();
    auto it = lib.fonts.find(name);
    if (it != lib.fonts.end())
        if (Font* font = Load(it->second)) return font;
    return Fallback();
}

const FontMaterial* FontLibrary::FindMaterial(std::string_view name) {
    Library& lib = TheLibrary();
    auto it = lib.materials.find(name);
    return it == lib.materials.end() ? nullptr : &it->second;
}

bool FontLibrary::HasFont(std::string_view name) { return TheLibrary().fonts.contains(name); }

}  // namespace engine
