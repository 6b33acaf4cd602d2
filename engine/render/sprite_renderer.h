#pragma once
// A flat, unlit picture in the world, 1 x 1 unit in the object's XY plane before scaling: a
// square, a disc ("circle") or a texture from content/textures/, tinted by `color`. Higher
// `sorting_order` draws later, on top.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/types.h"

namespace vid {

// The sprite's picture. In scene data: "square", "circle" or a texture file name.
struct SpriteImage {
    std::string texture;  // empty: a built-in shape
    bool circle = false;
};

class SpriteRenderer : public Component {
public:
    SpriteImage sprite;
    Color color;
    int sorting_order = 0;
};

template <>
struct FieldCodec<SpriteImage> {
    static std::string name() { return "sprite"; }
    static bool decode(const Json& j, SpriteImage& out, const RefResolver& r, std::string& error);
    static Json encode(const SpriteImage& s) {
        return s.texture.empty() ? (s.circle ? "circle" : "square") : s.texture;
    }
};

}  // namespace vid
