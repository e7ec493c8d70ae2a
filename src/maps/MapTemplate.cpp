/*
 * Turns a template folder's map.json into a checked tree of nodes, and that tree into scene
 * objects. Read parses the document, has NodeReader walk the tree, and then looks up the parent
 * names among the node names gathered on that walk, so the tree has to be read first. Faults are
 * collected instead of ending the reading at the first one, and a template comes back only if none
 * were added. Build then walks the finished tree, and its copies share sprites through the
 * template's cache.
 */
#include "maps/MapTemplate.h"

#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "maps/RegionOutlineController.h"
#include "maps/UpdateOutlineThickness.h"

namespace {

using nlohmann::json;

// Reads the nodes of one map.json recursively. It keeps what all levels share: the folder pictures
// are looked up in, the error list, and the names met so far, which the parent check needs after
// the walk.
struct NodeReader {
    std::string file;
    std::filesystem::path folder;
    ContentErrors& errors;
    std::set<std::string> names;

    // The slash-joined node names, such as map/sea/island, tell the template's maker where in the
    // tree the fault lies.
    void Fault(const std::string& path, const std::string& message) { errors.Add(file, -1, -1, path + ": " + message); }

    // On a fault out keeps its earlier value, and the caller goes on to the next key.
    bool Number(const json& node, const char* key, const std::string& path, float& out) {
        auto it = node.find(key);
        if (it == node.end() || !it->is_number()) {
            Fault(path, std::string("\"") + key + "\" must be a number");
            return false;
        }
        out = it->get<float>();
        return true;
    }

    bool ColorOf(const json& value, const std::string& path, const char* key, engine::Color& out) {
        if (!value.is_array() || value.size() != 4) {
            Fault(path, std::string("\"") + key + "\" must be four numbers from 0 to 1");
            return false;
        }
        // The numbers are gathered here first, so a fault in the fourth one leaves out unchanged
        // instead of half written.
        float c[4];
        for (int i = 0; i < 4; ++i) {
            if (!value[i].is_number() || value[i].get<float>() < 0 || value[i].get<float>() > 1) {
                Fault(path, std::string("\"") + key + "\" must be four numbers from 0 to 1");
                return false;
            }
            c[i] = value[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }

    // Deeper trees are refused: no map needs them, and the reader and the scene recurse per level.
    static constexpr int MaxDepth = 32;

    // Fills out from one node and its subtree, and returns false if anything in it was faulty.
    // Most faults only clear ok and let the checks go on, so one run reports many of them. Too
    // great a depth, a node that is no object and a missing name end the node at once, because
    // without a name there is no path to report further faults under.
    bool Read(const json& node, const std::string& parentPath, MapTemplateNode& out, int depth = 1) {
        if (depth > MaxDepth) {
            Fault(parentPath, "the tree is nested deeper than " + std::to_string(MaxDepth) + " levels");
            return false;
        }
        if (!node.is_object()) {
            Fault(parentPath, "a node must be an object");
            return false;
        }
        auto name = node.find("name");
        if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) {
            Fault(parentPath, "a node needs a \"name\"");
            return false;
        }
        out.name = name->get<std::string>();
        std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        // Entered before the other checks, so a node with a bad number still counts as present and
        // a parent naming it causes no second, misleading error. Being a set, it does not tell
        // whether a name occurs twice.
        names.insert(out.name);
        // Every missing number is reported, not only the first.
        bool hasX = Number(node, "x", path, out.position.x);
        bool hasY = Number(node, "y", path, out.position.y);
        bool hasWidth = Number(node, "width", path, out.size.x);
        bool hasHeight = Number(node, "height", path, out.size.y);
        bool ok = hasX && hasY && hasWidth && hasHeight;
        if (auto it = node.find("image"); it != node.end()) {
            if (!it->is_string()) {
                Fault(path, "\"image\" must be a file name");
                ok = false;
            } else {
                out.image = it->get<std::string>();
                std::filesystem::path picture = folder / out.image;
                // Tested on the name before the disk is asked. Two dots anywhere refuse it, so
                // a..b.png is turned down as well as ../b.png.
                if (out.image.find("..") != std::string::npos || std::filesystem::path(out.image).is_absolute()) {
                    Fault(path, "\"image\" must lie inside the template folder");
                    ok = false;
                } else if (!std::filesystem::is_regular_file(picture)) {
                    Fault(path, "the picture " + out.image + " does not exist");
                    ok = false;
                }
            }
        }
        // The &= evaluates its right side even when ok is already false, so the colour's faults
        // are still reported after an earlier fault; && would skip the call.
        if (auto it = node.find("color"); it != node.end()) ok &= ColorOf(*it, path, "color", out.color);
        if (auto it = node.find("tags"); it != node.end()) {
            if (!it->is_array()) {
                Fault(path, "\"tags\" must be a list of texts");
                ok = false;
            } else {
                for (const auto& tag : *it)
                    if (tag.is_string()) out.tags.push_back(tag.get<std::string>());
                    else { Fault(path, "\"tags\" must be a list of texts"); ok = false; }
            }
        }
        if (auto it = node.find("outline"); it != node.end()) {
            out.hasOutline = true;
            // Both keys must be proved present here, because indexing a const json object with a
            // missing key below would be undefined behaviour.
            if (!it->is_object() || !it->contains("color") || !it->contains("distance")) {
                Fault(path, "\"outline\" needs a \"color\" and a \"distance\"");
                ok = false;
            } else {
                ok &= ColorOf((*it)["color"], path, "outline color", out.outlineColor);
                const json& d = (*it)["distance"];
                if (!d.is_array() || d.size() != 2 || !d[0].is_number() || !d[1].is_number()) {
                    Fault(path, "the outline's \"distance\" must be two numbers");
                    ok = false;
                } else {
                    out.outlineDistance = {d[0].get<float>(), d[1].get<float>()};
                }
            }
        }
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                Fault(path, "\"components\" must be a list of names");
                ok = false;
            } else {
                for (const auto& c : *it) {
                    // An entry that is no text becomes an empty name and ends up in the unknown
                    // component fault.
                    std::string component = c.is_string() ? c.get<std::string>() : "";
                    // Only the root gets this more helpful message; a Canvas on a deeper node is
                    // reported as an unknown component.
                    if (component == "Canvas" && parentPath.empty()) {
                        Fault(path, "the map template's root carries its own canvas; remove the canvas and its UI "
                                    "ray caster from the map template");
                        ok = false;
                    } else if (component != "UpdateOutlineThickness" && component != "RegionOutlineController") {
                        Fault(path, "unknown component \"" + component + "\"");
                        ok = false;
                    } else {
                        // BuildNode has a branch for each name let through here; a new component
                        // has to be added in both places, or it is either refused or silently not
                        // built.
                        out.components.push_back(component);
                    }
                }
            }
        }
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean()) out.active = it->get<bool>();
            else { Fault(path, "\"active\" must be true or false"); ok = false; }
        }
        if (auto it = node.find("raycastTarget"); it != node.end()) {
            if (it->is_boolean()) out.raycastTarget = it->get<bool>();
            else { Fault(path, "\"raycastTarget\" must be true or false"); ok = false; }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Fault(path, "\"children\" must be a list of nodes");
                return false;
            }
            for (const auto& child : *it) {
                // The child is made in place and filled through a reference. That stays valid
                // because this list does not grow again until the child's whole subtree has been
                // read.
                out.children.emplace_back();
                ok &= Read(child, path, out.children.back(), depth + 1);
                // A node at level 32 has its first child refused as too deep; stopping here spares
                // the same error for each of its siblings.
                if (depth + 1 > MaxDepth) break;
            }
        }
        return ok;
    }
};

}  // namespace

std::unique_ptr<MapTemplate> MapTemplate::Read(const std::filesystem::path& folder, ContentErrors& errors, bool needsMapParents) {
    std::string file = "templates/" + folder.filename().string() + "/map.json";
    std::ifstream in(folder / "map.json", std::ios::binary);
    if (!in) {
        errors.Add(file, -1, -1, "the map template has no map.json");
        return nullptr;
    }
    // The false turns off exceptions: broken JSON gives a discarded value, which the next test
    // catches.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        errors.Add(file, -1, -1, "map.json is not a JSON object");
        return nullptr;
    }
    auto result = std::unique_ptr<MapTemplate>(new MapTemplate());
    result->_folder = folder;
    // The list may already hold faults from elsewhere, so success is judged by whether it grew,
    // not by whether it is empty.
    std::size_t before = errors.Count();
    if (!document.contains("format") || document["format"] != 1)
        errors.Add(file, -1, -1, "\"format\" must be 1");
    if (auto it = document.find("pixelsPerUnit"); it != document.end() && it->is_number() && it->get<float>() > 0)
        result->_pixelsPerUnit = it->get<float>();
    else
        errors.Add(file, -1, -1, "\"pixelsPerUnit\" must be a positive number");
    if (auto it = document.find("size"); it != document.end() && it->is_array() && it->size() == 2 &&
                                         (*it)[0].is_number() && (*it)[1].is_number())
        result->_size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else
        errors.Add(file, -1, -1, "\"size\" must be two numbers");
    result->_name = document.value("name", folder.filename().string());

    NodeReader reader{file, folder, errors, {}};
    // The returned bool is not needed, since the faults are in errors and the count is compared at
    // the end.
    if (auto it = document.find("root"); it != document.end())
        reader.Read(*it, "", result->_root);
    else
        errors.Add(file, -1, -1, "the map template has no \"root\"");

    // Reads one name from "parents" and checks that the tree has it. An optional name may be
    // missing or null and then leaves out empty, but a value of another type is still a fault:
    // "otherAlphaClip": 5 is reported, null is not.
    auto parent = [&](const char* key, std::string& out, bool optional) {
        const json* parents = document.contains("parents") ? &document["parents"] : nullptr;
        const json* value = parents && parents->is_object() && parents->contains(key) ? &(*parents)[key] : nullptr;
        if (value && value->is_string()) {
            out = value->get<std::string>();
            if (!reader.names.contains(out)) errors.Add(file, -1, -1, std::string("the parent \"") + key + "\" names " + out + ", which the tree does not have");
        } else if (!optional || (value && !value->is_null())) {
            errors.Add(file, -1, -1, std::string("\"parents\" needs the name of \"") + key + "\"");
        }
    };
    // These two are required for a flat map and optional for a thumbnail; the third is optional
    // for both.
    parent("borderLines", result->_borderLines, !needsMapParents);
    parent("backgroundGrey", result->_backgroundGrey, !needsMapParents);
    parent("otherAlphaClip", result->_otherAlphaClip, true);
    if (errors.Count() != before) return nullptr;
    return result;
}

std::shared_ptr<engine::Sprite> MapTemplate::SpriteFor(const std::string& image) const {
    // The index operator adds an empty pointer for a new name, which the next line fills; later
    // nodes and later builds get the same sprite. The cache is mutable because Build is const.
    auto& sprite = _sprites[image];
    if (!sprite) sprite = engine::Sprite::FromFile(_folder / image, image);
    return sprite;
}

engine::Object* MapTemplate::Build(engine::Object* parent) const { return BuildNode(_root, parent); }

// Makes the object before its children, since each child needs it as parent, and adds the children
// in file order.
engine::Object* MapTemplate::BuildNode(const MapTemplateNode& node, engine::Object* parent) const {
    engine::Object* object = engine::Object::CreateRect(node.name, parent);
    engine::Transform& t = object->Transform();
    // With anchors and pivot in the middle, a position runs from the parent's centre to the node's
    // centre: x 10 and width 4 cover 8 to 12 right of the parent's centre.
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(node.size);
    t.SetAnchoredPosition(node.position);
    // The object takes the first tag; the full list stays readable in the node.
    if (!node.tags.empty()) object->SetTag(node.tags.front());
    // Without a picture there is no Image component, so the node's colour and raycastTarget then
    // have no effect.
    if (!node.image.empty()) {
        auto* image = object->AddComponent<engine::ui::Image>();
        image->SetSprite(SpriteFor(node.image));
        image->SetColor(node.color);
        image->SetRaycastTarget(node.raycastTarget);
    }
    if (node.hasOutline) {
        auto* outline = object->AddComponent<engine::ui::Outline>();
        outline->SetEffectColor(node.outlineColor);
        outline->SetEffectDistance(node.outlineDistance);
    }
    for (const std::string& component : node.components) {
        if (component == "UpdateOutlineThickness") object->AddComponent<UpdateOutlineThickness>();
        else if (component == "RegionOutlineController") object->AddComponent<RegionOutlineController>();
    }
    for (const MapTemplateNode& child : node.children) BuildNode(child, object);
    // Done after the components and the whole subtree, so active and inactive nodes are set up in
    // the same order.
    if (!node.active) object->SetActive(false);
    return object;
}
