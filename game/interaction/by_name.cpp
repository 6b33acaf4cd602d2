/*
 * Reaches the operations and fields of a component through its registered type information instead
 * of its C++ members. A name is looked up in the component's type first, and what is found is then
 * called, written or read. Calls, writes and link look-ups trace a name the type lacks, while
 * number_by_name quietly falls back to its default. play_by_name is built from two of the link
 * look-ups.
 */
#include "game/interaction/by_name.h"

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/flow/pending.h"

namespace vid {
namespace {

void trace_missing(Component& target, std::string_view what) {
    trace_pending_once("void vid::" + target.type().name + "::" + std::string(what) + "()");
}

}  // namespace

void call_by_name(Component* target, std::string_view op, std::initializer_list<Json> args) {
    if (!target) return;
    if (!target->type().find_op(op)) return trace_missing(*target, op);
    const std::vector<Json> list(args);
    std::string error;
    call_operation(*target, op, list, error);
}

void set_by_name(Component* target, std::string_view field, const Json& value) {
    if (!target) return;
    if (!target->type().find_field(field)) return trace_missing(*target, field);
    std::string error;
    set_field(*target, field, value, error);
}

namespace {

// Gives the field only when its registered type name equals kind. The link look-ups cast the
// field's raw address, so this comparison is what makes their casts valid. A field of another type
// gives null without a trace; a missing one is traced.
const FieldInfo* field_of(Component* owner, std::string_view field, const std::string& kind) {
    if (!owner) return nullptr;
    const FieldInfo* f = owner->type().find_field(field);
    if (!f) trace_missing(*owner, field);
    return f && f->type_name == kind ? f : nullptr;
}

}  // namespace

GameObject* object_by_name(Component* owner, std::string_view field) {
    const FieldInfo* f = field_of(owner, field, FieldCodec<GameObject*>::name());
    return f ? *static_cast<GameObject**>(f->address(*owner)) : nullptr;
}

// Component links are stored as pointers to their own class, which derives from Component alone.
Animator* animator_by_name(Component* owner, std::string_view field) {
    const FieldInfo* f = field_of(owner, field, FieldCodec<Animator*>::name());
    return f ? dynamic_cast<Animator*>(*static_cast<Component**>(f->address(*owner))) : nullptr;
}

AudioSource* source_by_name(Component* owner, std::string_view field) {
    const FieldInfo* f = field_of(owner, field, FieldCodec<AudioSource*>::name());
    return f ? dynamic_cast<AudioSource*>(*static_cast<Component**>(f->address(*owner))) : nullptr;
}

AudioClip* clip_by_name(Component* owner, std::string_view field) {
    const FieldInfo* f = field_of(owner, field, FieldCodec<AudioClip*>::name());
    return f ? *static_cast<AudioClip**>(f->address(*owner)) : nullptr;
}

void play_by_name(Component* owner, std::string_view source, std::string_view clip) {
    AudioSource* s = source_by_name(owner, source);
    if (!s) return;
    // A clip field that is missing or empty puts null in place of the clip the source had, and
    // play is still called.
    s->clip = clip_by_name(owner, clip);
    s->loop = false;
    s->play();
}

float number_by_name(Component* owner, std::string_view field, float otherwise) {
    if (!owner) return otherwise;
    const FieldInfo* f = owner->type().find_field(field);
    if (!f) return otherwise;
    const Json j = f->get(*owner);
    // Any numeric value is converted to float, and a bool counts as 1 or 0; every other kind of
    // value gives otherwise.
    if (j.is_number()) return j.get<float>();
    if (j.is_boolean()) return j.get<bool>() ? 1.0f : 0.0f;
    return otherwise;
}

}  // namespace vid
