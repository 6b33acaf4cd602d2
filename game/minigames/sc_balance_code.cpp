#include "game/minigames/sc_balance_code.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(sc_balance_code) {
    FIELD(timeRemaining);
    FIELD(tingkat_kesulitan);
    FIELD(button_play_balance);
}

}  // namespace vid
