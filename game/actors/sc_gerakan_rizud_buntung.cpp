/*
 * Poses, places and changes the materials of the character, and runs his short timed scenes. Its
 * operations are called from outside, among others by the grinder strikes, which use
 * ganti_animasi, ganti_material and ganti_mat_kakus; update only watches the restart key and
 * retries a pending head direction. Body materials are edited in the copy mats and written back as
 * a whole list. prepare must come first, since it keeps room for those slots and for the later
 * change of parent.
 */
#include "game/actors/sc_gerakan_rizud_buntung.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/actors/placement.h"
#include "game/actors/sc_move_ke_target.h"
#include "game/interaction/sc_force_kursi_roda.h"
#include "game/player/sc_camera_bergetar.h"

namespace vid {

// Room at load for the boy's changing slots and for his move under the detector cube.
void sc_gerakan_rizud_buntung::prepare() {
    if (mesh_render_anak) keep_room_for_slots(mesh_render_anak->materials, mats);
    if (cube_pendeteksi2x) cube_pendeteksi2x->keep_room_for_children(1);
}

void sc_gerakan_rizud_buntung::start() {
    set_active(kotak_kado_natal_di_tangan_rizud_buntung, false);
    ganti_arah_kepala(0);
    ganti_animasi(1, 1);
}

void sc_gerakan_rizud_buntung::update() {
    // Holding T starts the scene over, on anything with a keyboard.
    if (Engine::exists() && input().key(Key::T)) scenes().load(scene().name());
    retry_head_direction(*this);
}

void sc_gerakan_rizud_buntung::ganti_animasi(int aksi, int aksi2) {
    if (!anim_cc_rizud_buntung) return;
    anim_cc_rizud_buntung->set_integer("aksi", aksi);
    anim_cc_rizud_buntung->set_integer("aksi2", aksi2);
}

// Every call also stores the id and marks it pending, so an unknown id is retried every frame.
void sc_gerakan_rizud_buntung::ganti_arah_kepala(int id) {
    ask_head_direction(*this, id);
    turn_head(*this, id, 3);
}

// Ids 0 to 2 move only rizud_buntung, while 3 also moves the object that carries this component.
// Other ids do nothing.
void sc_gerakan_rizud_buntung::pindahkan_lokasinya(int id) {
    switch (id) {
    case 0: place_at(rizud_buntung, arah_panah_rizud_depan_kamar_mandi); break;
    case 1: place_at(rizud_buntung, arah_panah_rizud_depan_kamar_mandi_2); break;
    case 2: place_at(rizud_buntung, arah_panah_rizud_wastafel); break;
    case 3:
        // The parent changes before the placements, so the placements have the last word on
        // position. prepare kept room for this one child.
        if (cube_pendeteksi2x) game_object().set_parent(cube_pendeteksi2x);
        place_at(rizud_buntung, arah_panah_kursi_roda_rizud_jatuh);
        place_at(&game_object(), arah_panah_player_duduk_dekat_kakus);
        break;
    default: break;
    }
}

// Each row takes its own entry of each array; the grinder's stages go 1, 2, 3.
void sc_gerakan_rizud_buntung::ganti_material(int v) {
    if (!mesh_render_anak) return;
    // Starting from the current list keeps slots above 4 as they are, and an unknown v writes the
    // same list back.
    mats = mesh_render_anak->materials;
    // The helper applies one entry to all the slots it is given, so slots that need different
    // entries are written one by one.
    auto put = [this](int slot, const std::vector<Material*>& from, int entry) {
        put_material_variant(mats, entry, {{slot, from}});
    };
    switch (v) {
    case 0:
        put(0, material_rizud_buntung, 0);
        put(1, material_tangan_kanan, 0);
        put(2, material_tangan_kiri, 0);
        put(3, material_daging, 0);
        put(4, material_daging, 0);
        break;
    case 1:
        put(0, material_rizud_buntung, 1);
        put(1, material_tangan_kanan, 1);
        put(2, material_tangan_kiri, 1);
        put(3, material_daging, 0);
        put(4, material_daging, 0);
        break;
    // Against stage 1 only slots 2 and 3 change: slot 2 leaves material_tangan_kiri for entry 0 of
    // material_daging, and slot 3 goes from entry 0 to entry 1.
    case 2:
        put(0, material_rizud_buntung, 1);
        put(1, material_tangan_kanan, 1);
        put(2, material_daging, 0);
        put(3, material_daging, 1);
        put(4, material_daging, 0);
        break;
    // Against stage 2 only slots 0 and 1 change, each from entry 1 to entry 2.
    case 3:
        put(0, material_rizud_buntung, 2);
        put(1, material_tangan_kanan, 2);
        put(2, material_daging, 0);
        put(3, material_daging, 1);
        put(4, material_daging, 0);
        break;
    default: break;
    }
    mesh_render_anak->materials = mats;
}

void sc_gerakan_rizud_buntung::ganti_mat_kakus(int v) {
    set_material_variant(meshRenderer, v, {{0, mat_kakus_berdarah}});
}

Sequence sc_gerakan_rizud_buntung::proses_lempar_kado() {
    ganti_arah_kepala(0);
    // The waits add up: the camera shakes at 0.25 seconds, the pose changes and the gift is
    // released at 0.5, and the push follows at 0.65. A missing camera, gift or pusher drops its
    // own step without changing the timing of the others.
    co_await wait(0.25);
    if (Camera_ngeliatin_ibu_dan_anak_4)
        with(Camera_ngeliatin_ibu_dan_anak_4->get_component<sc_camera_bergetar>(),
             [](sc_camera_bergetar& shake) { shake.shakeDuration = 0.5f; });
    co_await wait(0.25);
    ganti_animasi(2, 0);
    if (kotak_kado_natal_di_tangan_rizud_buntung)
        with(kotak_kado_natal_di_tangan_rizud_buntung->get_component<Rigidbody>(),
             [](Rigidbody& gift) { gift.is_kinematic = false; });  // it falls free
    co_await wait(0.15);
    with(sc_Force_Kursi_Roda, [](sc_force_kursi_roda& push) { push.PushObjectInDirection(); });
}

void sc_gerakan_rizud_buntung::masuk_ke_kamar_mandi() {
    // The walk is not carried out here: the mover's flag and the pose change together, and nothing
    // waits for him to arrive.
    if (sc_Move_Ke_Target) sc_Move_Ke_Target->isMoving = true;
    ganti_animasi(3, 0);
}

// Shows the stages at 0, 1 and 2 seconds. The strikes in sc_gerakan_the_davide_voda do not use
// this sequence; they set stage 1 and stage 3 directly at their own moments.
Sequence sc_gerakan_rizud_buntung::proses_ganti_material_saat_digerinda() {
    ganti_material(1);
    co_await wait(1);
    ganti_material(2);
    co_await wait(1);
    ganti_material(3);
}

VID_REGISTER(sc_gerakan_rizud_buntung) {
    FIELD(anim_cc_rizud_buntung);
    FIELD(anim_pintu_kamar_mandi_rumah_rizud);
    FIELD(rizud_buntung);
    FIELD(arah_panah_rizud_depan_kamar_mandi);
    FIELD(arah_panah_rizud_depan_kamar_mandi_2);
    FIELD(arah_panah_rizud_wastafel);
    FIELD(arah_panah_kursi_roda_rizud_jatuh);
    FIELD(arah_panah_player_duduk_dekat_kakus);
    FIELD(cube_pendeteksi2x);
    FIELD(kotak_kado_natal_di_tangan_rizud_buntung);
    FIELD(kotak_kado_natal_vidiru);
    FIELD(Camera_ngeliatin_ibu_dan_anak_4);
    FIELD(sc_Force_Kursi_Roda);
    FIELD(sc_Move_Ke_Target);
    FIELD(head_aim);
    FIELD(mesh_render_anak);
    FIELD(material_rizud_buntung);
    FIELD(material_tangan_kanan);
    FIELD(material_tangan_kiri);
    FIELD(material_daging);
    FIELD(meshRenderer);
    FIELD(mat_kakus_berdarah);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_animasi);
    OP(ganti_arah_kepala);
    OP(pindahkan_lokasinya);
    OP(ganti_material);
    OP(ganti_mat_kakus);
    OP(proses_lempar_kado);
    OP(masuk_ke_kamar_mandi);
    OP(proses_ganti_material_saat_digerinda);
}

}  // namespace vid
