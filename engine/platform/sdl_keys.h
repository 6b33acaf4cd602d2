#pragma once
// The game's keys from SDL's physical key codes (the key's place on the keyboard, so W/A/S/D
// stay under the left hand on any layout).
#include <optional>

#include <SDL2/SDL_scancode.h>

#include "engine/input/input.h"

namespace vid {

std::optional<Key> key_from_scancode(SDL_Scancode code);

}  // namespace vid
