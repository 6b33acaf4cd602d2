#include "game/minigames/sc_skenario_panti.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void sc_skenario_panti::ganti_material(int) { PENDING_OPERATION(); }

VID_REGISTER(sc_skenario_panti) {
    FIELD(anim_cc_pintu);
    FIELD(anim_cc_suster);
    FIELD(anim_cc_gerak_suster);
    FIELD(anim_cc_vedez);
    FIELD(anim_the_davide_voda);
    FIELD(camera_cutscene_1);
    FIELD(camera_cutscene_2);
    FIELD(camera_cutscene_3);
    FIELD(audio_ss_singkat);
    FIELD(suara_klipnya);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_material);
}

}  // namespace vid
