#include "game/minigames/sc_ScrollViewLimiter.h"

#include "engine/core/reflection.h"
#include "game/flow/pending.h"

namespace vid {

void sc_ScrollViewLimiter::munculkan_panel_tanya_balas_koment() { PENDING_OPERATION(); }
void sc_ScrollViewLimiter::hilangkan_text_komentar() { PENDING_OPERATION(); }

VID_REGISTER(sc_ScrollViewLimiter) {
    OP(munculkan_panel_tanya_balas_koment);
    OP(hilangkan_text_komentar);
}

}  // namespace vid
