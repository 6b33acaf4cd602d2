// The shop and the scavenger boy, and the night with Vedez after the stitching.
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_ganteng.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/dialog/line_staging.h"
#include "game/flow/progress.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

namespace {

// Changes the material only when the boy's component is present, so lines can ask for it without
// checking first.
void scavenger_material(sc_script_utama& u, int v) {
    if (auto* g = u.sc_Gerakan_Cowok_Gembel) g->ganti_material(v);
}
// Looks the actor up again at each call, so a pose set after a wait uses whatever stitched_vedez
// returns at that moment.
void stitched_pose(sc_script_utama& u, int value) {
    if (auto* v = stitched_vedez(u)) aksi(v->anim_cc_vedez, value);
}

void at_the_vending_machine(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 38
    if (line == 0) {
        next(u, 1.5f);
        scavenger_material(u, 1);
    }
    if (line == 1) aksi(scavenger(u), 1);
    if (line == 7) {
        // Stored before the conversation ends, so the value is in place when the director closes
        // the panel and gives movement back.
        if (auto* r = u.sc_Raycast) r->id_vending = 1;
        end(d);
    }
}

Sequence the_scavenger(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 39
    auto* boy = u.sc_Gerakan_Cowok_Gembel;
    switch (line) {
    case 6:
        // The action comes at 2 and the control no sooner than 3 after the last character, which
        // leaves the change visible before the player can move on.
        next(u, 3);
        co_await wait(2);
        aksi(scavenger(u), 4);
        break;
    case 10:
        aksi(scavenger(u), 2);
        head(boy, 0);
        scavenger_material(u, 0);
        break;
    case 14:
        type(u, 0.5f);
        next(u, 2.5f);
        break;
    case 17:
        scavenger_material(u, 1);
        // The can is put down 1.5 after the action begins. With a delay of 2.5 from the end of
        // typing, that has happened before the control appears.
        next(u, 2.5f);
        aksi(scavenger(u), 5);
        co_await wait(1.5);
        u.taruh_kaleng();
        break;
    case 18:
        head(boy, 0);
        type(u, 0.5f);
        next(u, 2.5f);
        break;
    case 24: head(boy, 3); break;
    case 25:
        next(u, 3);
        u.munculkan_skenario(1);
        break;
    case 26:
        aksi(scavenger(u), 5);
        head(boy, 3);
        break;
    case 27:
        next(u, 7.5f);
        u.munculkan_skenario(2);
        break;
    case 29:
        next(u, 4);
        // Clip 4 plays first and loop 9 takes over after 1.15; both waits fit inside the delay of
        // 4. The end flag is set before the wait, not after it.
        grinder(u, 1);
        end(d);
        clip_singkat2(u, 4);
        co_await wait(1.15);
        loop_singkat2(u, 9);
        break;
    }
}

Sequence back_in_bed(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 49
    if (line == 0) hide_pointer();
    // Every line except 3 leaves here, so anything meant for another line belongs above this
    // guard. A coroutine has to leave with co_return.
    if (line != 3) co_return;
    // The steps fall at 1.5 (pose 3), 3 (the two objects change) and 4.25 (pose 0). The delay of 5
    // covers them all, so the conversation cannot be closed halfway through the movement.
    next(u, 5);
    end(d);
    co_await wait(1.5);
    stitched_pose(u, 3);
    co_await wait(1.5);
    set_active(u.celana_dilepas, false);
    set_active(u.arah_panah_vidiru_tidur_di_kasur, true);
    co_await wait(1.25);
    stitched_pose(u, 0);
}

void the_cola(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 50
    switch (line) {
    case 1: stitched_pose(u, 5); break;
    case 10:
        head(stitched_vedez(u), 2);
        if (auto* v = stitched_vedez(u)) v->ganti_material(1);
        break;
    case 12:
        u.kec_fade_out = 0.0075f;
        u.fade_out_musik = true;
        break;
    case 19:
        head(stitched_vedez(u), 0);
        type(u, 0.5f);
        u.mainkan_musik(11);
        next(u, 2);
        break;
    case 20:
        type(u, 0.1f);
        next(u, 2.5f);
        break;
    case 21: next(u, 1.5f); break;
    case 23: set_active(u.setting_Player ? u.setting_Player->the_davide_voda : nullptr, false); break;
    case 24:
        // pintu_kamar is switched on in the same step as the end flag, so it is active before the
        // player gets control back.
        set_active(u.pintu_kamar, true);
        end(d);
        break;
    }
}

Sequence the_cutlery(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 51
    // Stands above the guard on purpose: the next test leaves for every line but 1, and below it
    // the conversation would never get its end flag.
    if (line == 5) end(d);
    if (line != 1) co_return;
    next(u, 2.5f);
    stitched_pose(u, 7);
    co_await wait(1);
    // sc_Raycast is read after the wait, not kept from the opening of the line. The two table
    // objects change together, 1 after the pose starts.
    with(u.sc_Raycast, [](sc_raycast& r) {
        set_active(r.sendok_di_meja, false);
        set_active(r.garpu_di_meja, true);
    });
}

Sequence vedez_as_he_was(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 53
    // The actor is found through the marker object, since the component sits on it. A missing
    // marker gives a null component, and the lambdas below keep that pointer by value for use
    // after the waits.
    GameObject* marker = u.arah_panah_vidiru_berdiri_lunglai;
    auto* vedez = marker ? marker->get_component<sc_gerakan_vedez_ganteng>() : nullptr;
    auto look = [vedez](float weight) {
        with(vedez, [&](sc_gerakan_vedez_ganteng& v) {
            // Only the first aim is weighted. Both checks are needed: the list may be empty, and
            // its first slot may hold null.
            if (!v.head_aim.empty() && v.head_aim[0]) v.head_aim[0]->weight = weight;
        });
    };
    auto pose = [vedez](int value) {
        if (auto* v = vedez) aksi(v->anim_cc_vedez, value);
    };
    switch (line) {
    case 2:
        pose(2);
        look(0);
        break;
    case 3: look(1); break;
    case 4:
        next(u, 2.5f);
        co_await wait(1);
        look(0);
        pose(1);
        break;
    case 6: look(1); break;
    case 8:
        end(d);
        // The flag is raised before the speed is set, which makes no difference while no wait
        // stands between them. Pose 0 follows at 0.5, long before the delay of 3 runs out.
        u.fade_out_musik = true;
        next(u, 3);
        u.kec_fade_out = 0.001f;
        look(0);
        co_await wait(0.5);
        pose(0);
        break;
    }
}

}  // namespace

// Covers conversations 38, 39 and 49 to 53, and returns true for them whatever the line. Timed
// lines go on after this has returned.
bool stage_shop_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    switch (id) {
    case 38: at_the_vending_machine(d, u, line); return true;
    case 39: the_scavenger(d, u, line); return true;
    case 49: back_in_bed(d, u, line); return true;
    case 50: the_cola(d, u, line); return true;
    case 51: the_cutlery(d, u, line); return true;
    case 52:
        if (line == 1) steps::end(d);
        return true;
    case 53: vedez_as_he_was(d, u, line); return true;
    default: return false;
    }
}

}  // namespace vid
