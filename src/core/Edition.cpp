#include "core/Edition.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Sprite.h"

namespace fs = std::filesystem;

namespace {
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return entries;
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

void ReadManifest(const fs::path& folder, Edition& edition, ContentErrors& errors) {
    std::string text;
    if (!ReadFile(folder / "edition.json", text)) {
        errors.Add("edition.json", -1, -1, "missing or unreadable");
        return;
    }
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

std::string Edition::Setting(const std::string& key, const std::string& fallback) const {
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

std::shared_ptr<engine::Sprite> Edition::UiSprite(const std::string& fileName) const {
    return engine::Sprite::FromFile(folder / "sprites" / "ui" / fileName);
}

std::shared_ptr<engine::Sprite> Edition::AdSprite(const std::string& fileName) const {
    return engine::Sprite::FromFile(folder / "sprites" / "ads" / fileName);
}

Edition Edition::Read(const fs::path& folder, ContentErrors& errors) {
    Edition edition;
    edition.folder = folder;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        errors.Add(folder.string(), -1, -1, "is not a folder");
        return edition;
    }
    ReadManifest(folder, edition, errors);

    for (const auto& entry : SortedEntries(folder / "text")) {
        if (!entry.is_regular_file(error)) continue;
        std::string extension = entry.path().extension().string();
        if (extension != ".txt" && extension != ".json" && extension != ".csv") continue;
        std::string relative = "text/" + entry.path().filename().string();
        TextAsset asset{entry.path().stem().string(), relative, {}};
        if (!ReadFile(entry.path(), asset.text)) {
            errors.Add(relative, -1, -1, "unreadable");
            continue;
        }
        if (asset.name == "GenericStrings") {
            edition.genericStrings = std::move(asset);
            continue;
        }
        EditionAsset item;
        item.kind = EditionAsset::Kind::Text;
        item.name = asset.name;
        item.path = entry.path();
        item.text = std::move(asset);
        edition.assets.push_back(std::move(item));
    }
    if (!edition.genericStrings) errors.Add("text/GenericStrings.txt", -1, -1, "missing: the translation table is required");

    for (const auto& entry : SortedEntries(folder / "sprites")) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".png") continue;
        EditionAsset item;
        item.kind = EditionAsset::Kind::Sprite;
        item.name = entry.path().stem().string();
        item.path = entry.path();
        item.sprite = engine::Sprite::FromFile(entry.path(), item.name);
        if (!item.sprite) {
            errors.Add("sprites/" + entry.path().filename().string(), -1, -1, "not a PNG picture");
            continue;
        }
        edition.assets.push_back(std::move(item));
    }

    for (const auto& entry : SortedEntries(folder / "templates")) {
        if (!entry.is_directory(error)) continue;
        EditionAsset item;
        item.kind = EditionAsset::Kind::Template;
        item.name = entry.path().filename().string();
        item.path = entry.path();
        edition.assets.push_back(std::move(item));
    }
    return edition;
}
