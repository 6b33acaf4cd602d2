// Rizud's house: the visit with the two mothers, the gift, and what follows in the bathroom.
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_ibu_rizud.h"
#include "game/actors/sc_gerakan_rizud_buntung.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/dialog/line_staging.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

namespace {

// Both numbers go unchanged to the controller held by the movement component. When the director
// has no such component the pose is skipped and the rest of the line still runs.
void antagonist_pose(sc_script_utama& u, int value, int value2) {
    if (auto* a = u.sc_Gerakan_The_Davide_Voda) aksi(a->anim_cc_davide_voda, value, value2);
}
// Reached through the player settings, not through the movement component that antagonist_pose
// uses, so the two can be missing independently. Without player settings the result is null, and
// callers pass that straight to set_active.
GameObject* antagonist_object(sc_script_utama& u) {
    return u.setting_Player ? u.setting_Player->the_davide_voda : nullptr;
}
void amputee_animation(sc_script_utama& u, int a, int b) {
    if (auto* r = u.sc_Gerakan_Rizud_Buntung) r->ganti_animasi(a, b);
}

// Plain function with no waits, so everything a line does here is done before the call returns. A
// line number without a case has no staging of its own and shows only its words.
void the_visit(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 31
    auto* their_mother = u.sc_Gerakan_Ibu_Rizud;
    auto* rizud = u.sc_Gerakan_Rizud_Buntung;
    switch (line) {
    case 0:
    case 1:
    case 6: head(their_mother, 1); break;
    case 3:
        cut(u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2);
        head(their_mother, 2);
        break;
    case 4: u.mainkan_musik(12); break;
    case 10:
        cut(u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_ibu_dan_anak_3);
        head(their_mother, 1);
        break;
    case 15: cut(u.Camera_ngeliatin_ibu_dan_anak_3, u.Camera_ngeliatin_ibu_dan_anak_2); break;
    case 18: head(their_mother, 2); break;
    case 19: cut(u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_ibu_dan_anak_3); break;
    case 21:
        amputee_animation(u, 0, 0);
        head(rizud, 1);
        break;
    // The typing time has to be set inside the call, because the director copies durasi_perkata
    // into time_perkata as soon as the line's sequence returns to it.
    case 23:
        type(u, 0.5f);
        cut(u.Camera_ngeliatin_ibu_dan_anak_3, u.Camera_ngeliatin_ibu_dan_anak_1);
        break;
    case 24:
        head(rizud, 1);
        head(their_mother, 1);
        head(u.sc_Gerakan_Ibu, 3);
        head(rizud, 0);
        break;
    case 26: end(d); break;
    }
}

void the_gift(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 32
    auto* their_mother = u.sc_Gerakan_Ibu_Rizud;
    auto* rizud = u.sc_Gerakan_Rizud_Buntung;
    switch (line) {
    case 0:
        u.kec_fade_out = 0.005f;
        u.fade_out_musik = true;
        head(rizud, 0);
        head(their_mother, 2);
        head(u.sc_Gerakan_Player, 2);
        head(u.sc_Gerakan_Ibu, 2);
        set_active(antagonist_object(u), false);
        break;
    case 2:
        clip(u, 5);
        u.mainkan_musik(0);
        if (auto* r = rizud) r->proses_lempar_kado();
        break;
    case 4: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_1, u.Camera_ngeliatin_ibu_dan_anak_1); break;
    case 5:
        if (auto* r = rizud) aksi(r->anim_cc_rizud_buntung, 1, 2);
        break;
    case 7: cut(u.Camera_ngeliatin_ibu_dan_anak_1, u.Camera_ngeliatin_ibu_dan_anak_2); break;
    case 9:
        cut(u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_anak_dan_prayer_hand_1);
        if (auto* r = rizud) shake(r->Camera_ngeliatin_ibu_dan_anak_4, 0.5f);
        break;
    case 11:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_1, u.Camera_ngeliatin_ibu_dan_anak_3);
        head(u.sc_Gerakan_Ibu, 1);
        head(their_mother, 1);
        break;
    case 14:
        cut(u.Camera_ngeliatin_ibu_dan_anak_2, u.Camera_ngeliatin_anak_dan_prayer_hand_1);
        next(u, 5);
        amputee_animation(u, 2, 2);
        shake(u.Camera_ngeliatin_ibu_dan_anak_3, 0.5f);
        head(u.sc_Gerakan_Ibu, 2);
        head(their_mother, 2);
        end(d);
        break;
    }
}

void second_visit(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 33
    if (line == 0) head(u.sc_Gerakan_Rizud_Buntung, 0);
    if (line == 2) {
        shake(u.Camera_ngeliatin_anak_dan_prayer_hand_2, 0.5f);
        end(d);
    }
}

// A coroutine that holds `d` and `u` only by reference, so both must outlive the waits. Whatever
// the director needs at once has to stand before the first co_await.
Sequence to_the_bathroom(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 34
    auto* rizud = u.sc_Gerakan_Rizud_Buntung;
    auto* antagonist = u.sc_Gerakan_The_Davide_Voda;
    // Lives in the coroutine's frame and reads setting_Player at each call, so it does nothing
    // when there are no player settings.
    auto place_player = [&u] {
        if (auto* p = u.setting_Player) p->pindahkan_player_ke_lokasi(1);
    };
    switch (line) {
    case 5:
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_2, u.Camera_ngeliatin_anak_dan_prayer_hand_3);
        set_active(antagonist_object(u), true);
        with(antagonist, [](sc_gerakan_the_davide_voda& a) {
            aksi(a.anim_cc_davide_voda, 1, 4);
            set_active(a.kantong_3, true);
            set_active(a.gerinda_di_tangan_the_prayer, true);
        });
        head(rizud, 0);
        head(u.sc_Gerakan_Ibu_Rizud, 2);
        break;
    case 6:
        place_player();
        if (auto* r = rizud) r->pindahkan_lokasinya(1);
        if (auto* m = u.sc_Gerakan_Ibu_Rizud) m->pindahkan_lokasinya(1);
        if (auto* r = rizud) aksi(r->anim_pintu_kamar_mandi_rumah_rizud, 1);
        clip(u, 8);
        head(antagonist, 0);
        place_player();
        break;
    case 7:
        if (auto* r = rizud) r->masuk_ke_kamar_mandi();
        next(u, 5);
        // The end flag is raised before the wait, so it is already in place when the player can
        // press next. The music below starts after the 1.5 wait, however far the typing has got.
        end(d);
        co_await wait(1.5);
        with(u.audioSource_musik, [&](AudioSource& m) {
            // Volume, loop and clip are all given before play, so the new track does not depend on
            // what the source was last set to.
            m.volume = 1;
            m.loop = true;
            m.clip = u.clip(6);
            m.play();
        });
        break;
    }
}

Sequence the_grinder(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 35
    auto* rizud = u.sc_Gerakan_Rizud_Buntung;
    switch (line) {
    case 2:
    case 5: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_4, u.Camera_ngeliatin_anak_dan_prayer_hand_5); break;
    case 8: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_5, u.Camera_ngeliatin_anak_dan_prayer_hand_6); break;
    case 12: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_6, u.Camera_ngeliatin_anak_dan_prayer_hand_4); break;
    case 17: head(rizud, 0); break;
    case 19:
        head(rizud, 3);
        if (auto* r = rizud) r->gantikan_arah_kepala = true;
        break;
    case 22:
        type(u, 0.5f);
        amputee_animation(u, 1, 2);
        next(u, 3.5f);
        head(rizud, 0);
        if (auto* r = rizud) r->gantikan_arah_kepala = true;
        break;
    case 24: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_4, u.Camera_ngeliatin_anak_dan_prayer_hand_5); break;
    case 27: cut(u.Camera_ngeliatin_anak_dan_prayer_hand_5, u.Camera_ngeliatin_anak_dan_prayer_hand_4); break;
    case 30:
        // Pose and camera change as the line opens, clip 14 follows at 1, and loop 15 at 2. The
        // next delay of 2.5 counts from the last typed character, so the loop is running before
        // the control appears.
        antagonist_pose(u, 0, 10);
        cut(u.Camera_ngeliatin_anak_dan_prayer_hand_4, u.Camera_ngeliatin_anak_dan_prayer_hand_6);
        next(u, 2.5f);
        co_await wait(1);
        grinder(u, 1);
        clip_singkat2(u, 14);
        co_await wait(1);
        loop_singkat2(u, 15);
        break;
    case 31: end(d); break;
    }
}

Sequence the_second_cut(sc_isi_dialog& d, sc_script_utama& u, int line) {  // 37
    switch (line) {
    case 0: next(u, 5); break;
    case 1:
        // Steps add up from the opening: the loop at 1, the pose at 1.5, the camera change at 3.
        // The delay of 3.5 starts only when typing ends, so the player cannot advance before the
        // close-up is shown. Lengthening a wait means checking it against this delay.
        next(u, 3.5f);
        grinder(u, 1);
        clip_singkat2(u, 10);
        co_await wait(1);
        loop_singkat2(u, 15);
        co_await wait(0.5);
        antagonist_pose(u, 0, 10);
        co_await wait(1.5);
        // The close-up goes on before the other camera goes off, so there is no step at which both
        // are off.
        set_active(u.Camera_scene_close_up_kaki_kanan, true);
        set_active(u.Camera_scene_kapak_2, false);
        break;
    case 2:
        next(u, 5);
        // Raised ahead of the wait with the delay of 5; the animation change comes 1.5 after the
        // opening, well before the control.
        end(d);
        co_await wait(1.5);
        amputee_animation(u, 4, 3);
        break;
    }
}

}  // namespace

// True means the conversation belongs to this house, even when the line itself has no staging;
// false lets the caller look elsewhere. For conversations 34, 35 and 37 the call returns at the
// first wait, not when the last timed step is done.
bool stage_rizud_house_line(sc_isi_dialog& d, sc_script_utama& u, int id, int line) {
    switch (id) {
    case 31: the_visit(d, u, line); return true;
    case 32: the_gift(d, u, line); return true;
    case 33: second_visit(d, u, line); return true;
    case 34: to_the_bathroom(d, u, line); return true;
    case 35: the_grinder(d, u, line); return true;
    case 36:
        // Conversation 36 has nothing but its end flag, and raises it on its opening line, so it
        // closes after one line.
        if (line == 0) steps::end(d);
        return true;
    case 37: the_second_cut(d, u, line); return true;
    default: return false;
    }
}

}  // namespace vid
