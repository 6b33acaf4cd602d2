#pragma once
// The stitch holes both drawing games share: a row of circles, the next one yellow, the others
// black, each with its circle collider made as new after every reset.
#include <vector>

#include "engine/core/game_object.h"

namespace vid {

void colour_target(GameObject* circle, bool next);
// Makes the circle's collider as a new one of the game's radius, switched on.
void renew_target_collider(GameObject* circle);
// Switches the circle's collider off: a reached circle cannot be hit again.
void remove_target_collider(GameObject* circle);
// Every target black with a fresh collider, the first one yellow.
void reset_targets(const std::vector<GameObject*>& targets);

}  // namespace vid
