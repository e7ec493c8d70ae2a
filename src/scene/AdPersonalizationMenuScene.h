// The consent menu's objects: one white box with the game's name and logo as the title, the
// paragraph that explains the question, the link to the partners' page (where the edition names
// one) and the two answers stacked below. It also places the consent service of the edition and
// wires the start sequence's consent questions to it and to the menu.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Object;
}
class AdPersonalizationMenu;
class ConsentController;
class MenuController;
class RegionsGenerator;

struct AdPersonalizationMenuScene {
    ConsentController* consent = nullptr;

    static AdPersonalizationMenuScene Build(AdPersonalizationMenu& menu, engine::Object* contentArea, MenuController& menus,
                                            RegionsGenerator& loader, const std::filesystem::path& editionFolder);

    // The start sequence's questions: the stored choice of the menu, the wait for the service.
    static void ConnectStartSequence(MenuController& menus, ConsentController& consent);
    // A setting of the edition's edition.json, empty when the file or the setting is missing.
    static std::string EditionSetting(const std::filesystem::path& editionFolder, const std::string& key);

    static constexpr float BoxScale = 0.9f;
    static constexpr float CellWidth = 1060;
    static constexpr float CellHeight = 180;
};
