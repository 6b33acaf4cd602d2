#include "game/player/setting_player.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/character_controller.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_untuk_suara_tabrak.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"

namespace vid {
namespace {

bool in_house(const Scene& scene) { return scene.name() == "scene_game_rumah_vidiru"; }

void set_local_height(GameObject* object, float y) {
    if (object) object->transform.local_position.y = y;
}

}  // namespace

// Before anything starts, only one rig is left: the handheld one on a handheld device, the
// desktop one on every other kind of machine.
void setting_player::awake() {
    if (on_handheld()) {
        id_perangkat = 0;
        set_active(PlayerGame_PC, false);
        set_active(Camera_PC, false);
        for (GameObject* prop : {raycastnya, bagian_tangan}) {
            if (!prop || !Camera_HP) continue;
            prop->set_parent(Camera_HP, false);
            prop->transform.local_position = vec3(0.0f);
            prop->transform.local_rotation = quat(1, 0, 0, 0);
        }
        set_active(audio_langkah_PC, false);
        set_active(Button_run, false);  // shown only when the touch controls are switched on
        return;
    }
    id_perangkat = 1;
    for (GameObject* o : {TouchScreen, analog, PlayerGame_HP, Camera_HP, Button_run, Button_pause})
        set_active(o, false);
    if (raycastnya && Camera_PC) raycastnya->set_parent(Camera_PC, false);
    if (in_house(scene())) {
        set_local_height(PlayerCameraRoot, 1.8f);
        if (mixamorig_LeftLeg_vidiru) mixamorig_LeftLeg_vidiru->tag = "Untagged";
        if (mixamorig_RightLeg_vidiru) mixamorig_RightLeg_vidiru->tag = "Untagged";
        set_active(kursi_roda_tanpa_orang, false);
    }
}

// Entering a story scene makes it the one to continue in.
void setting_player::start() {
    store().set_string("nama_scene", scene().name());
    set_active(panel_pause, false);
    set_active(panel_game_over, false);
    for (GameObject* arrow : tanda_panah2xnya) set_active(arrow, false);
    invoke("sesuaikan_sensitivity", 0.5);
}

void setting_player::update() {
    if (id_perangkat == 1 && (input().key_down(Key::Escape) || input().key_down(Key::O))) fungsi_tombol_pause();
    // A game left in the background waits for the player instead of playing on without them.
    if (input().focus_lost()) fungsi_tombol_pause();
}

// While the menu is open its pointer stays free, whatever the story asked for meanwhile (a sequence
// that hides the pointer in the frame the menu opens, a line read on under it): with the pointer
// locked away no button of the menu could be pressed, and Escape does not close it. What the story
// asked for is in "lg_butuh_cursor", which closing the menu reads.
void setting_player::late_update() {
    if (!lg_pause || id_perangkat != 1) return;
    input().pointer_visible = true;
    input().pointer_lock = PointerLock::Confined;
}

// The collider is off while the rig jumps, so the character controller does not hold it back.
void setting_player::place_rig(GameObject* marker, bool half_height) {
    if (!marker) return;
    const bool handheld = id_perangkat == 0;
    GameObject* rig = handheld ? PlayerGame_HP : PlayerGame_PC;
    CharacterController* collider = handheld ? cc_characterController_HP : cc_characterController_PC;
    if (!rig) return;
    with(collider, [](CharacterController& c) { c.set_enabled(false); });
    rig->transform.set_position_and_rotation(marker->transform.position(), marker->transform.rotation());
    if (handheld && half_height) {
        vec3 p = rig->transform.position();
        p.y = 0.5f;
        rig->transform.set_position(p);
    }
    with(collider, [](CharacterController& c) { c.set_enabled(true); });
}

void setting_player::pindahkan_player_ke_depan_rumah(GameObject* marker) {
    set_active(the_davide_voda, false);
    hilang_munculkan_playernya(true);
    place_rig(marker, true);
    crosshair_transparent();
}

// In the wheelchair chapter the player is either walking (rig and empty wheelchair shown, the
// bump sound muted) or seated in the drivable wheelchair (rig hidden, bump sound back 2 s later).
void setting_player::hilang_munculkan_playernya(bool aktif) {
    if (id_perangkat == 0) {
        set_active(PlayerGame_HP, aktif);
        set_active(Camera_HP, aktif);
    } else {
        set_active(PlayerGame_PC, aktif);
        set_active(Camera_PC, aktif);
    }
    if (!in_house(scene())) return;
    set_active(kursi_roda_tanpa_orang, aktif);
    if (aktif) {
        with(sc_Untuk_Suara_Tabrak,
             [](sc_untuk_suara_tabrak& s) { with(s.audio_ss_singkat, [](AudioSource& a) { a.volume = 0; }); });
        set_active(player_dgn_kursi_roda, false);
    } else {
        set_active(player_dgn_kursi_roda, true);
        set_active(Camera_cutscene, false);
        set_active(crosshair, false);
        invoke("invoke_suara_kursi_roda_muncul", 2);
    }
}

void setting_player::invoke_suara_kursi_roda_muncul() {
    with(sc_Untuk_Suara_Tabrak,
         [](sc_untuk_suara_tabrak& s) { with(s.audio_ss_singkat, [](AudioSource& a) { a.volume = 1; }); });
}

void setting_player::aktifkan_analog_touchscreen(bool aktif) {
    if (!on_handheld()) return;
    set_active(Button_run, aktif);
    set_active(analog, aktif);
    set_active(TouchScreen, aktif);
}

void setting_player::ganti_posisi_the_davide_voda(int id) {
    set_active(the_davide_voda, true);
    GameObject* marker = id == 1 || id == 2 ? arah_panah_the_davide_voda_di_kamar
                         : id == 3          ? arah_panah_the_davide_voda_kapak_kaki_kanan
                                            : nullptr;
    if (the_davide_voda && marker)
        the_davide_voda->transform.set_position_and_rotation(marker->transform.position(),
                                                             marker->transform.rotation());
}

void setting_player::munculkan_kursi_roda_vidiru_di_kamar() {
    set_active(kursi_roda_tanpa_orang_tanpa_rigidbody, false);
    if (kursi_roda_tanpa_orang && arah_kursi_kasur)
        kursi_roda_tanpa_orang->transform.set_position_and_rotation(arah_kursi_kasur->transform.position(),
                                                                    arah_kursi_kasur->transform.rotation());
}

VID_REGISTER(setting_player) {
    FIELD(id_perangkat);
    FIELD(PlayerGame_PC);
    FIELD(cc_characterController_PC);
    FIELD(personController);
    FIELD(PlayerGame_HP);
    FIELD(cc_characterController_HP);
    FIELD(characterControl);
    FIELD(Camera_PC);
    FIELD(Camera_HP);
    FIELD(PlayerCameraRoot);
    FIELD(raycastnya);
    FIELD(bagian_tangan);
    FIELD(audio_langkah_PC);
    FIELD(TouchScreen);
    FIELD(analog);
    FIELD(Button_run);
    FIELD(Button_pause);
    FIELD(crosshair);
    FIELD(player_dgn_kursi_roda);
    FIELD(kursi_roda_tanpa_orang);
    FIELD(kursi_roda_tanpa_orang_tanpa_rigidbody);
    FIELD(kursi_lipat_di_kamar);
    FIELD(the_davide_voda);
    FIELD(mixamorig_LeftLeg_vidiru);
    FIELD(mixamorig_RightLeg_vidiru);
    FIELD(Camera_cutscene);
    FIELD(tanda_panah2xnya);
    FIELD(arah_player_belajar);
    FIELD(arah_kursi_belajar);
    FIELD(arah_panah_player_depan_meja_belajar);
    FIELD(arah_player_makan);
    FIELD(arah_kursi_makan);
    FIELD(arah_panah_player_depan_meja_makan);
    FIELD(arah_player_wastafel);
    FIELD(arah_panah_player_depan_wastafel);
    FIELD(arah_player_kasur);
    FIELD(arah_kursi_kasur);
    FIELD(arah_panah_the_davide_voda_di_kamar);
    FIELD(arah_panah_the_davide_voda_kapak_kaki_kanan);
    FIELD(arah_panah_the_davide_voda_kapak_kaki_kiri);
    FIELD(arah_panah_the_davide_voda_duduk);
    FIELD(arah_panah_the_davide_voda_kursinya);
    FIELD(panel_pause);
    FIELD(slider);
    FIELD(audio_ss_singkat);
    FIELD(suara_klik);
    FIELD(audio_sourcenya);
    FIELD(panel_game_over);
    FIELD(lg_pause);
    FIELD(id_audio_yg_play);
    FIELD(timePaused_audio);
    FIELD(sc_Isi_Dialog);
    FIELD(sc_Untuk_Suara_Tabrak);
    FIELD(sc_Script_Utama);
    FIELD(kaki_yg_dipilih);
    OP(pindahkan_player_ke_lokasi);
    OP(pindahkan_player_ke_depan_rumah);
    OP(hilang_munculkan_playernya);
    OP(invoke_suara_kursi_roda_muncul);
    OP(aktifkan_analog_touchscreen);
    OP(ganti_posisi_the_davide_voda);
    OP(munculkan_kursi_roda_vidiru_di_kamar);
    OP(sesuaikan_sensitivity);
    OP(fungsi_tombol_pause);
    OP(fungsi_tombol_back_pause_menu);
    OP(fungsi_tombol_reset_sensitivity);
    OP(fungsi_tombol_ke_main_menu);
    OP(proses_ke_main_menu);
    OP(pausekan_audio);
    OP(play_audionya);
}

}  // namespace vid
