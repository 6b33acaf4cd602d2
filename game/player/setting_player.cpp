#include "game/player/setting_player.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void setting_player::aktifkan_analog_touchscreen(bool) { PENDING_OPERATION(); }
void setting_player::pindahkan_player_ke_lokasi(int) { PENDING_OPERATION(); }

VID_REGISTER(setting_player) {
    FIELD(analog);
    FIELD(Button_run);
    FIELD(the_davide_voda);
    OP(aktifkan_analog_touchscreen);
    OP(pindahkan_player_ke_lokasi);
}

}  // namespace vid
