#pragma once
// A picture a UI image shows, known by name. The renderer draws content/sprites/NAME.png when it
// exists and a flat rectangle of the image's colour otherwise, so scenes may name sprites that are
// not drawn yet. Sprites are kept for the whole run.
#include <string>

#include "engine/core/reflection.h"

namespace vid {

struct Sprite {
    std::string name;
};

// The one sprite of that name.
Sprite* sprite_named(const std::string& name);

template <>
struct FieldCodec<Sprite*> {
    static std::string name() { return "sprite"; }
    static bool decode(const Json& j, Sprite*& out, const RefResolver& r, std::string& error);
    static Json encode(const Sprite* v) { return v ? Json(v->name) : Json(); }
};

}  // namespace vid
