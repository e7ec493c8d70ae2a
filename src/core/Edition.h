// What an edition folder holds once read: the product it is, its settings, and its assets by
// asset name (text files in memory, sprites found by listing their folder but not yet opened,
// templates and sounds by path). The loader classifies the assets; nothing here interprets their
// content.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ContentError.h"
#include "core/TextAsset.h"

namespace engine {
class Sprite;
}

struct EditionAsset {
    // A sprite set is a folder of spritesets/: the pictures that rich text shows for <sprite=N>,
    // N counting its PNG files in name order ("0.png", "1.png", ...).
    enum class Kind { Sprite, Text, Template, SpriteSet };
    Kind kind = Kind::Text;
    std::string name;               // file name without extension, folder name for templates and sets
    std::filesystem::path path;     // of texts, templates and sets; a sprite knows its own file
    std::shared_ptr<engine::Sprite> sprite;
    std::vector<std::shared_ptr<engine::Sprite>> spriteSet;
    TextAsset text;
};

struct Edition {
    std::filesystem::path folder;
    std::string productName;
    std::string identifier;
    std::vector<std::string> languages;           // optional in edition.json
    std::map<std::string, std::string> settings;  // web addresses, service hosts, ...
    std::vector<EditionAsset> assets;             // sorted by kind, then name
    std::optional<TextAsset> genericStrings;      // the translation table

    // The languages of the edition's texts: edition.json's list, else the columns that head the
    // region-names file; empty when neither says.
    std::vector<std::string> LanguageNames() const;
    // A setting, or the fallback when the edition has none.
    std::string Setting(const std::string& key, const std::string& fallback = {}) const;
    // A picture of sprites/ui or sprites/ads by file name, null when absent or not a PNG.
    std::shared_ptr<engine::Sprite> UiSprite(const std::string& fileName) const;
    std::shared_ptr<engine::Sprite> AdSprite(const std::string& fileName) const;
    std::filesystem::path SoundsFolder() const { return folder / "sounds"; }
    std::filesystem::path FontsFolder() const { return folder / "fonts"; }

    // Reads the folder; every fault (no edition.json, an unreadable text file) goes to errors and
    // the rest is still read. Pictures are only listed: see CheckSprites.
    static Edition Read(const std::filesystem::path& folder, ContentErrors& errors);
    // Opens every picture Read lists and reports each that is not a PNG. Start-up skips this, as
    // it costs one file opened per picture.
    static void CheckSprites(const std::filesystem::path& folder, ContentErrors& errors);
};
