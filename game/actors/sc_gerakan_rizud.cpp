/*
 * Walks the character to a target through the navigation agent and acts on his arrival according
 * to the scene. start fetches the agent and picks the target but does not raise gerak; update
 * steers while gerak is up and calls arrive when the walk is done. arrive lowers gerak again and
 * asks the director for the next scenario. The two bullying methods only place and pose him and do
 * not use the agent.
 */
#include "game/actors/sc_gerakan_rizud.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/actors/head_direction.h"
#include "game/actors/placement.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"

namespace vid {
using steps::aksi;

void sc_gerakan_rizud::start() {
    agent = get_component<NavMeshAgent>();
    aksi(anim_cc_rizud, 0);
    const std::string& name = scene().name();
    if (name == scene_names::game_rumah_vidiru) {
        set_active(kotak_sepatu_bertutup_di_rizud, true);
        set_active(kotak_ada_sepatu_di_vidiru, false);
        set_active(kotak_sepatu_bertutup_di_vidiru, false);
        set_active(iphone_rizud, false);
        set_active(batu_di_tangan_rizud, false);
        target = target_1;
        ganti_arah_kepala(1);
    } else if (name == scene_names::dibully_di_awal) {
        ganti_arah_kepala(1);
        set_active(kotak_ada_sepatu_di_vidiru, false);
        aksi(anim_cc_rizud, 6);
        target = on_handheld() ? target_1 : target_2;
    }
}

void sc_gerakan_rizud::update() {
    if (gerak && agent && agent->is_active_and_enabled()) {
        // Set again every frame, so he keeps following a target that moves.
        if (target) agent->set_destination(target->transform.position());
        if (tambah_kec) penambahan_speed();
        // A distance of 0 already passes the arrival test below, so a walk must first have shown a
        // positive one; otherwise he could arrive before setting off.
        if (agent->remaining_distance() > 0) mulai_bergerak = true;
        if (agent->remaining_distance() <= agent->stopping_distance && mulai_bergerak) arrive();
    }
    retry_head_direction(*this);
}

void sc_gerakan_rizud::arrive() {
    agent->stop();
    agent->angular_speed = 0;
    gerak = false;
    mulai_bergerak = false;
    const std::string& name = scene().name();
    sc_script_utama* u = sc_Script_Utama;
    // The demo edition ends before he reaches the house.
    if (u && !u->menuju7 && name == scene_names::game_rumah_vidiru && store().get_string("demo") == "no") {
        // Raised before the request, so a later arrival does not ask for scenario 7 again.
        u->menuju7 = true;
        u->proses_munculkan_skenarionya(7);
    }
    if (name == scene_names::dibully_di_awal && !yy) {
        yy = true;
        if (cc_gonya) cc_gonya->set_enabled(false);
        // With the agent off, update skips its walking part from now on, and the placement below
        // decides where he stands.
        agent->set_enabled(false);
        place_at(&game_object(), iphone_rizud);
        ganti_arah_kepala(0);
        // Asked for like any other scenario, so a handheld's stick goes away for the beating.
        with(u, [](sc_script_utama& d) { d.munculkan_skenario(2); });
    }
}

// Only one runs at a time: it clears the flag before it waits.
Sequence sc_gerakan_rizud::penambahan_speed() {
    tambah_kec = false;
    // The first step comes at once and nothing here caps the sum: from 3.5 the speed goes to 4.1,
    // then 4.7 after four seconds and 5.3 after eight. A flag raised after the walk has ended
    // waits until gerak is up again.
    if (agent) agent->speed += 0.6f;
    co_await wait(4);
    tambah_kec = true;
}

void sc_gerakan_rizud::ganti_arah_kepala(int id) { turn_head(*this, id, 3); }

void sc_gerakan_rizud::rizud_membully_vidiru() {
    set_active(kotak_ada_sepatu_di_vidiru, true);
    // This box serves as the marker for where he stands; the one switched on above is the one that
    // is meant to be seen.
    place_at(&game_object(), kotak_sepatu_bertutup_di_vidiru);
    aksi(anim_cc_rizud, 8);
    ganti_arah_kepala(2);
}

void sc_gerakan_rizud::rizud_membully_vidiru_2() {
    place_at(&game_object(), kotak_sepatu_bertutup_di_rizud);
    aksi(anim_cc_rizud, 9);
    aksi(anim_cc_flash, 1);
}

VID_REGISTER(sc_gerakan_rizud) {
    FIELD(anim_cc_rizud);
    FIELD(anim_cc_flash);
    FIELD(kotak_ada_sepatu_di_vidiru);
    FIELD(kotak_sepatu_bertutup_di_vidiru);
    FIELD(kotak_sepatu_bertutup_di_rizud);
    FIELD(iphone_rizud);
    FIELD(batu_di_tangan_rizud);
    FIELD(penghalang_keluar);
    FIELD(lokasi);
    FIELD(lokasi_rizud_lari);
    FIELD(Camera_cutscene);
    FIELD(target_1);
    FIELD(target_2);
    FIELD(cc_gonya);
    FIELD(head_aim);
    FIELD(sc_Script_Utama);
    FIELD(target);
    FIELD(gerak);
    FIELD(mulai_bergerak);
    FIELD(tambah_kec);
    FIELD(id_arah_kepala);
    FIELD(gantikan_arah_kepala);
    FIELD(yy);
    OP(ganti_arah_kepala);
    OP(rizud_membully_vidiru);
    OP(rizud_membully_vidiru_2);
    OP(penambahan_speed);
}

}  // namespace vid
