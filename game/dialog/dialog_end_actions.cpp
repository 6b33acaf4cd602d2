// What follows when the last line of a conversation is dismissed. The checks run in this order,
// each against the conversation id as it stands at that moment.
#include "engine/core/engine.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"
#include "game/minigames/sc_ScrollViewLimiter.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"

namespace vid {

namespace {

void tag(GameObject* object, const char* name) {
    with(object, [&](GameObject& o) { o.tag = name; });
}

}  // namespace

void sc_script_utama::run_end_action() {
    if (!sc_Isi_Dialog) return;
    const sc_isi_dialog& d = *sc_Isi_Dialog;
    const auto is = [&](int id) { return d.id_dialog == id; };
    const auto touch = [&](bool on) {
        with(setting_Player, [&](setting_player& p) { p.aktifkan_analog_touchscreen(on); });
    };
    const auto place = [&](int location) {
        with(setting_Player, [&](setting_player& p) { p.pindahkan_player_ke_lokasi(location); });
    };
    sc_raycast* raycast = sc_Raycast;

    if (is(0)) munculkan_skenario(1);
    if (is(1)) {
        gerakan_ibunya(2);
        with(raycast, [](sc_raycast& r) { r.maxDistance = 2; });
        hilangkan_run();
    }
    if (is(2)) {
        gerakan_ibunya(5);
        hilangkan_run();
    }
    if (is(3)) {
        proses_buka_kado();
        hilangkan_run();
    }
    if (is(4)) {
        proses_rizud_mulai_joget();
        hilangkan_run();
    }
    if (is(5)) {
        proses_rizud_berhenti_joget();
        hilangkan_run();
    }
    if (is(6)) {
        proses_rizud_lempar_batu();
        hilangkan_run();
    }
    if (is(7)) hilangkan_run();
    if (is(8)) {
        show_pointer();
        with(sc_ScrollViewLimiter, [](vid::sc_ScrollViewLimiter& s) { s.munculkan_panel_tanya_balas_koment(); });
        hilangkan_run();
    }
    if (is(81) || is(82)) {
        play_clip_once(audioSource_singkat, 20);
        munculkan_skenario(9);
        hide_pointer();
        hilangkan_run();
    }
    if (is(9)) {
        munculkan_skenario(11);
        hilangkan_run();
    }
    if (is(10)) {
        munculkan_skenario(12);
        hilangkan_run();
    }
    if (is(11)) {
        munculkan_skenario(13);
        hilangkan_run();
    }
    if (is(12)) {
        munculkan_skenario(14);
        hilangkan_run();
    }
    if (is(13)) {
        if (on_handheld()) touch(true);
        for (GameObject* camera : {Camera_ngeliatin_ibu_dan_anak_1, Camera_ngeliatin_ibu_dan_anak_2,
                                   Camera_ngeliatin_ibu_dan_anak_3, Camera_ngeliatin_anak_dan_prayer_hand_6,
                                   Camera_ngeliatin_anak_dan_prayer_hand_4})
            set_active(camera, false);
        place(8);
        with(sc_Gerakan_Player, [](sc_gerakan_player& p) {
            p.ganti_arah_kepala(0);
            with(p.anim_cc_player_duduk, [](Animator& a) {
                a.set_integer("aksi", 0);
                a.set_integer("aksi2", 3);
            });
            p.ganti_material(10);
        });
        with(raycast, [](sc_raycast& r) { set_active(r.kapak_di_tangan_player, true); });
        show_task(11);
    }
    if (is(14)) munculkan_skenario(20);
    if (is(15) || is(16)) munculkan_skenario(22);
    if (is(17)) {
        level_bola_balance = 2;
        munculkan_skenario(22);
    }
    if (is(18)) munculkan_Panel_pilihan_2(true);
    if (is(19) || is(20)) munculkan_skenario(27);
    if (is(31)) munculkan_skenario(0);
    if (is(32)) {
        kec_fade_out = 0.0075f;
        fade_out_musik = true;
        munculkan_skenario(1);
    }
    if (is(33)) munculkan_skenario(2);
    if (is(34)) munculkan_skenario(3);
    if (is(35)) munculkan_skenario(4);
    if (is(36)) {
        with(sc_Gerakan_The_Davide_Voda, [](sc_gerakan_the_davide_voda& a) { a.siap_menggerinda_tangan(); });
        touch(false);
    }
    if (is(37)) munculkan_skenario(6);
    if (is(38)) {
        with(raycast, [](sc_raycast& r) {
            tag(r.buku_tulis_kebuka, "benda");
            set_active(r.nasi_goreng, true);
        });
        movement_on();
    }
    if (is(39)) munculkan_skenario(7);
    if (is(40)) {
        with(raycast, [](sc_raycast& r) { r.siap_lari_dari_rizud(); });
        kec_fade_in = 0.035f;
        mainkan_musik(0);
        show_task(12);
        movement_on();
    }
    if (is(41)) munculkan_skenario(4);
    if (is(42)) movement_on();
    if (is(43)) {
        touch(false);
        play_clip_once(audioSource_singkat, 0);
        proses_ditabrak_mobil();
    }
    if (is(44)) {
        touch(false);
        munculkan_skenario(2);
    }
    if (is(45)) {
        show_task(13);
        with(raycast, [](sc_raycast& r) { tag(r.pensil_di_tangan, "benda"); });
        tag(pintu_kamar, "pintu");
        movement_on();
        with(sc_Gerakan_Ibu, [](sc_gerakan_ibu& ibu) {
            if (!ibu.head_aim.empty()) with(ibu.head_aim[0], [](HeadAim& h) { h.weight = 0; });
        });
        level_bola_balance = 1;
    }
    if (is(46)) {
        tag(iphone7_di_tangan, "benda");
        movement_on();
        show_task(14);
        touch(true);
    }
    if (is(47)) {
        tag(arah_panah_anak_di_atas_kasur, "benda");
        movement_on();
        show_task(15);
        touch(true);
    }
    if (is(48)) munculkan_skenario(4);
    if (is(49)) {
        show_pointer();
        set_active(Camera_ngeliatin_anak_dan_prayer_hand_1, false);
        set_active(batu_di_tangan_rizud, true);
        touch(false);
    }
    if (is(50)) {
        place(14);
        set_active(Camera_memulai_teror_1, false);
        movement_on();
    }
    if (is(51)) {
        GameObject* vedez = cube_pendeteksi2x;
        with(vedez ? vedez->get_component<sc_gerakan_vedez_habis_dijahit>() : nullptr,
             [](sc_gerakan_vedez_habis_dijahit& v) { v.ganti_arah_kepala(0); });
        movement_on();
        set_active(arah_panah_anak_di_atas_kasur, true);
        show_task(16);
    }
    if (is(52)) {
        munculkan_skenario(6);
        touch(false);
    }
    if (is(53)) {
        munculkan_skenario(9);
        touch(false);
    }
}

}  // namespace vid
