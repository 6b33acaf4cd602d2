#include "game/actors/sc_test_script.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"

namespace vid {

void sc_test_script::update() {
    if (input().key(Key::H) && anim_cc_prayer) anim_cc_prayer->set_integer("aksi", 1);
}

// Kept for the buttons bound to it; the earthquake was never made.
void sc_test_script::StartEarthquake() {}

VID_REGISTER(sc_test_script) {
    FIELD(anim_cc_prayer);
    OP(StartEarthquake);
}

}  // namespace vid
