// The director's sequences of Christmas night in the house.
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

// The second press of the play button: past midnight, the parents in the living room, and
// someone standing in the bedroom doorway.
Sequence sc_script_utama::proses_fungsi_tombol_play_tengah_malem() {
    if (Text_tengah_malam) Text_tengah_malam->text.clear();
    set_active(Button_play, false);
    instant_black(*this, false);
    hide_pointer();
    co_await wait(1);
    crosshair_clear(*this);
    fade_in(*this);
    cam_on(Camera_memulai_teror_2);
    if (auto* rig = setting_Player) set_active(rig->the_davide_voda, true);
    if (auto* him = sc_Gerakan_The_Davide_Voda) him->ganti_mat_jam(1);
    if (auto* mother = sc_Gerakan_Ibu) mother->ibu_duduk_di_sofa();
    co_await wait(1);
    conversation(*this, 11);
}

}  // namespace vid
