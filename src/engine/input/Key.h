// The keys the game reacts to. The device's back key arrives as Escape, so a menu handles one key.
#pragma once

namespace engine {

enum class Key { Escape, Return, Space, Backspace, Left, Right, Up, Down, Count };

}  // namespace engine
