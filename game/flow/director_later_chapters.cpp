// The director's play buttons of a year later and of Rizud's house. They come with those chapters.
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/flow/pending.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/setting_player.h"

namespace vid {

Sequence sc_script_utama::proses_fungsi_tombol_play_rumah_rizud() {
    PENDING_OPERATION();
    co_return;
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
