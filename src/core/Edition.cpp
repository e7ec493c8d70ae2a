/*
 * Reads an edition folder into memory and checks its pictures in a separate pass. Read takes the
 * manifest first, then texts, sprites, templates and sprite sets, each folder in name order, and
 * adds problems to the caller's list while it carries on with the remaining entries. A missing
 * subfolder simply counts as empty. A text that fails the byte check never reaches the assets,
 * whereas pictures are examined only by CheckSprites, which decodes them.
 */
#include "core/Edition.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <dirent.h>

#include <nlohmann/json.hpp>

#include "core/CsvText.h"
#include "engine/Sprite.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the bytes as they are, carriage returns included. An empty file still succeeds
// with an empty text: copying no characters marks buffer as failed, not in.
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

// One entry of a folder listing, typed by the listing itself where the file system says (so no
// file is opened or stat'ed), sorted by name as plain strings.
struct Listed {
    std::string fileName;
    std::string path;
    bool isFile = false;
    bool isFolder = false;

    // As a path splits them: the extension starts at the last dot, unless that begins the name.
    std::size_t ExtensionAt() const {
        // "Map.v2.txt" splits at the last dot into "Map.v2" and ".txt". For ".png" the dot is at
        // 0, so the whole name is the stem and there is no extension; a name without a dot ends
        // the same way.
        std::size_t dot = fileName.rfind('.');
        return dot == 0 ? std::string::npos : dot;
    }
    std::string Stem() const { return fileName.substr(0, ExtensionAt()); }
    // The extension includes its dot and is compared case by case: "Flag.PNG" does not have
    // ".png".
    bool HasExtension(std::string_view extension) const {
        std::size_t at = ExtensionAt();
        return at != std::string::npos && std::string_view(fileName).substr(at) == extension;
    }
};

std::vector<Listed> SortedEntries(const fs::path& folder) {
    std::vector<Listed> entries;
    DIR* listing = ::opendir(folder.c_str());
    // A folder that is missing or can't be opened gives an empty list and no error, which makes
    // the subfolders optional for the callers.
    if (!listing) return entries;
    std::string prefix = folder.native();
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    while (const dirent* found = ::readdir(listing)) {
        std::string_view name = found->d_name;
        if (name == "." || name == "..") continue;
        Listed listed;
        listed.fileName = name;
        listed.path = prefix + listed.fileName;
        if (found->d_type == DT_REG || found->d_type == DT_DIR) {
            listed.isFile = found->d_type == DT_REG;
            listed.isFolder = found->d_type == DT_DIR;
        } else {
            // A link, or a file system that does not say: ask for the type of what it names.
            std::error_code error;
            // This follows links, so a link to a picture counts as a file. A broken link is
            // neither file nor folder, and the callers' type tests pass over it.
            fs::file_status status = fs::status(listed.path, error);
            listed.isFile = fs::is_regular_file(status);
            listed.isFolder = fs::is_directory(status);
        }
        entries.push_back(std::move(listed));
    }
    ::closedir(listing);
    // readdir promises no order. Sorting gives the same asset order on every machine, and
    // LanguageNames depends on it when it takes the first matching file.
    std::sort(entries.begin(), entries.end(), [](const Listed& a, const Listed& b) { return a.fileName < b.fileName; });
    return entries;
}

std::vector<Listed> SpriteEntries(const fs::path& folder) {
    std::vector<Listed> sprites;
    // Only files directly in "sprites" count; the "ui" and "ads" folders inside it are left to
    // UiSprite and AdSprite.
    for (Listed& entry : SortedEntries(folder / "sprites"))
        if (entry.isFile && entry.HasExtension(".png")) sprites.push_back(std::move(entry));
    return sprites;
}

std::shared_ptr<engine::Sprite> ReadableOrNull(std::shared_ptr<engine::Sprite> sprite) {
    return sprite && sprite->IsReadable() ? sprite : nullptr;
}

// A manifest that can't be read or isn't an object ends the reading with one error. After that
// each value is judged by itself, so a wrong one is reported and the others are still stored.
void ReadManifest(const fs::path& folder, Edition& edition, ContentErrors& errors) {
    std::string text;
    if (!ReadFile(folder / "edition.json", text)) {
        errors.Add("edition.json", -1, -1, "missing or unreadable");
        return;
    }
    // The last argument turns exceptions off; malformed JSON comes back as a discarded value
    // instead.
    nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        errors.Add("edition.json", -1, -1, "not a JSON object");
        return;
    }
    auto readString = [&](const char* key, std::string& out) {
        auto it = manifest.find(key);
        if (it == manifest.end() || !it->is_string()) errors.Add("edition.json", -1, -1, std::string("needs the string \"") + key + "\"");
        else out = it->get<std::string>();
    };
    readString("productName", edition.productName);
    readString("identifier", edition.identifier);
    if (auto it = manifest.find("languages"); it != manifest.end()) {
        if (!it->is_array()) errors.Add("edition.json", -1, -1, "\"languages\" must be an array of language names");
        else
            for (const auto& language : *it) {
                // Entries that aren't strings are reported and left out: ["English", 5] stores
                // only "English".
                if (language.is_string()) edition.languages.push_back(language.get<std::string>());
                else errors.Add("edition.json", -1, -1, "\"languages\" must hold strings");
            }
    }
    if (auto it = manifest.find("settings"); it != manifest.end()) {
        if (!it->is_object()) errors.Add("edition.json", -1, -1, "\"settings\" must be an object");
        else
            for (const auto& [key, value] : it->items()) {
                if (value.is_string()) edition.settings[key] = value.get<std::string>();
                else errors.Add("edition.json", -1, -1, "the setting \"" + key + "\" must be a string");
            }
    }
}
}  // namespace

// The manifest's list wins. Without one, the names come from the header of the first
// "RegionNames_" text, whose first cell is skipped: "Code,English, German" gives "English" and
// "German". No further file is consulted, even when that header holds no names.
std::vector<std::string> Edition::LanguageNames() const {
    if (!languages.empty()) return languages;
    std::vector<std::string> names;
    for (const EditionAsset& asset : assets) {
        if (asset.kind != EditionAsset::Kind::Text || !asset.name.starts_with("RegionNames_")) continue;
        std::vector<std::string> rows = CsvText::SplitRows(asset.text.text);
        if (rows.empty()) break;
        std::vector<std::string> header = CsvText::SplitCells(rows.front());
        for (std::size_t i = 1; i < header.size(); ++i) names.push_back(CsvText::Trim(header[i]));
        break;
    }
    return names;
}

// The fallback stands in only for an absent key; a setting stored as an empty string is returned
// empty.
std::string Edition::Setting(const std::string& key, const std::string& fallback) const {
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

std::shared_ptr<engine::Sprite> Edition::UiSprite(const std::string& fileName) const {
    return ReadableOrNull(engine::Sprite::FromFile(folder / "sprites" / "ui" / fileName));
}

std::shared_ptr<engine::Sprite> Edition::AdSprite(const std::string& fileName) const {
    return ReadableOrNull(engine::Sprite::FromFile(folder / "sprites" / "ads" / fileName));
}

void Edition::CheckSprites(const fs::path& folder, ContentErrors& errors) {
    auto check = [&errors](const Listed& entry, const std::string& file) {
        std::uint32_t width = 0, height = 0;
        // The checks run from cheap to costly: the header is read first, and the picture is
        // decoded only when the claimed sides are within 1 to MaxSide, so an absurd size never
        // leads to a huge decode.
        if (!engine::Sprite::ReadPngHeader(entry.path, width, height)) {
            errors.Add(file, -1, -1, "not a PNG picture");
        } else if (width == 0 || height == 0 || width > engine::Sprite::MaxSide || height > engine::Sprite::MaxSide) {
            errors.Add(file, -1, -1, "the PNG header claims " + std::to_string(width) + " x " + std::to_string(height) +
                                         " pixels; a picture has 1 to " + std::to_string(engine::Sprite::MaxSide) + " on a side");
        } else if (engine::Sprite::FromFile(entry.path)->Pixels().empty()) {
            errors.Add(file, -1, -1, "the PNG's picture data is damaged or cut short");
        }
    };
    // Messages carry the path inside the edition folder, while entry.path is what gets opened.
    for (const Listed& entry : SpriteEntries(folder)) check(entry, "sprites/" + entry.fileName);
    for (const Listed& set : SortedEntries(folder / "spritesets")) {
        if (!set.isFolder) continue;
        for (const Listed& entry : SortedEntries(set.path))
            if (entry.isFile && entry.HasExtension(".png")) check(entry, "spritesets/" + set.fileName + "/" + entry.fileName);
    }
}

namespace {

// Rows longer than this hold no name, city or sentence the game shows; the limit keeps a damaged
// or hostile file from costing the text layout gigabytes.
constexpr std::size_t MaxRowBytes = 16 * 1024;

// Length of the UTF-8 sequence that starts text[i], or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    // char may be signed, which would make bytes from 0x80 up negative and break the range
    // comparisons below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut off by the end of the text is invalid, and this test also keeps the loop
    // below from reading past the end.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Length is at least 2 here, so a second byte exists. ED A0 80 has well-formed continuation
    // bytes but is a surrogate, and is refused because A0 is above 9F.
    unsigned char second = byte(i + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;  // overlong forms, surrogates, beyond U+10FFFF
    return length;
}

// Faults of the bytes themselves, one per row at most: NUL bytes, invalid UTF-8, overlong rows.
bool CheckTextBytes(const std::string& file, std::string_view text, bool limitRows, ContentErrors& errors) {
    bool sound = true;
    int row = 0;
    std::size_t rowStart = 0;
    bool rowFaulted = false;
    // Later problems in the same row are not listed, but the text as a whole still counts as
    // unsound.
    auto fault = [&](const std::string& message) {
        if (!rowFaulted) errors.Add(file, row, -1, message);
        rowFaulted = true;
        sound = false;
    };
    // The loop runs one step past the last byte so that a final row without a line feed is
    // measured too: for "ab" the row ends at i = 2, and ++i then ends the loop.
    for (std::size_t i = 0; i <= text.size();) {
        if (i == text.size() || text[i] == '\n') {
            // The length leaves out the line feed but includes a carriage return; a row of exactly
            // 16384 bytes passes.
            if (limitRows && i - rowStart > MaxRowBytes)
                fault("the row is " + std::to_string(i - rowStart) + " bytes long; rows hold at most " + std::to_string(MaxRowBytes));
            ++row;
            rowStart = ++i;
            rowFaulted = false;
            continue;
        }
        if (text[i] == '\0') {
            fault("holds a NUL byte at byte " + std::to_string(i - rowStart));
            // Moving on by a single byte lets the scan find the next line feed, so later rows are
            // still checked under their right numbers.
            ++i;
            continue;
        }
        std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            fault("is not UTF-8 at byte " + std::to_string(i - rowStart));
            ++i;
            continue;
        }
        i += length;
    }
    return sound;
}

}  // namespace

Edition Edition::Read(const fs::path& folder, ContentErrors& errors) {
    Edition edition;
    edition.folder = folder;
    std::error_code error;
    // The edition returned here has only its folder set; the manifest is not looked for.
    if (!fs::is_directory(folder, error)) {
        errors.Add(folder.string(), -1, -1, "is not a folder");
        return edition;
    }
    ReadManifest(folder, edition, errors);

    for (Listed& entry : SortedEntries(folder / "text")) {
        if (!entry.isFile || !(entry.HasExtension(".txt") || entry.HasExtension(".json") || entry.HasExtension(".csv"))) continue;
        std::string relative = "text/" + entry.fileName;
        TextAsset asset{entry.Stem(), relative, {}};
        if (!ReadFile(entry.path, asset.text)) {
            errors.Add(relative, -1, -1, "unreadable");
            continue;
        }
        // JSON is exempt from the row limit because a whole document may stand on one line. A text
        // that fails is left out, and the next file follows.
        if (!CheckTextBytes(relative, asset.text, !entry.HasExtension(".json"), errors)) continue;
        // The translation table is kept apart and does not appear among the assets.
        if (asset.name == "GenericStrings") {
            edition.genericStrings = std::move(asset);
            continue;
        }
        EditionAsset item;
        item.kind = EditionAsset::Kind::Text;
        // The name is copied before asset is moved into the item, as the move may leave it empty.
        item.name = asset.name;
        item.path = std::move(entry.path);
        item.text = std::move(asset);
        edition.assets.push_back(std::move(item));
    }
    // Also reached when a table was present but could not be read or failed the byte check.
    if (!edition.genericStrings) errors.Add("text/GenericStrings.txt", -1, -1, "missing: the translation table is required");

    std::vector<Listed> sprites = SpriteEntries(folder);
    edition.assets.reserve(edition.assets.size() + sprites.size());
    // No picture is checked or reported here; that is left to CheckSprites.
    for (Listed& entry : sprites) {
        EditionAsset item;
        item.kind = EditionAsset::Kind::Sprite;
        item.name = entry.Stem();
        item.sprite = engine::Sprite::FromFile(std::move(entry.path), item.name);
        edition.assets.push_back(std::move(item));
    }

    for (Listed& entry : SortedEntries(folder / "templates")) {
        if (!entry.isFolder) continue;
        EditionAsset item;
        item.kind = EditionAsset::Kind::Template;
        // A template is recorded by folder name and path alone; its contents are not read at this
        // point.
        item.name = std::move(entry.fileName);
        item.path = std::move(entry.path);
        edition.assets.push_back(std::move(item));
    }

    for (Listed& entry : SortedEntries(folder / "spritesets")) {
        if (!entry.isFolder) continue;
        EditionAsset item;
        item.kind = EditionAsset::Kind::SpriteSet;
        // Pictures are named after their set, so "spritesets/flags/fr.png" becomes "flags/fr".
        // That needs entry.fileName, which may therefore be moved into item.name only after this
        // loop.
        for (Listed& picture : SortedEntries(entry.path))
            if (picture.isFile && picture.HasExtension(".png"))
                item.spriteSet.push_back(engine::Sprite::FromFile(std::move(picture.path), entry.fileName + "/" + picture.Stem()));
        item.name = std::move(entry.fileName);
        item.path = std::move(entry.path);
        edition.assets.push_back(std::move(item));
    }
    return edition;
}
