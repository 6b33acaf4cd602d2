// Vidiru's house: the quiz lunch, the dining table, Rizud's visit, the phone, the night visit,
// the axe and the balance walk.
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/dialog/line_staging.h"
#include "game/flow/progress.h"
#include "game/minigames/sc_ScrollViewLimiter.h"
#include "game/minigames/sc_balance_code.h"
#include "game/player/sc_gerakan_player.h"

namespace vid {

using namespace steps;

namespace {

void lunch_called(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 0
    if (line == 0) next(u, 1.5f);
    if (line == 1) next(u, 2);
    if (line == 3) end(d);
}

Sequence at_the_table(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 1
    if (line == 5) end(d);
    if (line == 0) {
        // Set before the wait, because the runner reads the delay when the typing finishes, and a
        // short line can finish within that second.
        next(u, 2);
        co_await wait(1);
        if (auto* ibu = u.sc_Gerakan_Ibu) ibu->ganti_animasi(1);
    }
}

void mother_goes_out(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 2
    if (line == 0) next(u, 2);
    if (line == 2) u.gerakan_ibunya(4);
    if (line == 6) end(d);
}

void rizud_at_the_door(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 3
    if (line == 2) u.gerakan_ibunya(4);
    if (line == 8) u.proses_rizud_ngasih_kado();
    if (line == 10) end(d);
}

void the_photo(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 4
    if (line == 2) {
        u.proses_rizud_ngefoto1();
        next(u, 2);
    }
    if (line == 3) {
        u.proses_rizud_ngefoto2();
        next(u, 2.5f);
    }
    if (line == 4) next(u, 2.5f);
    if (line == 8) end(d);
}

void the_dance(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 5
    if (line == 0) u.mainkan_musik(12);
    if (line == 2) next(u, 2);
    if (line == 4) next(u, 2.5f);
    if (line == 5) end(d);
}

void the_stone(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 7
    if (line == 1) {
        u.proses_rizud_lari();
        end(d);
    }
}

void the_post(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 8
    if (line == 2) next(u, 1.5f);
    if (line == 5) {
        show_pointer();
        end(d);
    }
}

// Lines before the third carry no staging. The end flag does not depend on finding the scroll
// object, so the conversation closes even where there is none.
void the_reply(sc_isi_dialog& d, int line) {  // 81
    if (line != 3) return;
    if (GameObject* scroll = d.scene().find("scroll"))
        if (auto* s = scroll->get_component<sc_ScrollViewLimiter>()) s->hilangkan_text_komentar();
    end(d);
    hide_pointer();
}

void mother_at_bedtime(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 9
    switch (line) {
    case 0: aksi(animator_of(u.pintu_depan), 2); break;
    case 5:
    case 15:
        type(u, 0.5f);
        next(u, 1.5f);
        break;
    case 6: u.mainkan_musik(13); break;
    case 12: u.munculkan_skenario(10); break;
    case 17:
        type(u, 0.5f);
        next(u, 1.5f);
        u.ganti_kamera_di_kamar(3);
        break;
    case 20: u.ganti_kamera_di_kamar(2); break;
    case 22: u.ganti_kamera_di_kamar(1); break;
    case 23:
        u.ganti_kamera_di_kamar(1);
        end(d);
        break;
    }
}

void goodnight(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 10
    if (line == 1) {
        type(u, 0.5f);
        next(u, 2);
    }
    if (line == 2) {
        u.fade_out_musik = true;
        end(d);
    }
}

void midnight(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 11
    if (line != 5) return;
    set_active(u.Camera_ngeliatin_ibu_dan_anak_1, false);
    set_active(u.Camera_memulai_teror_1, true);
    set_active(u.Camera_memulai_teror_2, false);
    end(d);
}

// Each cut names first the camera that the previous cut left on: 2 to 3, 3 to 5, 5 to 2, 2 to 3.
// Conversation 13 carries on from 3, so a changed cut has to be followed through both functions.
void the_visitor(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 12
    switch (line) {
    case 6: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_2, u.Camera_ngeliatin_anak_dan_prayer_hand_3); break;
    case 10: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_3, u.Camera_ngeliatin_anak_dan_prayer_hand_5); break;
    case 12:
    case 13:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_5, u.Camera_ngeliatin_anak_dan_prayer_hand_2);
        if (auto* a = u.sc_Gerakan_The_Davide_Voda) a->proses_taroh_kantong_1();
        break;
    case 14:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_2, u.Camera_ngeliatin_anak_dan_prayer_hand_3);
        end(d);
        break;
    }
}

// Continues the camera chain of conversation 12: 3 to 1, 1 to 5, 5 to 2, 2 to 4. The end action of
// this conversation then switches camera 4 off.
Sequence the_legs(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 13
    auto* antagonist = u.sc_Gerakan_The_Davide_Voda;
    switch (line) {
    case 0: clip(u, 15); break;
    case 1: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_3, u.Camera_ngeliatin_anak_dan_prayer_hand_1); break;
    case 2:
    case 3:
        if (auto* a = antagonist) a->proses_lepas_kaki();
        break;
    case 5:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_1, u.Camera_ngeliatin_anak_dan_prayer_hand_5);
        if (auto* a = antagonist) a->proses_ambil_kapak();
        break;
    case 9:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_5, u.Camera_ngeliatin_anak_dan_prayer_hand_2);
        // The control comes three seconds after the last character, so scenario 15, started one
        // second after the line opens, is under way before the player can advance.
        next(u, 3);
        co_await wait(1);
        u.munculkan_skenario(15);
        break;
    case 13:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_2, u.Camera_ngeliatin_anak_dan_prayer_hand_4);
        seated(u, 0, 3);
        end(d);
        break;
    }
}

Sequence after_the_axe(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 15
    if (line == 0)
        if (auto* b = u.sc_Balance_Code) b->tingkat_kesulitan = 5;
    if (line == 4) end(d);
    if (line != 2) co_return;
    next(u, 6.75f);
    co_await wait(3);
    seated(u, 2, 3);
    co_await wait(3.5);
    seated(u, 3, 3);
}

Sequence the_fall(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 16
    if (line != 1) co_return;
    next(u, 6);
    co_await wait(2);
    u.munculkan_skenario(24);
    end(d);
}

void first_steps(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 17
    if (line == 0)
        if (auto* b = u.sc_Balance_Code) b->tingkat_kesulitan = 5;
    if (line == 1) end(d);
}

void the_question(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 18
    if (line != 5) return;
    // Allowed from the moment the last line opens. The end action then shows the two-choice panel,
    // and choosing an answer clears the flag again.
    u.bisa_tekan_G = true;
    end(d);
}

// Both answers begin alike: the mother gets up and comes over. The dialog content component runs
// (and owns) the sequence, like every line's timed steps.
Sequence mother_comes_over([[maybe_unused]] sc_isi_dialog& owner, sc_script_utama& u) {
    // Seven seconds keep the line open well past the change of animation at 2.5 seconds.
    next(u, 7);
    co_await wait(2.5);
    if (auto* ibu = u.sc_Gerakan_Ibu) ibu->proses_ganti_animasi(6);
    head_fields(u.sc_Gerakan_Ibu, 4);
}

void everyone_looks_up(sc_script_utama& u) {
    head_fields(u.sc_Gerakan_The_Davide_Voda, 2);
    head_fields(u.sc_Gerakan_Player, 1);
}

Sequence thank_you(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 19
    switch (line) {
    // The inner sequence is not awaited: it runs on by itself while this one finishes at once.
    case 0: mother_comes_over(d, u); break;
    case 1: everyone_looks_up(u); break;
    case 5: head_fields(u.sc_Gerakan_The_Davide_Voda, 1); break;
    case 6:
        if (auto* ibu = u.sc_Gerakan_Ibu) aksi(ibu->anim_cc_ibu, 6);
        break;
    case 9:
        co_await wait(1);
        head_fields(u.sc_Gerakan_Ibu, 3);
        break;
    case 10: head_fields(u.sc_Gerakan_Player, 1); break;
    case 12: head_fields(u.sc_Gerakan_Ibu, 4); break;
    case 14:
        // The waits add up: the mother's change comes at 2 seconds, the sound and the black panel
        // at 3.75. With five seconds after the typing, the screen is black before the player can
        // advance.
        next(u, 5);
        shake(u.Camera_scene_habis_jalan, 0.5f);
        co_await wait(2);
        head_fields(u.sc_Gerakan_Ibu, 0);
        if (auto* ibu = u.sc_Gerakan_Ibu) aksi(ibu->anim_cc_ibu, 7);
        co_await wait(1.75);
        clip(u, 14);
        set_active(u.Panel_hitam_instan, true);
        break;
    case 15:
        next(u, 3);
        // Raised before the wait, so the flag is already set when the line opens and does not
        // depend on the timed sound.
        end(d);
        co_await wait(0.5);
        clip(u, 13);
        break;
    }
}

void it_hurts(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 20
    switch (line) {
    case 0:
        next(u, 4.5f);
        shake(u.Camera_scene_habis_jalan, 3);
        // The flag lives on the component, so reopening the conversation repeats the shake and the
        // delay but not the sound.
        if (!d.sekali_t) {
            d.sekali_t = true;
            clip(u, 18);
        }
        break;
    case 2: mother_comes_over(d, u); break;
    case 3:
        everyone_looks_up(u);
        // The answer flows into the thanks: the next advance shows conversation 19 from line 2.
        d.id_dialog = 19;
        d.dialog_ke = 1;
        break;
    }
}

void closing_line(sc_isi_dialog& d, int line, int last) {
    if (line == last) end(d);
}

}  // namespace

// True means that the conversation belongs to this chapter, even if the given line has no staging,
// so the other chapters are not asked. Functions with timed steps return here at their first wait,
// and the later steps run after this call is over.
bool stage_house_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    switch (id) {
    case 0: lunch_called(d, u, line); return true;
    case 1: at_the_table(d, u, line); return true;
    case 2: mother_goes_out(d, u, line); return true;
    case 3: rizud_at_the_door(d, u, line); return true;
    case 4: the_photo(d, u, line); return true;
    case 5: the_dance(d, u, line); return true;
    case 6: closing_line(d, line, 0); return true;
    case 7: the_stone(d, u, line); return true;
    case 8: the_post(d, u, line); return true;
    case 81: the_reply(d, line); return true;
    case 82: closing_line(d, line, 1); return true;
    case 9: mother_at_bedtime(d, u, line); return true;
    case 10: goodnight(d, u, line); return true;
    case 11: midnight(d, u, line); return true;
    case 12: the_visitor(d, u, line); return true;
    case 13: the_legs(d, u, line); return true;
    case 14: closing_line(d, line, 0); return true;
    case 15: after_the_axe(d, u, line); return true;
    case 16: the_fall(d, u, line); return true;
    case 17: first_steps(d, u, line); return true;
    case 18: the_question(d, u, line); return true;
    case 19: thank_you(d, u, line); return true;
    case 20: it_hurts(d, u, line); return true;
    default: return false;
    }
}

}  // namespace vid
