/*
 * Drives the seated body's animator and swaps materials on its mesh and on the blood pools.
 * `start()` sets the opening look by scene, and `update()` turns the held keys into the pushing
 * animation and keeps retrying the head direction. The material methods are called from outside
 * with a step number and keep no record of it, so the look is whatever the last calls left in the
 * slots.
 */
#include "game/player/sc_gerakan_player.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/scene/scene.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/flow/scene_names.h"

namespace vid {
namespace {

void set_aksi(Animator* animator, const char* parameter, int value) {
    if (animator) animator->set_integer(parameter, value);
}

// The member of a wound series whose name ends in level_N, N from 1 to 5.
Material* level(Material* const (&series)[5], int n) { return series[std::clamp(n, 1, 5) - 1]; }

}  // namespace

void sc_gerakan_player::start() {
    // The letters stand for keys held right now, so the scene begins with none.
    status_pencetan.clear();
    id_perangkat = on_handheld() ? 0 : 1;
    const std::string& name = scene().name();
    if (name == scene_names::game_rumah_vidiru) {
        // All five slots are given, which hides both stumps whatever materials the mesh came with.
        set_materials(
            mesh_render_anak,
            {{0, mat_baju_putih}, {1, mat_baju_putih}, {2, mat_baju_putih}, {3, mat_transparan}, {4, mat_transparan}});
        set_active(kaki_kanan_dah_putus, false);
        set_active(kaki_kiri_dah_putus, false);
        set_active(efek_darah_kaki_kanan, false);
        ask_head_direction(*this, 0);
    } else if (name == scene_names::rumah_rizud) {
        set_aksi(anim_cc_player_duduk, "aksi", 0);
        set_aksi(anim_cc_player_duduk, "aksi2", 6);
        ask_head_direction(*this, 1);
    }
}

void sc_gerakan_player::update() {
    // Keys are read only on the desktop and only while seated; otherwise neither the letters nor
    // the animation are touched from here.
    if (!on_handheld() && lg_di_kursi_roda) {
        const Input& in = input();
        // One letter per press, and a release takes every letter of its key: with both keys held,
        // letting one go keeps the other's letter, so the arms keep pushing.
        if (in.key_down(Key::W)) status_pencetan += 'W';
        if (in.key_down(Key::S)) status_pencetan += 'S';
        if (in.key_up(Key::W)) std::erase(status_pencetan, 'W');
        if (in.key_up(Key::S)) std::erase(status_pencetan, 'S');
        rubah_animasi_player();
    }
    // Outside the test above, so the head is handled on handheld devices and out of the wheelchair
    // too.
    retry_head_direction(*this);
}

void sc_gerakan_player::rubah_animasi_player() {
    // Either letter counts, so forward and backward share one animation. W then S gives "WS";
    // letting W go leaves "S" and `aksi` stays 2; letting S go empties the string and `aksi` falls
    // back to 1.
    const bool pushing = status_pencetan.find_first_of("WS") != std::string::npos;
    set_aksi(anim_cc_player_duduk, "aksi", pushing ? 2 : 1);
    set_aksi(anim_cc_player_duduk, "aksi2", 1);
}

void sc_gerakan_player::ganti_arah_kepala(int id) { turn_head(*this, id, 3); }

// Each case names just the slots it is about. Case 1 passes slot 0 alone and says nothing about
// legs or stumps, while 0, 5 and 9 name all five and so do not depend on what was shown before.
void sc_gerakan_player::ganti_material(int v) {
    MultiPartRenderer* r = mesh_render_anak;
    switch (v) {
    case 0:
        set_materials(r, {{0, mat_anak_normal},
                          {1, mat_anak_normal},
                          {2, mat_anak_normal},
                          {3, mat_transparan},
                          {4, mat_transparan}});
        break;
    case 1: set_materials(r, {{0, mat_anak_kepala_benjol}}); break;
    case 2: set_materials(r, {{0, mat_anak_diperban}}); break;
    case 3: set_materials(r, {{0, mat_anak_diperban_merem}}); break;
    case 4: set_materials(r, {{0, mat_anak_lepas_celana}, {1, mat_kulit}, {2, mat_kulit}}); break;
    // The same as step 1 of `ganti_material_luka_kanan()` except that the left leg gets plain
    // `mat_kulit` and the blood pool is not started.
    case 5:
        set_materials(r, {{0, Material_kulit_kaki_vidiru_luka_level_1_kanan},
                          {1, mat_anak_luka_level_1_kanan},
                          {2, mat_kulit},
                          {3, mat_transparan},
                          {4, mat_transparan}});
        break;
    // A leg and its stump change together: slot 1 is hidden as slot 3 appears, and case 7 does the
    // same with slots 2 and 4. Changing one without the other would leave a gap or show both.
    case 6: set_materials(r, {{1, mat_transparan}, {3, mat_daging_kaki_putus}}); break;
    case 7: set_materials(r, {{2, mat_transparan}, {4, mat_daging_kaki_putus}}); break;
    case 8: set_materials(r, {{0, mat_anak_meringis}, {1, mat_kulit}, {2, mat_kulit}}); break;
    // Both legs are visible with the same material and both stumps are hidden, so this also undoes
    // cases 6 and 7.
    case 9:
        set_materials(r, {{0, mat_body_anak_dijahit},
                          {1, Material_kaki_vidiru_dijahit},
                          {2, Material_kaki_vidiru_dijahit},
                          {3, mat_transparan},
                          {4, mat_transparan}});
        break;
    case 10: set_materials(r, {{0, mat_anak_menangis}}); break;
    default: break;
    }
}

// Steps 1 to 5 deepen the wound, 7 changes only the pool and 8 takes the leg off; 6 and other
// numbers do nothing. Step 3, for example, puts the level 3 skin in slot 0 and the level 3 body in
// slots 1 and 2.
void sc_gerakan_player::ganti_material_luka_kanan(int step) {
    Material* const skin[5] = {Material_kulit_kaki_vidiru_luka_level_1_kanan,
                               Material_kulit_kaki_vidiru_luka_level_2_kanan,
                               Material_kulit_kaki_vidiru_luka_level_3_kanan,
                               Material_kulit_kaki_vidiru_luka_level_4_kanan,
                               Material_kulit_kaki_vidiru_luka_level_5_kanan};
    Material* const body[5] = {mat_anak_luka_level_1_kanan, mat_anak_luka_level_2_kanan, mat_anak_luka_level_3_kanan,
                               mat_anak_luka_level_4_kanan, mat_anak_luka_level_5_kanan};
    MultiPartRenderer* r = mesh_render_anak;
    if (step >= 1 && step <= 5) {
        set_materials(r, {{0, level(skin, step)},
                          {1, level(body, step)},
                          {2, level(body, step)},
                          {3, mat_transparan},
                          {4, mat_transparan}});
        // Only the first step starts the pool, so later steps do not set its animation again.
        if (step == 1) set_aksi(anim_genangan_darah_kaki_kanan, "aksi", 1);
    } else if (step == 7) {
        // Entry 2 exists only from three entries on; with a shorter list the pool keeps its
        // material.
        if (material_genangan_darah.size() > 2)
            set_materials(mesh_genangan_darah_kaki_kanan, {{0, material_genangan_darah[2]}});
    } else if (step == 8) {
        // Slots 0 and 2 stay at level 5, the last wound level, while the right leg gives way to
        // its stump.
        set_materials(r, {{0, level(skin, 5)},
                          {1, mat_transparan},
                          {2, level(body, 5)},
                          {3, mat_daging_kaki_putus},
                          {4, mat_transparan}});
    }
}

// The two series change places compared with the right side: here slot 0 takes `body` and the
// wounded leg takes `skin`, whereas there slot 0 takes `skin`. Step 4 puts
// `mat_anak_luka_level_4_kiri` in slot 0 and `Material_kulit_kaki_vidiru_luka_level_4_kiri` in
// slot 2. Copying a row from one method to the other would mix them up.
void sc_gerakan_player::ganti_material_luka_kiri(int step) {
    Material* const skin[5] = {Material_kulit_kaki_vidiru_luka_level_1_kiri,
                               Material_kulit_kaki_vidiru_luka_level_2_kiri,
                               Material_kulit_kaki_vidiru_luka_level_3_kiri,
                               Material_kulit_kaki_vidiru_luka_level_4_kiri,
                               Material_kulit_kaki_vidiru_luka_level_5_kiri};
    Material* const body[5] = {mat_anak_luka_level_1_kiri, mat_anak_luka_level_2_kiri, mat_anak_luka_level_3_kiri,
                               mat_anak_luka_level_4_kiri, mat_anak_luka_level_5_kiri};
    MultiPartRenderer* r = mesh_render_anak;
    // The right leg is already gone by now: its slot stays hidden and its stump shows.
    if (step >= 1 && step <= 5) {
        set_materials(r, {{0, level(body, step)},
                          {1, mat_transparan},
                          {2, level(skin, step)},
                          {3, mat_daging_kaki_putus},
                          {4, mat_transparan}});
        if (step == 1) set_aksi(anim_genangan_darah_kaki_kiri, "aksi", 1);
    } else if (step == 7) {
        // The left pool uses entry 3, so the list needs at least four entries, one more than for
        // the right.
        if (material_genangan_darah.size() > 3)
            set_materials(mesh_genangan_darah_kaki_kiri, {{0, material_genangan_darah[3]}});
    } else if (step == 8 || step == 1000) {
        // Steps 8 and 1000 have the same result: both legs hidden, both stumps showing and slot 0
        // at level 5. All five slots are given, so either can be called without the earlier steps.
        set_materials(r, {{0, level(body, 5)},
                          {1, mat_transparan},
                          {2, mat_transparan},
                          {3, mat_daging_kaki_putus},
                          {4, mat_daging_kaki_putus}});
    }
}

// Fields and callable methods are listed by name, so renaming or removing a member means changing
// its entry here as well.
VID_REGISTER(sc_gerakan_player) {
    FIELD(anim_cc_player_duduk);
    FIELD(mesh_render_anak);
    FIELD(anim_genangan_darah_kaki_kanan);
    FIELD(anim_genangan_darah_kaki_kiri);
    FIELD(mesh_genangan_darah_kaki_kanan);
    FIELD(mesh_genangan_darah_kaki_kiri);
    FIELD(kaki_kanan_dah_putus);
    FIELD(kaki_kiri_dah_putus);
    FIELD(efek_darah_kaki_kanan);
    FIELD(efek_darah_kaki_kiri);
    FIELD(head_aim);
    FIELD(mat_anak_normal);
    FIELD(mat_anak_kepala_benjol);
    FIELD(mat_anak_diperban);
    FIELD(mat_anak_diperban_merem);
    FIELD(mat_anak_lepas_celana);
    FIELD(mat_kulit);
    FIELD(mat_transparan);
    FIELD(mat_daging_kaki_putus);
    FIELD(mat_anak_meringis);
    FIELD(mat_anak_menangis);
    FIELD(mat_body_anak_dijahit);
    FIELD(Material_kaki_vidiru_dijahit);
    FIELD(mat_baju_putih);
    FIELD(Material_kulit_kaki_vidiru_luka_level_1_kanan);
    FIELD(Material_kulit_kaki_vidiru_luka_level_2_kanan);
    FIELD(Material_kulit_kaki_vidiru_luka_level_3_kanan);
    FIELD(Material_kulit_kaki_vidiru_luka_level_4_kanan);
    FIELD(Material_kulit_kaki_vidiru_luka_level_5_kanan);
    FIELD(mat_anak_luka_level_1_kanan);
    FIELD(mat_anak_luka_level_2_kanan);
    FIELD(mat_anak_luka_level_3_kanan);
    FIELD(mat_anak_luka_level_4_kanan);
    FIELD(mat_anak_luka_level_5_kanan);
    FIELD(Material_kulit_kaki_vidiru_luka_level_1_kiri);
    FIELD(Material_kulit_kaki_vidiru_luka_level_2_kiri);
    FIELD(Material_kulit_kaki_vidiru_luka_level_3_kiri);
    FIELD(Material_kulit_kaki_vidiru_luka_level_4_kiri);
    FIELD(Material_kulit_kaki_vidiru_luka_level_5_kiri);
    FIELD(mat_anak_luka_level_1_kiri);
    FIELD(mat_anak_luka_level_2_kiri);
    FIELD(mat_anak_luka_level_3_kiri);
    FIELD(mat_anak_luka_level_4_kiri);
    FIELD(mat_anak_luka_level_5_kiri);
    FIELD(material_genangan_darah);
    FIELD(id_perangkat);
    FIELD(lg_di_kursi_roda);
    FIELD(status_pencetan);
    FIELD(gantikan_arah_kepala);
    FIELD(id_arah_kepala);
    OP(ganti_material);
    OP(ganti_material_luka_kanan);
    OP(ganti_material_luka_kiri);
    OP(ganti_arah_kepala);
    OP(rubah_animasi_player);
}

}  // namespace vid
