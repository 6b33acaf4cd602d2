// The director's play buttons of a year later and of Rizud's house. They come with those chapters.
#include "game/flow/pending.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

Sequence sc_script_utama::proses_fungsi_tombol_play_rumah_rizud() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_fungsi_tombol_play_rumah_vidiru_ke_2() {
    PENDING_OPERATION();
    co_return;
}

}  // namespace vid
