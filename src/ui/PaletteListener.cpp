/*
 * Awake subscribes and runs the action at once for the current colours; OnDestroy unsubscribes,
 * because the callback holds a bare this.
 */
#include "ui/PaletteListener.h"

#include "core/GamePalette.h"

void PaletteListener::Awake() {
    _listener = GamePalette::OnChange().Add([this] { Run(); });
    _listening = true;
    Run();
}

void PaletteListener::OnDestroy() {
    if (_listening) GamePalette::OnChange().Remove(_listener);
    _listening = false;
}

void PaletteListener::Run() {
    if (_action) _action(GetObject());
}
