#pragma once
// Calls on components whose operations and fields come with other parts of the game: by name,
// through the registry, so a call made before the operation exists traces "pending: CLASS.OP"
// once instead of doing something else.
#include <initializer_list>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflection.h"

namespace vid {

void call_by_name(Component* target, std::string_view op, std::initializer_list<Json> args = {});
void set_by_name(Component* target, std::string_view field, const Json& value);
// An object or animator a component refers to through a field of that name; null when it has none.
GameObject* object_by_name(Component* owner, std::string_view field);
Animator* animator_by_name(Component* owner, std::string_view field);
AudioSource* source_by_name(Component* owner, std::string_view field);
AudioClip* clip_by_name(Component* owner, std::string_view field);
// The owner's clip field played once on its source field (set as the clip, no loop, played).
void play_by_name(Component* owner, std::string_view source, std::string_view clip);
// A float or bool field's value; `otherwise` when there is none.
float number_by_name(Component* owner, std::string_view field, float otherwise = 0);

}  // namespace vid
