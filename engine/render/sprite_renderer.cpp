/*
 * Reads a sprite's picture from scene data and registers the renderer's fields.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/material.h"

namespace vid {

bool FieldCodec<SpriteImage>::decode(const Json& j, SpriteImage& out, const RefResolver&, std::string& error) {
    if (!j.is_string()) {
        error = "expected \"square\", \"circle\" or a texture file name";
        return false;
    }
    const std::string name = j.get<std::string>();
    // The built-in names are matched before any file check, so a texture cannot be called exactly
    // "square" or "circle".
    if (name == "square" || name == "circle") {
        out = SpriteImage{"", name == "circle"};
        return true;
    }
    const std::string root = current_content_root();
    // On failure `out` is left as it was.
    if (!check_texture_name(name, root, error)) return false;
    out = SpriteImage{name, false};
    return true;
}

VID_REGISTER(SpriteRenderer) {
    FIELD(sprite);
    FIELD(color);
    FIELD(sorting_order);
}

}  // namespace vid
