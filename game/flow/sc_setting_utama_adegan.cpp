#include "game/flow/sc_setting_utama_adegan.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/dialog/caption.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/flow/progress.h"
#include "game/flow/scene_names.h"

namespace vid {

void sc_setting_utama_adegan::awake() {
    // The set's music source is heard at the player's music volume, like the director's.
    with(audio_ss_musik, [](AudioSource& m) { m.music = true; });
    if (scene().name() == scene_names::game_rumah_vidiru) pemunculan_adegan();
}

void sc_setting_utama_adegan::pemunculan_adegan() {
    const bool main_set = id_pembuka == 0;
    set_active(adegan_utama, main_set);
    set_active(adegan_jahit_menjahit, !main_set);
    if (!main_set) proses_munculkan_task();
}

Sequence sc_setting_utama_adegan::proses_munculkan_task() {
    show_pointer();
    co_await wait(0.25);
    with(anim_textt_task, [](Animator& a) { a.set_integer("aksi", 1); });
    // The mouse hint on desktop, the drag hint on a phone; Portuguese keeps the table's words.
    const int id = on_desktop() ? 42 : 43;
    set_caption(Text_task, sc_Isi_Dialog_Terjemahan_Lain, id);
}

VID_REGISTER(sc_setting_utama_adegan) {
    FIELD(adegan_utama);
    FIELD(adegan_jahit_menjahit);
    FIELD(id_pembuka);
    FIELD(Text_task);
    FIELD(anim_textt_task);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(audio_ss_musik);
    FIELD(audio_ss_singkat);
    FIELD(suara_klip);
    OP(pemunculan_adegan);
    OP(proses_munculkan_task);
}

}  // namespace vid
