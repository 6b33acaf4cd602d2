#pragma once
// Look-ups the raycaster's rules and its sequences share.
#include <cstddef>
#include <vector>

#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"

namespace vid::raycast_lookups {

// The antagonist the raycaster was given, or the director's.
inline sc_gerakan_the_davide_voda* antagonist(sc_raycast& r) {
    if (r.sc_Gerakan_The_Davide_Voda) return r.sc_Gerakan_The_Davide_Voda;
    return r.sc_Script_Utama ? r.sc_Script_Utama->sc_Gerakan_The_Davide_Voda : nullptr;
}
// The object at i in a list of the scene's, or null past its end.
inline GameObject* item(const std::vector<GameObject*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace vid::raycast_lookups
