// The director's play buttons of a year later and of Rizud's house.
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/setting_player.h"

namespace vid {

// Rizud's house: the first press opens the visit, the second (after the evening caption) Rizud alone.
Sequence sc_script_utama::proses_fungsi_tombol_play_rumah_rizud() {
    if (auto* t = Text_tengah_malam) t->text.clear();
    set_active(Button_play, false);
    steps::instant_black(*this, false);
    if (auto* p = setting_Player) p->hilang_munculkan_playernya(false);
    hide_pointer();
    co_await wait(1);
    steps::crosshair_clear(*this);
    steps::fade_in(*this);
    steps::head(sc_Gerakan_Ibu, 1);
    co_await wait(1);
    if (id_tekan_tombol_play == 2) {
        steps::conversation(*this, 33);
    } else if (id_tekan_tombol_play == 1) {
        steps::conversation(*this, 31);
    } else {
        if (auto* d = sc_Isi_Dialog) d->dialog_ke = 0;
        munculkan_dialognya();
    }
}

// A year later: the caption and the black screen give way to the house by day, and the music starts.
Sequence sc_script_utama::proses_fungsi_tombol_play_rumah_vidiru_ke_2() {
    if (Text_tengah_malam) Text_tengah_malam->text.clear();
    set_active(Button_play, false);
    steps::instant_black(*this, false);
    if (setting_Player) setting_Player->hilang_munculkan_playernya(true);
    hide_pointer();
    co_await wait(1);
    steps::crosshair_clear(*this);
    steps::fade_in(*this);
    co_await wait(1);
    if (on_handheld()) {
        if (cc_hp) cc_hp->bisa_gerak(true, true);
        steps::touch(*this, true);
    }
    if (on_desktop() && personController) personController->bisa_gerak(2);
    if (audioSource_musik) audioSource_musik->play();
}

}  // namespace vid
