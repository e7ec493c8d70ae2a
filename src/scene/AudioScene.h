// The sound controller of the scene: its ten clips from the edition's sounds folder (or the
// game's own sounds when the edition brings none), its players made when the content is loaded,
// and the menu framework's menu-change and back sounds routed to it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class AudioController;
class MenuController;
class RegionsGenerator;

struct AudioScene {
    AudioController* audio = nullptr;

    static AudioScene Build(const std::filesystem::path& editionFolder, MenuController& menus, RegionsGenerator& loader);
    static std::filesystem::path SoundsFolder(const std::filesystem::path& editionFolder);
    // The sound files the game needs that its sounds folder lacks, by file name.
    static std::vector<std::string> MissingSounds(const std::filesystem::path& editionFolder);
};
