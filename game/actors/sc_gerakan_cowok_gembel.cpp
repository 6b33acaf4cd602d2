/*
 * Drives the character's head direction and the material in slot 0. Both start at 0, and update
 * retries a head request until it holds.
 */
#include "game/actors/sc_gerakan_cowok_gembel.h"

#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"

namespace vid {

// The request is marked pending first and cleared once the weights read as asked.
void sc_gerakan_cowok_gembel::ganti_arah_kepala(int id) {
    gantikan_arah_kepala = true;
    // Ids 0 to 3 can succeed. After a failure the flag stays up and update retries id_arah_kepala,
    // which this method does not set from its argument.
    turn_head(*this, id, 3);
}

void sc_gerakan_cowok_gembel::update() { retry_head_direction(*this); }
void sc_gerakan_cowok_gembel::ganti_material(int v) { set_material_variant(mesh_vedez, v, {{0, matnya}}); }

void sc_gerakan_cowok_gembel::start() {
    ganti_arah_kepala(0);
    ganti_material(0);
}

VID_REGISTER(sc_gerakan_cowok_gembel) {
    FIELD(anim_cc_cowok_gembel);
    FIELD(head_aim);
    FIELD(mesh_vedez);
    FIELD(matnya);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_arah_kepala);
    OP(ganti_material);
}

}  // namespace vid
