#pragma once
// Where an actor's head looks. Every actor holds an ordered array of head-aim constraints,
// `head_aim`, element k-1 aiming at target k; direction 0 looks straight ahead. A change is asked
// for with `id_arah_kepala` and `gantikan_arah_kepala` and retried every frame until the weights
// read as asked. The actor's own `ganti_arah_kepala` calls `turn_head`:
//
//     void sc_gerakan_ibu::ganti_arah_kepala(int id) { turn_head(*this, id, 4); }
//     void sc_gerakan_ibu::update() { retry_head_direction(*this); }
#include <vector>

#include "engine/anim/head_aim.h"

namespace vid {

// Zeroes every weight, then for an id from 1 to `directions` gives element id-1 the full weight.
// True when the weights read as asked: ids 0 to `directions` whose element exists. Any other id
// only zeroes the weights and answers false, so a pending request keeps zeroing them every frame.
// The change is immediate, never blended.
bool aim_head(const std::vector<HeadAim*>& head_aim, int id, int directions);

// An actor's head direction: the weights as `aim_head` sets them, and the pending flag cleared
// once they read as asked.
template <class Actor>
void turn_head(Actor& actor, int id, int directions) {
    if (aim_head(actor.head_aim, id, directions)) actor.gantikan_arah_kepala = false;
}

// Asks for a direction on the actor's next frame (the "head n (fields)" of the conversation lines).
template <class Actor>
void ask_head_direction(Actor& actor, int id) {
    actor.id_arah_kepala = id;
    actor.gantikan_arah_kepala = true;
}

// The per-frame retry of a pending request.
template <class Actor>
void retry_head_direction(Actor& actor) {
    if (actor.gantikan_arah_kepala) actor.ganti_arah_kepala(actor.id_arah_kepala);
}

}  // namespace vid
