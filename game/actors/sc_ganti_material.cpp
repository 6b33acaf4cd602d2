/*
 * Swaps a prop's materials by id. Each operation is a table of (slot, entry) pairs handed to
 * replace, which edits a working copy of the renderer's list and assigns it back. The slots a
 * table does not name keep what earlier calls put there, so the order of calls shows in the
 * result.
 */
#include "game/actors/sc_ganti_material.h"

#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "game/actors/material_variants.h"

namespace vid {

// Room for the renderer's list and the slots the changes reach, at load: a plate or a sack that
// changes in the middle of the story allocates nothing here.
void sc_ganti_material::prepare() {
    // The default room of 8 slots covers the highest slot named in the tables below, which is 4.
    if (meshRenderer) keep_room_for_slots(meshRenderer->materials, mats);
}

void sc_ganti_material::replace(std::initializer_list<std::pair<int, int>> slots) {
    if (!meshRenderer) return;
    mats = meshRenderer->materials;
    // Each pair has its own entry, so it needs its own call. The pair {2, 6} puts mat_pengganti[6]
    // in slot 2, or leaves slot 2 alone if there are fewer than 7 entries.
    for (auto [slot, entry] : slots) put_material_variant(mats, entry, {{slot, mat_pengganti}});
    meshRenderer->materials = mats;
}

void sc_ganti_material::ganti_mat_kantong_3(int id) {
    switch (id) {
    // Id 0 sets slots 2 to 4 to entry 0; ids 1 to 3 then change one slot each.
    case 0: replace({{2, 0}, {3, 0}, {4, 0}}); break;
    case 1: replace({{4, 1}}); break;
    case 2: replace({{2, 2}}); break;
    case 3: replace({{3, 3}}); break;
    default: replace({}); break;
    }
}

void sc_ganti_material::ganti_mat_kaki_hijau() { replace({{0, 0}}); }

void sc_ganti_material::ganti_mat_piring_soto(int id) {
    switch (id) {
    case 0: replace({{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}); break;
    case 1: replace({{2, 2}}); break;
    case 2: replace({{0, 3}}); break;
    case 3: replace({{2, 6}, {3, 4}, {4, 5}}); break;
    default: replace({}); break;
    }
}

void sc_ganti_material::ganti_mat_kumpulan_tempe(int id) {
    if (id == 0)
        replace({{1, 0}});
    else
        replace({});
}

void sc_ganti_material::ganti_mat_piring_soto_di_meja() { replace({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}); }

void sc_ganti_material::ganti_mat_piring_di_wastafel() { replace({{0, 0}}); }

VID_REGISTER(sc_ganti_material) {
    FIELD(meshRenderer);
    FIELD(mat_pengganti);
    OP(ganti_mat_kantong_3);
    OP(ganti_mat_kaki_hijau);
    OP(ganti_mat_piring_soto);
    OP(ganti_mat_kumpulan_tempe);
    OP(ganti_mat_piring_soto_di_meja);
    OP(ganti_mat_piring_di_wastafel);
}

VID_REGISTER(sc_ganti_material1) {}

}  // namespace vid
