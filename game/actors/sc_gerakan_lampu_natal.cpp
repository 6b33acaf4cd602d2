#include "game/actors/sc_gerakan_lampu_natal.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "engine/time/random.h"
#include "game/actors/material_variants.h"

namespace vid {

void sc_gerakan_lampu_natal::update() {
    if (mulai) proses_kedip();
}

// One blink at a time: the flag is down while it waits.
Sequence sc_gerakan_lampu_natal::proses_kedip() {
    mulai = false;
    const int count = int(mat_lampu.size());
    rnd_1 = rng().range(0, count);
    rnd_2 = rng().range(0, count);
    rnd_3 = rng().range(0, count);
    // Three calls, not one, because each slot has its own drawn index and a call applies one index
    // to every slot it lists.
    set_material_variant(meshRenderer, rnd_1, {{1, mat_lampu}});
    set_material_variant(meshRenderer, rnd_2, {{2, mat_lampu}});
    set_material_variant(meshRenderer, rnd_3, {{3, mat_lampu}});
    co_await wait(0.5);
    // The flag goes up whatever its value was during the wait, and this is what lets the next
    // update start another blink.
    mulai = true;
}

VID_REGISTER(sc_gerakan_lampu_natal) {
    FIELD(meshRenderer);
    FIELD(mat_lampu);
    FIELD(mulai);
    FIELD(rnd_1);
    FIELD(rnd_2);
    FIELD(rnd_3);
    OP(proses_kedip);
}

}  // namespace vid
