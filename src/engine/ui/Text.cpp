#include "engine/ui/Text.h"

namespace engine::ui {

// Drawing lands with the text renderer.
void Text::Draw(Renderer&) {}

}  // namespace engine::ui
