#pragma once
// The stitch holes both drawing games share: a row of circles, the next one yellow, the others
// black, each with a fresh circle collider after every reset.
#include <vector>

#include "engine/core/game_object.h"

namespace vid {

void colour_target(GameObject* circle, bool next);
// Replaces the circle's collider with a new one of the game's radius.
void renew_target_collider(GameObject* circle);
// Removes the circle's collider: a reached circle cannot be hit again.
void remove_target_collider(GameObject* circle);
// Every target black with a fresh collider, the first one yellow.
void reset_targets(const std::vector<GameObject*>& targets);

}  // namespace vid
