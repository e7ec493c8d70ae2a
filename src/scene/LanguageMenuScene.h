// The language menu's objects: the title, a two-column grid of language cards (flag above the
// language's own name) filled by the loader from a card template, and the confirm button. It
// also decides the start language, where the command line may ask for a language of its own,
// and gives the menus' labels their words.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Math.h"

namespace engine {
class Object;
namespace ui {
class Button;
class GridLayout;
}  // namespace ui
}  // namespace engine
class RegionsGenerator;
class SelectLanguageMenu;
class TranslatedText;

struct LanguageMenuScene {
    engine::ui::GridLayout* grid = nullptr;
    engine::ui::Button* confirmButton = nullptr;
    engine::Object* blockTemplate = nullptr;
    TranslatedText* title = nullptr;

    // requestedLanguage: a language name from the command line, empty for the stored or the
    // device's language.
    static LanguageMenuScene Build(SelectLanguageMenu& menu, engine::Object* contentArea, RegionsGenerator& loader,
                                   const std::filesystem::path& editionFolder, const std::string& requestedLanguage);

    // A label that shows the table's words for the key once the content is loaded; an edition
    // whose table lacks the key gets the game's own words for it.
    static TranslatedText* AddLabel(engine::Object* object, const std::string& key, float fontSize, engine::Color color);
    // The game's own words for a key in a language, empty when it has none.
    static std::string OwnWords(const std::string& key, const std::string& languageName);

    static constexpr engine::Vector2 CellSize{460, 380};
    static constexpr engine::Vector2 CellSpacing{40, 50};
};
