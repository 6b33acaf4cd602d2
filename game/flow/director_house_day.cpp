// The director's sequences of the house by day: the opening with its checkpoints, the first
// play button, the talk at the front door and Rizud's visit. They come with the house chapter.
#include "game/flow/pending.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

Sequence sc_script_utama::proses_awal_game() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_fungsi_tombol_play_habis_8_bulan() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_ngobrol_sama_rizud() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_ngasih_kado() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_buka_kado() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_ngefoto1() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_ngefoto2() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_mulai_joget() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_berhenti_joget() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_lempar_batu() {
    PENDING_OPERATION();
    co_return;
}
Sequence sc_script_utama::proses_rizud_lari() {
    PENDING_OPERATION();
    co_return;
}

}  // namespace vid
