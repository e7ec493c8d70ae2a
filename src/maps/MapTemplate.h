// A flat map's template as the edition ships it: map.json, a tree of interface pictures in map
// units, and the PNG files it names. Reading checks the whole file and reports every fault;
// building makes the scene objects of one map (pictures are shared between the copies and
// decoded only when first drawn or touched).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ContentError.h"
#include "engine/Math.h"

namespace engine {
class Object;
class Sprite;
}

struct MapTemplateNode {
    std::string name;
    engine::Vector2 position;
    engine::Vector2 size;
    std::string image;  // empty: no picture
    engine::Color color = engine::Color::White();
    std::vector<std::string> tags;
    bool hasOutline = false;
    engine::Color outlineColor = engine::Color::White();
    engine::Vector2 outlineDistance{1, -1};
    std::vector<std::string> components;
    bool active = true;
    bool raycastTarget = true;
    std::vector<MapTemplateNode> children;
};

class MapTemplate {
public:
    // Null with the faults in errors when the folder holds no usable map.json. A map-thumbnail
    // template has no flat map's parents to name.
    static std::unique_ptr<MapTemplate> Read(const std::filesystem::path& folder, ContentErrors& errors, bool needsMapParents = true);

    const std::string& Name() const { return _name; }
    engine::Vector2 Size() const { return _size; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const MapTemplateNode& Root() const { return _root; }
    const std::string& BorderLinesParent() const { return _borderLines; }
    const std::string& BackgroundGreyParent() const { return _backgroundGrey; }
    const std::string& OtherAlphaClipParent() const { return _otherAlphaClip; }

    // The scene objects of the tree under a parent; returns the root (the map's controller object).
    engine::Object* Build(engine::Object* parent) const;

private:
    engine::Object* BuildNode(const MapTemplateNode& node, engine::Object* parent) const;
    std::shared_ptr<engine::Sprite> SpriteFor(const std::string& image) const;

    std::filesystem::path _folder;
    std::string _name;
    engine::Vector2 _size;
    float _pixelsPerUnit = 1;
    std::string _borderLines, _backgroundGrey, _otherAlphaClip;
    MapTemplateNode _root;
    mutable std::map<std::string, std::shared_ptr<engine::Sprite>> _sprites;
};
