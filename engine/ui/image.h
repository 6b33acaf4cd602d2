#pragma once
// A rectangle on a canvas: a sprite tinted by the colour, or the plain colour without one. Panels
// are images (often transparent or black).
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace vid {

class Image : public Graphic {
public:
    Sprite* sprite = nullptr;
    bool preserve_aspect = false;

    const std::string& sprite_name() const {
        static const std::string none;
        return sprite ? sprite->name : none;
    }
};

}  // namespace vid
