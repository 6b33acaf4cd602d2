/*
 * Registers the fields of Graphic, Image and Text for reflection; both widgets name Graphic as
 * their base, so the shared fields are listed once.
 */
#include "engine/ui/graphic.h"

#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vid {

VID_REGISTER(Graphic) {
    FIELD(color);
    FIELD(raycast_target);
}

VID_REGISTER(Image) {
    type.base<Graphic>();
    FIELD(sprite);
    FIELD(preserve_aspect);
}

VID_REGISTER(Text) {
    type.base<Graphic>();
    FIELD(text);
    FIELD(font_size);
    FIELD(alignment);
    FIELD(wrap);
    FIELD(line_spacing);
    FIELD(bold);
}

}  // namespace vid
