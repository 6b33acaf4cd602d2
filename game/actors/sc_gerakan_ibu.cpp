/*
 * Moves one character through her scripted moments: walking, turning to look, sitting and passing
 * through doors. ganti_animasi stores the id and picks what she looks at, proses_ganti_animasi
 * plays the timed part, and walk_to leaves a destination for update. Each frame update steers the
 * agent until arrive stops her and chooses what follows from id_gerak_ibu, so that id must be
 * right before a walk ends. The placement methods put her at a point at once, without a walk.
 */
#include "game/actors/sc_gerakan_ibu.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "engine/scene/scene.h"
#include "game/actors/body_turn.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/actors/placement.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"

namespace vid {
using steps::aksi;

void sc_gerakan_ibu::start() {
    const std::string& name = scene().name();
    // The scene's name picks her opening pose; in a scene not named here she keeps the state she
    // was loaded with.
    if (name == scene_names::game_rumah_vidiru) {
        agent = get_component<NavMeshAgent>();
        set_active(obat2xan, false);
        aksi(anim_cc_ibu, 0);
        ganti_arah_kepala(0);
        aksi(anim_cc_ibu, 1);
    } else if (name == scene_names::rumah_rizud) {
        aksi(anim_cc_ibu, 8);
        ganti_arah_kepala(0);
    } else if (name == scene_names::game_rumah_vidiru_ke_2) {
        if (!head_aim.empty() && head_aim[0]) head_aim[0]->weight = 0;
    }
}

void sc_gerakan_ibu::update() {
    const float dt = delta_time();
    if (gerak && agent && agent->is_active_and_enabled()) {
        // Sent again every frame, so she follows a target that moves.
        if (target) agent->set_destination(target->transform.position());
        if (agent->remaining_distance() > 0) {
            // Remembers that a distance was seen. Without it, a walk whose distance still reads 0
            // at the start would count as an arrival.
            mulai_bergerak = true;
            // She faces the way she walks, unless she is looking at someone.
            if (!nengok) turn_body_toward(transform(), agent->steering_target() - transform().position(), dt);
        }
        if (agent->remaining_distance() <= agent->stopping_distance && mulai_bergerak) arrive();
    }
    // While nengok is set this is the one turn applied, since the walking turn above is skipped.
    // The factor is a share of the remaining angle, so she slows as she comes round.
    if (nengok && target_lihat)
        turn_body_toward(transform(), target_lihat->transform.position() - transform().position(), dt * speed_nengok);
    retry_head_direction(*this);
}

// Ends the walk before acting on the id, because case 5 begins a sequence that starts new walks
// and needs these flags clear.
void sc_gerakan_ibu::arrive() {
    agent->stop();
    agent->angular_speed = 0;
    gerak = false;
    mulai_bergerak = false;
    aksi(anim_cc_ibu, 0);
    switch (id_gerak_ibu) {
    case 3:
        with(sc_Script_Utama, [](sc_script_utama& u) { u.ganti_id_dialog(2, 0); });
        game_object().tag = "dialog";  // she can be talked to
        // Turns her back to target_lihat, which the sequence for id 3 set just before the walk.
        nengok = true;
        break;
    case 5:
        nengok = false;
        proses_buka_pintu_depan();
        break;
    case 6: nengok = false; break;
    default: break;
    }
}

// Sets the goal and the flag; update passes the goal to the agent. It does not resume an agent
// that arrive has stopped, so the door sequences call resume first.
void sc_gerakan_ibu::walk_to(GameObject* destination) {
    target = destination;
    gerak = true;
    aksi(anim_cc_ibu, 2);
}

// The look is set here at once, so update begins turning her while the sequence is still in its
// first wait.
void sc_gerakan_ibu::ganti_animasi(int id) {
    id_gerak_ibu = id;
    switch (id) {
    case 1:
    case 3:
        target_lihat = target_menghadap_1;
        aksi(anim_cc_ibu, 0);
        nengok = true;
        break;
    case 2:
        target_lihat = target_menghadap_2;
        nengok = true;
        break;
    // Nothing to look at, but the case must be listed: the default returns before the sequence
    // starts.
    case 4: break;
    case 5: target_lihat = lokasi_ibu_ke_pintu_luar; break;
    default: return;  // any other id is only remembered
    }
    proses_ganti_animasi(id);
}

// Each wait suspends this sequence while update keeps running, so a flag set before a wait takes
// effect during it. In case 1 she turns for 1 s in all, 0.5 s before the head moves and 0.5 s
// after.
Sequence sc_gerakan_ibu::proses_ganti_animasi(int id) {
    switch (id) {
    case 1:
        co_await wait(0.5);
        ganti_arah_kepala(1);
        co_await wait(0.5);
        nengok = false;
        break;
    case 2:
        ganti_arah_kepala(0);
        co_await wait(1);
        aksi(anim_cc_ibu, 1);
        break;
    case 3:
        co_await wait(0.5);
        ganti_arah_kepala(1);
        co_await wait(0.5);
        target_lihat = target_menghadap_1;
        // Cleared before the walk, or she would keep facing target_lihat instead of the way she
        // goes.
        nengok = false;
        walk_to(lokasi_target_ibu_1);
        break;
    case 4:
        co_await wait(2);
        aksi(anim_cc_ibu, 3);
        co_await wait(0.25);
        // Shown 0.25 s into animation 3, and the animation returns to 0 after another 0.25 s.
        set_active(obat2xan, true);
        if (obat2xan) obat2xan->tag = "benda";  // the player can pick them up
        co_await wait(0.25);
        aksi(anim_cc_ibu, 0);
        break;
    case 5:
        ganti_arah_kepala(0);
        target = lokasi_ibu_ke_pintu_luar;
        // update sends a destination only while gerak is set, which happens in walk_to half a
        // second later, so the agent is given it directly here.
        if (agent && target) agent->set_destination(target->transform.position());
        if (agent) agent->resume();
        co_await wait(0.5);
        walk_to(lokasi_ibu_ke_pintu_luar);
        break;
    case 6:
        // ganti_animasi returns early for 6, so this case is reached by calling the sequence
        // itself. It stores the id here, or arrive would act on an older one.
        id_gerak_ibu = 6;
        target = lokasi_ibu_masuk_kamar;
        target_lihat = target_melihat_vidiru;
        aksi(anim_cc_ibu, 0);
        place_at(&game_object(), lokasi_ibu_mau_ke_kamar_lagi);
        co_await wait(0.5);
        if (agent) {
            // ibu_duduk_di_sofa leaves the agent disabled, and update does not walk her with a
            // disabled agent.
            agent->set_enabled(true);
            agent->update_rotation = true;
        }
        walk_to(lokasi_ibu_masuk_kamar);
        break;
    default: break;
    }
}

// Runs by the clock, not by arrivals: the first walk starts after 1.5 s and the second 5 s later,
// wherever she has got to.
Sequence sc_gerakan_ibu::proses_buka_pintu_depan() {
    aksi(anim_cc_pintu_depan_rumah, 1);
    co_await wait(1.5);
    target_lihat = lokasi_ibu_ke_keluar_1;
    if (agent) agent->resume();
    walk_to(lokasi_ibu_ke_keluar_1);
    co_await wait(3);
    aksi(anim_cc_pintu_depan_rumah, 2);
    co_await wait(2);
    target_lihat = lokasi_ibu_ke_keluar_2;
    if (agent) agent->resume();
    walk_to(lokasi_ibu_ke_keluar_2);
    aksi(anim_cc_pintu_depan_rumah, 0);
    // An arrival from here on takes case 6, which just ends the look, instead of case 5, which
    // starts this door sequence.
    id_gerak_ibu = 6;
    co_await wait(2);
    nengok = false;
}

// Stores no id of its own, so the arrival at the bed acts on the id_gerak_ibu set last.
Sequence sc_gerakan_ibu::proses_ibu_masuk_kamar() {
    aksi(anim_pintu_kamar, 1);
    co_await wait(1.5);
    if (agent) agent->resume();
    ganti_arah_kepala(1);
    walk_to(lokasi_ibu_depan_kasur);
    game_object().tag = "dialog";
}

// Clears a pending request on success but does not raise one, so a failed direct call is not
// retried on its own.
void sc_gerakan_ibu::ganti_arah_kepala(int id) { turn_head(*this, id, 4); }

void sc_gerakan_ibu::ganti_material(int v) { set_material_variant(mesh_render_ibu, v, {{0, material_ibu}}); }

void sc_gerakan_ibu::ibu_depan_kamar() {
    // Off while she is moved, so the agent does not pull her back, then on again because she may
    // walk from here.
    if (agent) agent->set_enabled(false);
    aksi(anim_cc_ibu, 0);
    place_at(&game_object(), lokasi_depan_kamar);
    if (agent) agent->set_enabled(true);
}

void sc_gerakan_ibu::ibu_depan_kamar2() {
    aksi(anim_cc_ibu, 1);
    // Weights the first element directly and leaves the others as they are, where
    // ganti_arah_kepala(1) would zero them.
    if (!head_aim.empty() && head_aim[0]) head_aim[0]->weight = 1;
    place_at(&game_object(), lokasi_depan_kamar);
}

void sc_gerakan_ibu::ibu_duduk_di_sofa() {
    if (agent) agent->set_enabled(false);  // so it does not pull her off the sofa
    aksi(anim_cc_ibu, 5);
    place_at(&game_object(), lokasi_ibu_duduk_sofa);
    ganti_arah_kepala(0);
}

void sc_gerakan_ibu::ibu_duduk() {
    aksi(anim_cc_ibu, 4);
    place_at(&game_object(), lokasi_ibu_duduk);
    ganti_arah_kepala(2);
}

void sc_gerakan_ibu::tutup_pintu_kamar() { aksi(anim_pintu_kamar, 0); }

VID_REGISTER(sc_gerakan_ibu) {
    FIELD(anim_cc_ibu);
    FIELD(anim_cc_pintu_depan_rumah);
    FIELD(anim_pintu_kamar);
    FIELD(lokasi_target_ibu_1);
    FIELD(lokasi_ibu_ke_pintu_luar);
    FIELD(lokasi_ibu_ke_keluar_1);
    FIELD(lokasi_ibu_ke_keluar_2);
    FIELD(lokasi_ibu_depan_kasur);
    FIELD(lokasi_ibu_masuk_kamar);
    FIELD(lokasi_depan_kamar);
    FIELD(lokasi_ibu_duduk);
    FIELD(lokasi_ibu_duduk_sofa);
    FIELD(lokasi_ibu_mau_ke_kamar_lagi);
    FIELD(target_menghadap_1);
    FIELD(target_menghadap_2);
    FIELD(target_melihat_vidiru);
    FIELD(obat2xan);
    FIELD(head_aim);
    FIELD(sc_Script_Utama);
    FIELD(mesh_render_ibu);
    FIELD(material_ibu);
    FIELD(agent);
    FIELD(target);
    FIELD(target_lihat);
    FIELD(gerak);
    FIELD(mulai_bergerak);
    FIELD(nengok);
    FIELD(speed_nengok);
    FIELD(id_gerak_ibu);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    OP(ganti_animasi);
    OP(proses_ganti_animasi);
    OP(ganti_arah_kepala);
    OP(ganti_material);
    OP(ibu_depan_kamar);
    OP(ibu_depan_kamar2);
    OP(ibu_duduk_di_sofa);
    OP(ibu_duduk);
    OP(proses_ibu_masuk_kamar);
    OP(proses_buka_pintu_depan);
    OP(tutup_pintu_kamar);
}

}  // namespace vid
