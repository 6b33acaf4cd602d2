/*
 * Moves the arrow heightOffset above the ball on y, then turns it, in that order so that it aims
 * from its new place.
 */
#include "game/minigames/sc_arah_penanda_bola.h"

#include "engine/core/reflection.h"

namespace vid {

void sc_arah_penanda_bola::update() {
    if (!ball || !arrow) return;
    const vec3 at = ball->transform.position();
    arrow->transform.set_position(at + vec3(0, heightOffset, 0));
    arrow->transform.look_at(at);
}

VID_REGISTER(sc_arah_penanda_bola) {
    FIELD(ball);
    FIELD(arrow);
    FIELD(heightOffset);
}

}  // namespace vid
