/*
 * Sets head-aim weights at once, clearing the whole array first so that an earlier direction does
 * not linger.
 */
#include "game/actors/head_direction.h"

namespace vid {

bool aim_head(const std::vector<HeadAim*>& head_aim, int id, int directions) {
    for (HeadAim* aim : head_aim)
        if (aim) aim->weight = 0;
    if (id < 0 || id > directions) return false;
    if (id == 0) return true;
    // Ids count from 1 and elements from 0: id 3 uses element 2.
    const std::size_t element = std::size_t(id - 1);
    if (element >= head_aim.size() || !head_aim[element]) return false;
    head_aim[element]->weight = 1;
    return true;
}

}  // namespace vid
