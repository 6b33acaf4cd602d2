/*
 * Plays one bump sound when the object collides with, or enters the trigger of, something tagged
 * "rumah".
 */
#include "game/interaction/sc_untuk_suara_tabrak.h"

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

namespace vid {

void sc_untuk_suara_tabrak::start() {
    // Starts muted, so contacts at load are not heard; bump() itself does not raise the volume.
    if (audio_ss_singkat) audio_ss_singkat->volume = 0;
}

void sc_untuk_suara_tabrak::bump(const GameObject* other) {
    if (other && other->tag == "rumah" && audio_ss_singkat && suara_tabrak) audio_ss_singkat->play_once(suara_tabrak);
}

void sc_untuk_suara_tabrak::on_collision_enter(const Collision& collision) { bump(collision.game_object); }
void sc_untuk_suara_tabrak::on_trigger_enter(Collider& other) { bump(&other.game_object()); }

VID_REGISTER(sc_untuk_suara_tabrak) {
    FIELD(audio_ss_singkat);
    FIELD(suara_tabrak);
}

}  // namespace vid
