#pragma once
// A colour gradient along a line, from 0 at its start to 1 at its end: colour keys blended
// linearly, constant before the first key and after the last.
// In scene data: a colour (a constant gradient) or a list of [time, colour] keys.
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/types.h"

namespace vid {

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  // sorted by time

    Color evaluate(float t) const;
    static Gradient constant(Color c) { return Gradient{{Key{0, c}}}; }
    static Gradient between(Color a, Color b) { return Gradient{{Key{0, a}, Key{1, b}}}; }
};

Color lerp(Color a, Color b, float t);

template <>
struct FieldCodec<Gradient> {
    static std::string name() { return "gradient"; }
    static bool decode(const Json& j, Gradient& out, const RefResolver& r, std::string& error);
    static Json encode(const Gradient& g);
};

}  // namespace vid
