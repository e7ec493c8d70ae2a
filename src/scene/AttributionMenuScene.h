// The picture-credits menu's objects: the title and a vertical list with one row per credited
// picture, filled by the credits controller from a row template while loading. A row shows the
// picture, "picture by" over the author, and the licence's badge beside a button with the
// licence's name that opens its web page.
#pragma once

#include "engine/Math.h"

namespace engine {
class Object;
namespace ui {
class ScrollView;
}
}  // namespace engine
class AttributionMenu;
class EndMenu;
class TranslatedText;

struct AttributionMenuScene {
    TranslatedText* title = nullptr;
    engine::ui::ScrollView* scrollView = nullptr;
    engine::Object* content = nullptr;
    engine::Object* rowTemplate = nullptr;

    static AttributionMenuScene Build(AttributionMenu& menu, engine::Object* contentArea, EndMenu& endMenu);

    static constexpr engine::Vector2 RowSize{1000, 270};
    static constexpr float RowSpacing = 24;
    // The list starts below the title and ends just above the banner strip.
    static constexpr float ListTop = 450;
    static constexpr float ListBottom = 30;
};
