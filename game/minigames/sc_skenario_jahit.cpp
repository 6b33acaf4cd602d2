/*
 * Registers the stitching set's renderer and its two material lists for reflection, without
 * behaviour of its own.
 */
#include "game/minigames/sc_skenario_jahit.h"

#include "engine/core/reflection.h"
#include "engine/render/material_library.h"

namespace vid {

VID_REGISTER(sc_skenario_jahit) {
    FIELD(skinned_mesh_renderer);
    FIELD(material_1);
    FIELD(material_2);
}

}  // namespace vid
