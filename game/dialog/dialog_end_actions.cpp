// What follows when the last line of a conversation is dismissed: one row per conversation, in
// the game's order. The rows are tested in this order, each against the conversation id as it
// stands at that moment, so a row that opens another conversation may let a later row run too.
#include "engine/core/engine.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"
#include "game/interaction/sc_raycast.h"
#include "game/minigames/sc_ScrollViewLimiter.h"
#include "game/player/sc_gerakan_player.h"

namespace vid {

namespace {

using namespace steps;
using U = sc_script_utama;

// A conversation id, and a second one that shares the row (-1 for none).
struct EndAction {
    // Conversation 15 and 16 share a row as {15, 16}; a row for one conversation writes only {7}
    // and leaves the default. A real conversation must not be numbered -1, since that id would
    // match each row that has no second id.
    struct Ids {
        int id;
        int also = -1;
    } ids;
    // A plain function pointer, so a row's lambda can capture nothing; whatever it needs has to be
    // reached through the director it is given.
    void (*run)(U& u);
};

// The common step of rows 9 to 12, where the scenario number is the conversation id plus two: 9
// opens 11 and 12 opens 14.
void scenario_and_hide_run(U& u, int id) {
    u.munculkan_skenario(id);
    u.hilangkan_run();
}

// Hands the scene back to the player after conversation 13, undoing the cameras and the seating
// that its lines set up.
void the_axe_is_ready(U& u) {
    // Opening a conversation hides the touch stick outside the care home scene, so a handheld
    // player needs it back here in order to move.
    if (on_handheld()) touch(u, true);
    // The cuts of conversation 13 finish on Camera_ngeliatin_anak_dan_prayer_hand_4; the others
    // are switched off as well, so the result does not depend on which one was left on.
    for (GameObject* camera :
         {u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_ibu_dan_anak_3,
          u.Camera_ngeliatin_anak_dan_prayer_hand_6, u.Camera_ngeliatin_anak_dan_prayer_hand_4})
        cam_off(camera);
    place(u, 8);
    head(u.sc_Gerakan_Player, 0);
    seated(u, 0, 3);
    material(u, 10);
    if (auto* r = u.sc_Raycast) set_active(r->kapak_di_tangan_player, true);
    u.show_task(11);
}

// Frees the player after conversation 45 with task 13, and sets the balance level to 1;
// conversation 17 later sets it to 2.
void homework_done(U& u) {
    u.show_task(13);
    if (auto* r = u.sc_Raycast) set_tag(r->pensil_di_tangan, "benda");
    set_tag(u.pintu_kamar, "pintu");
    u.movement_on();
    // The aim list may be empty or its first entry unset, so both are checked before the weight is
    // cleared.
    if (auto* mother = u.sc_Gerakan_Ibu)
        if (!mother->head_aim.empty() && mother->head_aim[0]) mother->head_aim[0]->weight = 0;
    u.level_bola_balance = 1;
}

// Rows 46 and 47 differ only in the object that gets the tag and in the task number, 14 or 15.
void task_and_free(U& u, GameObject* to_tag, int task) {
    set_tag(to_tag, "benda");
    u.movement_on();
    u.show_task(task);
    touch(u, true);
}

// Each id appears in one row only, so a conversation that leaves the id unchanged triggers a
// single action. Ids 21 to 30 have no row: ending one of them closes the panel and does nothing
// more. A row placed before another can hand over to it within the same scan, so moving rows can
// change what runs.
const EndAction end_actions[] = {
    {{0}, [](U& u) { u.munculkan_skenario(1); }},
    {{1},
     [](U& u) {
         u.gerakan_ibunya(2);
         if (auto* r = u.sc_Raycast) r->maxDistance = 2;
         u.hilangkan_run();
     }},
    {{2},
     [](U& u) {
         u.gerakan_ibunya(5);
         u.hilangkan_run();
     }},
    {{3},
     [](U& u) {
         u.proses_buka_kado();
         u.hilangkan_run();
     }},
    {{4},
     [](U& u) {
         u.proses_rizud_mulai_joget();
         u.hilangkan_run();
     }},
    {{5},
     [](U& u) {
         u.proses_rizud_berhenti_joget();
         u.hilangkan_run();
     }},
    {{6},
     [](U& u) {
         u.proses_rizud_lempar_batu();
         u.hilangkan_run();
     }},
    {{7}, [](U& u) { u.hilangkan_run(); }},
    {{8},
     [](U& u) {
         // The panel for the reply needs the pointer, which stays visible until the row for 81 and
         // 82 hides it again.
         show_pointer();
         if (auto* s = u.sc_ScrollViewLimiter) s->munculkan_panel_tanya_balas_koment();
         u.hilangkan_run();
     }},
    {{81, 82},
     [](U& u) {
         clip(u, 20);
         u.munculkan_skenario(9);
         hide_pointer();
         u.hilangkan_run();
     }},
    {{9}, [](U& u) { scenario_and_hide_run(u, 11); }},
    {{10}, [](U& u) { scenario_and_hide_run(u, 12); }},
    {{11}, [](U& u) { scenario_and_hide_run(u, 13); }},
    {{12}, [](U& u) { scenario_and_hide_run(u, 14); }},
    {{13}, the_axe_is_ready},
    {{14}, [](U& u) { u.munculkan_skenario(20); }},
    {{15, 16}, [](U& u) { u.munculkan_skenario(22); }},
    {{17},
     [](U& u) {
         // Conversations 15, 16 and 17 all lead to scenario 22, but only 17 changes the level, and
         // it does so first so that the scenario starts with 2 already in place.
         u.level_bola_balance = 2;
         u.munculkan_skenario(22);
     }},
    {{18}, [](U& u) { u.munculkan_Panel_pilihan_2(true); }},
    {{19, 20}, [](U& u) { u.munculkan_skenario(27); }},
    {{31}, [](U& u) { u.munculkan_skenario(0); }},
    {{32},
     [](U& u) {
         music_fade_out(u, 0.0075f);
         u.munculkan_skenario(1);
     }},
    {{33}, [](U& u) { u.munculkan_skenario(2); }},
    {{34}, [](U& u) { u.munculkan_skenario(3); }},
    {{35}, [](U& u) { u.munculkan_skenario(4); }},
    {{36},
     [](U& u) {
         // Closing the conversation brought the crosshair back; over the grinder panel it has no use.
         crosshair_clear(u);
         if (auto* him = u.sc_Gerakan_The_Davide_Voda) him->siap_menggerinda_tangan();
         touch(u, false);
     }},
    {{37}, [](U& u) { u.munculkan_skenario(6); }},
    {{38},
     [](U& u) {
         if (auto* r = u.sc_Raycast) {
             set_tag(r->buku_tulis_kebuka, "benda");
             set_active(r->nasi_goreng, true);
         }
         u.movement_on();
     }},
    {{39}, [](U& u) { u.munculkan_skenario(7); }},
    {{40},
     [](U& u) {
         if (auto* r = u.sc_Raycast) r->siap_lari_dari_rizud();
         // Set before the music starts, so the new value is there when track 0 begins.
         u.kec_fade_in = 0.035f;
         music(u, 0);
         u.show_task(12);
         u.movement_on();
         touch(u, true);  // told to run, the thumb needs its stick back
     }},
    {{41}, [](U& u) { u.munculkan_skenario(4); }},
    {{42},
     [](U& u) {
         u.movement_on();
         touch(u, true);  // the walk to the cat: the scene started with the stick hidden
     }},
    {{43},
     [](U& u) {
         touch(u, false);
         clip(u, 0);
         u.proses_ditabrak_mobil();
     }},
    {{44},
     [](U& u) {
         touch(u, false);
         u.munculkan_skenario(2);
     }},
    {{45}, homework_done},
    {{46}, [](U& u) { task_and_free(u, u.iphone7_di_tangan, 14); }},
    {{47}, [](U& u) { task_and_free(u, u.arah_panah_anak_di_atas_kasur, 15); }},
    {{48}, [](U& u) { u.munculkan_skenario(4); }},
    {{49},
     [](U& u) {
         show_pointer();
         cam_off(u.Camera_ngeliatin_anak_dan_prayer_hand_1);
         set_active(u.batu_di_tangan_rizud, true);
         touch(u, false);
     }},
    {{50},
     [](U& u) {
         place(u, 14);
         cam_off(u.Camera_memulai_teror_1);
         u.movement_on();
     }},
    {{51},
     [](U& u) {
         // Without the detector only the head step is skipped; the player is still freed and still
         // gets the arrow and task 16.
         if (GameObject* detector = u.cube_pendeteksi2x)
             head(detector->get_component<sc_gerakan_vedez_habis_dijahit>(), 0);
         u.movement_on();
         set_active(u.arah_panah_anak_di_atas_kasur, true);
         u.show_task(16);
     }},
    {{52},
     [](U& u) {
         u.munculkan_skenario(6);
         touch(u, false);
     }},
    {{53},
     [](U& u) {
         u.munculkan_skenario(9);
         touch(u, false);
     }},
};

}  // namespace

// Called by the next button after the panel is closed and movement has been given back, so a row
// that wants another state has to set it itself.
void sc_script_utama::run_end_action() {
    for (const EndAction& action : end_actions) {
        // Read again on each turn, because the action just run may have changed the component's id
        // or unset the pointer; an unset pointer ends the scan.
        if (!sc_Isi_Dialog) return;
        const int id = sc_Isi_Dialog->id_dialog;
        // There is no break after a match, which is what lets a later row answer to an id that
        // this action has just set.
        if (id == action.ids.id || id == action.ids.also) action.run(*this);
    }
}

}  // namespace vid
