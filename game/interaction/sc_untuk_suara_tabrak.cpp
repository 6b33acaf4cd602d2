#include "game/interaction/sc_untuk_suara_tabrak.h"

#include "engine/core/reflection.h"

namespace vid {

VID_REGISTER(sc_untuk_suara_tabrak) {
    FIELD(audio_ss_singkat);
    FIELD(suara_tabrak);
}

}  // namespace vid
