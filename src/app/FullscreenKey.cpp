/*
 * On the frame F11 goes down, toggles the current display, if there is one.
 */
#include "app/FullscreenKey.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"

void FullscreenKey::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::F11)) return;
    if (engine::Display* display = engine::Display::Current()) display->ToggleFullscreen();
}
