/*
 * Keeps one Sprite per name, created at the first request. The map owns each through a unique_ptr
 * and erases none, so the pointers handed out stay valid.
 */
#include "engine/ui/sprite.h"

#include <map>
#include <memory>

namespace vid {

Sprite* sprite_named(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Sprite>> sprites;
    auto& slot = sprites[name];
    if (!slot) slot = std::make_unique<Sprite>(Sprite{name});
    return slot.get();
}

bool FieldCodec<Sprite*>::decode(const Json& j, Sprite*& out, const RefResolver&, std::string& error) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    // Null means no sprite; an empty name is refused.
    if (!j.is_string() || j.get<std::string>().empty()) {
        error = "expected a sprite name";
        return false;
    }
    out = sprite_named(j.get<std::string>());
    return true;
}

}  // namespace vid
