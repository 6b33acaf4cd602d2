/*
 * Matches the entered collider's object by its exact name and hands over to sc_Raycast; the volume
 * is switched off even when no sc_Raycast is linked.
 */
#include "game/player/sc_player_melihat_target.h"

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "game/interaction/sc_raycast.h"

namespace vid {

void sc_player_melihat_target::on_trigger_enter(Collider& other) {
    GameObject& volume = other.game_object();
    if (volume.name != "Cube_deteksi_mau_dikejar") return;
    if (sc_Raycast) sc_Raycast->nengok_ke_rizud();
    volume.set_active(false);
}

VID_REGISTER(sc_player_melihat_target) { FIELD(sc_Raycast); }

}  // namespace vid
