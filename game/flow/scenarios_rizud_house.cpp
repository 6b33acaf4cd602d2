// The scenarios of Rizud's house, ids 0 to 8: the gift, the evening, bath time and the grinder.
// Each scenario is a free coroutine over the director, one line per step (game/flow/steps.h).
#include "engine/core/engine.h"
#include "game/actors/sc_gerakan_ibu_rizud.h"
#include "game/actors/sc_gerakan_rizud_buntung.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_move_ke_target.h"
#include "game/flow/progress.h"
#include "game/flow/scenarios.h"
#include "game/flow/scene_names.h"
#include "game/flow/steps.h"
#include "game/player/setting_player.h"

namespace vid {

using namespace steps;

namespace {

sc_gerakan_rizud_buntung* rizud(sc_script_utama& u) { return u.sc_Gerakan_Rizud_Buntung; }
sc_gerakan_ibu_rizud* his_mother(sc_script_utama& u) { return u.sc_Gerakan_Ibu_Rizud; }
void rizud_pose(sc_script_utama& u, int a, int b) {
    if (auto* r = rizud(u)) r->ganti_animasi(a, b);
}
void rizud_place(sc_script_utama& u, int id) {
    if (auto* r = rizud(u)) r->pindahkan_lokasinya(id);
}
void rizud_damage(sc_script_utama& u, int variant) {
    if (auto* r = rizud(u)) r->ganti_material(variant);
}
GameObject* censor(sc_script_utama& u) { return antagonist_of(u) ? antagonist_of(u)->sensor_1 : nullptr; }
void antagonist_to(sc_script_utama& u, int id) {
    if (auto* p = u.setting_Player) p->ganti_posisi_the_davide_voda(id);
}
// The one who walks her away is the target mover on her own object.
sc_move_ke_target* her_walk(sc_script_utama& u) {
    return his_mother(u) ? his_mother(u)->get_component<sc_move_ke_target>() : nullptr;
}
void caption_off(sc_script_utama& u) {
    if (auto* t = u.Text_tengah_malam) t->text.clear();
}

// 0: Vidiru's gift is in Rizud's hands.
Sequence the_gift(sc_script_utama& u) {
    u.id_tekan_tombol_play = 1;
    co_await fade_out(u, 0.75);
    black(u);
    cam_off(u.Camera_ngeliatin_ibu_dan_anak_1);
    cam_off(u.Camera_ngeliatin_ibu_dan_anak_2);
    cam_off(u.Camera_ngeliatin_ibu_dan_anak_3);
    cam_on(u.Camera_ngeliatin_anak_dan_prayer_hand_1);
    rizud_pose(u, 1, 3);
    head(rizud(u), 0);
    with(rizud(u), [](sc_gerakan_rizud_buntung& r) {
        set_active(r.kotak_kado_natal_di_tangan_rizud_buntung, true);
        set_active(r.kotak_kado_natal_vidiru, false);
    });
    head(his_mother(u), 2);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(3);
    conversation(u, 32);
}

// 1: they have gone home; in the evening Rizud sits alone in front of the bathroom.
Sequence in_the_evening(sc_script_utama& u) {
    u.id_tekan_tombol_play = 2;
    crosshair_clear(u);
    co_await fade_out(u, 1.5);
    rizud_pose(u, 0, 0);
    with(rizud(u), [](sc_gerakan_rizud_buntung& r) { set_active(r.kotak_kado_natal_di_tangan_rizud_buntung, false); });
    head(rizud(u), 0);
    cut(u.Camera_ngeliatin_anak_dan_prayer_hand_1, u.Camera_ngeliatin_anak_dan_prayer_hand_2);
    black(u);
    co_await wait(1);
    caption(u, 8, {"In the evening", "Pada malam harinya", "Вечером", "À noite"});
    rizud_place(u, 0);
    co_await wait(1.5);
    set_active(u.Button_play, true);
    show_pointer();
}

// 2: his mother comes to take him to his bath.
Sequence bath_time(sc_script_utama& u) {
    crosshair_clear(u);
    co_await fade_out(u, 1.5);
    black(u);
    caption_off(u);
    if (auto* m = his_mother(u)) aksi(m->anim_cc_ibu_rizud, 1);
    rizud_place(u, 0);
    if (auto* m = his_mother(u)) m->pindahkan_lokasinya(0);
    head(rizud(u), 1);
    head(his_mother(u), 2);
    co_await wait(1.5);
    fade_in(u);
    conversation(u, 34);
}

// 3: she leaves him at the washbasin; someone is already in the bathroom with him.
Sequence not_alone(sc_script_utama& u) {
    if (auto* walk = her_walk(u)) walk->nengok = true;
    head(his_mother(u), 0);
    co_await wait(1.5);
    if (auto* walk = her_walk(u)) walk->isMoving = true;
    if (auto* m = his_mother(u)) aksi(m->anim_cc_ibu_rizud, 2);
    co_await wait(0.75);
    antagonist(u, 1, 2);
    co_await wait(2);
    co_await fade_out(u, 1.5);
    black(u);
    cut(u.Camera_ngeliatin_anak_dan_prayer_hand_3, u.Camera_ngeliatin_anak_dan_prayer_hand_4);
    head(rizud(u), 3);
    rizud_pose(u, 0, 0);
    rizud_place(u, 2);
    antagonist_to(u, 2);
    co_await wait(1.5);
    fade_in(u);
    conversation(u, 35);
}

// 4: the wheelchair tipped over, Rizud held by the toilet, the grinder running.
Sequence the_grinder_is_ready(sc_script_utama& u) {
    crosshair_clear(u);
    co_await fade_out(u, 1.5);
    black(u);
    instant_black(u, false);
    head(rizud(u), 0);
    antagonist(u, 1, 10);
    head(antagonist_of(u), 0);
    rizud_damage(u, 0);
    u.hilangkan_dialognya();
    if (auto* a = antagonist_of(u)) set_active(a->gerinda_di_tangan_the_prayer, true);
    grinder(u, 1);
    antagonist_to(u, 3);
    rizud_pose(u, 4, 0);
    rizud_place(u, 3);
    cut(u.Camera_ngeliatin_anak_dan_prayer_hand_6, u.Camera_scene_kapak_1);
    set_active(u.batu_di_tangan_rizud, true);
    set_active(censor(u), false);
    with(u.audioSource_musik, [&u](AudioSource& m) {
        m.volume = 1;
        m.loop = true;
        m.clip = u.clip(7);
        m.play();
    });
    co_await wait(1.5);
    fade_in(u);
    conversation(u, 36);
}

// 5: after the first hand.
Sequence the_first_hand(sc_script_utama& u) {
    set_active(u.Button_play, false);
    caption_off(u);
    crosshair_clear(u);
    co_await fade_out(u, 0.5);
    set_active(censor(u), false);
    co_await wait(1);
    black(u);
    instant_black(u, false);
    rizud_damage(u, 2);
    rizud_pose(u, 4, 2);
    if (auto* a = antagonist_of(u)) with(a->efek_darah_kaki_kiri, [](ParticleSystem& p) { p.stop(); });
    antagonist(u, 5, 10);
    grinder(u, 0);
    cut(u.Camera_scene_kapak_1, u.Camera_scene_kapak_2);
    if (auto* a = antagonist_of(u)) with(a->efek_darah_tangan_buntung, [](ParticleSystem& p) { p.play(); });
    co_await wait(1.5);
    fade_in(u);
    co_await wait(5);
    conversation(u, 37);
}

// 6: the second hand: the panel opens again.
Sequence the_second_hand(sc_script_utama& u) {
    set_active(u.Button_play, false);
    caption_off(u);
    crosshair_clear(u);
    aksi(u.anim_cc_panel_hitam, 2);
    with(antagonist_of(u), [](sc_gerakan_the_davide_voda& a) { a.id_animasi_tekan_H = 3; });
    co_await wait(1.5);
    black(u);
    instant_black(u, false);
    rizud_damage(u, 2);
    antagonist(u, 6, 10);
    cut(u.Camera_scene_close_up_kaki_kanan, u.Camera_scene_kapak_1);
    co_await wait(1.5);
    fade_in(u);
    co_await wait(1.5);
    if (auto* a = antagonist_of(u)) a->siap_menggerinda_tangan();
}

// 7: it is done; the street is next.
Sequence it_is_done(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    instant_black(u, true);
    black(u);
    co_await wait(1.5);
    scenes().load(scene_names::ketemu_gembel);
}

// 8: the grinder was skipped; the skip itself loads the street.
Sequence looked_away(sc_script_utama& u) {
    co_await fade_out(u, 0.75);
    instant_black(u, true);
    black(u);
    co_await wait(1.5);
}

}  // namespace

void run_rizud_house_scenario(sc_script_utama& u, int id) {
    switch (id) {
    case 0: the_gift(u); break;
    case 1: in_the_evening(u); break;
    case 2: bath_time(u); break;
    case 3: not_alone(u); break;
    case 4: the_grinder_is_ready(u); break;
    case 5: the_first_hand(u); break;
    case 6: the_second_hand(u); break;
    case 7: it_is_done(u); break;
    case 8: looked_away(u); break;
    }
}

}  // namespace vid
