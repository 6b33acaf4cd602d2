/*
 * Samples a colour gradient at a point and converts gradients to and from scene JSON. Decoding
 * refuses falling key times, because evaluate walks the keys in order and blends the first pair
 * that brackets t.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace vid {

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Gradient::evaluate(float t) const {
    if (keys.empty()) return Color{};
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // The tests before this leave t above the previous key's time: keys at 0.2 and 0.6
            // with t = 0.3 give f = 0.25. Two keys at one time make a hard step, the earlier
            // colour at that time and the later just past it.
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return lerp(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

bool FieldCodec<Gradient>::decode(const Json& j, Gradient& out, const RefResolver& r, std::string& error) {
    Color c;
    std::string why;
    if (FieldCodec<Color>::decode(j, c, r, why)) {
        out = Gradient::constant(c);
        return true;
    }
    if (!j.is_array() || j.empty()) {
        error = "expected a colour or a list of [time, colour] keys";
        return false;
    }
    // Filled apart from out, so a bad key leaves the caller's gradient as it was.
    Gradient g;
    for (std::size_t i = 0; i < j.size(); ++i) {
        Gradient::Key key;
        if (!j[i].is_array() || j[i].size() != 2 || !FieldCodec<float>::decode(j[i][0], key.time, r, why) ||
            !FieldCodec<Color>::decode(j[i][1], key.color, r, why)) {
            error = "key " + std::to_string(i) + ": expected [time, colour]";
            return false;
        }
        if (!g.keys.empty() && key.time < g.keys.back().time) {
            error = "key " + std::to_string(i) + ": times must not decrease";
            return false;
        }
        g.keys.push_back(key);
    }
    out = std::move(g);
    return true;
}

Json FieldCodec<Gradient>::encode(const Gradient& g) {
    Json j = Json::array();
    for (auto& k : g.keys) j.push_back(Json::array({k.time, FieldCodec<Color>::encode(k.color)}));
    return j;
}

}  // namespace vid
