// The keys the game reacts to. The device's back key arrives as Escape, so a menu handles one key;
// F11 is the desktop's full-screen key.
#pragma once

namespace engine {

enum class Key { Escape, Return, Space, Backspace, Left, Right, Up, Down, F11, Count };

}  // namespace engine
