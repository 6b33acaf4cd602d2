// The director's sequences of Christmas night in the house. They come with the night chapter.
#include "game/flow/pending.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

Sequence sc_script_utama::proses_fungsi_tombol_play_tengah_malem() {
    PENDING_OPERATION();
    co_return;
}

}  // namespace vid
