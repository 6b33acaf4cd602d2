/*
 * Casts a ray from its object every frame, keeps the name of what it hits together with the prompt
 * on screen, and calls aksi_interactnya while E is held. The hit point is kept in lok_x, lok_y and
 * lok_z, where the cut-scene camera marker picks it up later. awake fills the links left empty,
 * and start arranges props and counters according to the scene's name. The other methods are steps
 * for the story: holding the player still, turning cameras, placing objects, swapping materials,
 * and driving the director's sounds, dialog and task panel.
 */
#include "game/interaction/sc_raycast.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_room.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/scene_names.h"
#include "game/player/character_control.h"
#include "game/player/first_person_controller.h"
#include "game/player/sc_camera.h"
#include "game/player/sc_gerakan_player.h"
#include "game/player/setting_player.h"
#include "game/settings/localised_label.h"

namespace vid {
namespace {

// Written into the label's own buffer: a label shown anew every frame allocates nothing.
void set_local_position(GameObject* o, vec3 p) {
    if (o) o->transform.local_position = p;
}

// The prompt in the player's language; on a desktop it names its key, the touch button needs none.
void show_prompt_for_device(Text* label) {
    if (!label) return;
    static const std::string key = "interact";
    const std::string_view word = localised_text_view(key, current_language());
    std::string& text = label->text;
    text.clear();
    if (!on_handheld()) text += "[E] ";
    text += word;
}

}  // namespace

// The rig prefab cannot point at the scene's director and dialog; a scene that leaves those
// links empty gets the scene's own.
// The name of what the player looks at and its two labels keep room for the longest name in the
// scene and the longest prompt: looking at something new in the middle of the story allocates
// nothing.
void sc_raycast::prepare() {
    std::size_t longest = 0;
    // The names are measured when this runs, so an object given a longer name afterwards can still
    // cause an allocation.
    for (const auto& o : scene().objects()) longest = std::max(longest, o->name.size());
    keep_room(nama_interact, longest);
    with(nama_interaksinya, [&](Text& t) { keep_room(t.text, longest); });
    // The 8 extra characters cover the four of the "[E] " prefix that a desktop prompt carries.
    with(text_e_to_intract, [&](Text& t) { keep_room(t.text, longest_ui_text() + 8); });
}

void sc_raycast::awake() {
    const Scene& s = scene();
    // A link that is already set is kept. A search may also find nothing, which is why the methods
    // below test their links before using them.
    if (!sc_Script_Utama) sc_Script_Utama = s.find_component<sc_script_utama>();
    if (!sc_Isi_Dialog) sc_Isi_Dialog = s.find_component<sc_isi_dialog>();
    if (!setting_Player) setting_Player = s.find_component<setting_player>();
    if (!cc_hp) cc_hp = s.find_component<CharacterControl>();
    if (!personController) personController = s.find_component<FirstPersonController>();
    if (!sc_Camera) sc_Camera = s.find_component<sc_camera>();
}

void sc_raycast::start() {
    const std::string& name = scene().name();
    if (name == scene_names::game_rumah_vidiru) {
        // The method is named by text, so renaming it means changing this string and its
        // registration too.
        invoke("invoke_test", 0.25);
    } else if (name == scene_names::ketemu_gembel) {
        jml_sendok_garpu = 0;
        set_active(pensil_di_meja, false);
        set_active(pensil_di_tangan, true);
        if (buku_tulis_kebuka) buku_tulis_kebuka->tag = "benda";
        set_active(sendok_di_tangan, false);
        if (garpu_di_tangan) garpu_di_tangan->tag = "Untagged";
        set_active(nasi_goreng, true);
        for (GameObject* o : {tumpukan_piring_kotor, sendok_di_meja, garpu_di_meja}) set_active(o, false);
        // The whole local position is replaced, so x and z become 0 as well. The height is 2.25 in
        // this scene and 2.1 in those handled below.
        set_local_position(PlayerCameraRoot, vec3(0, 2.25f, 0));
        id_vending = 0;
        item_dibalikin = 0;
        if (sc_Script_Utama) set_active(sc_Script_Utama->cube_pendeteksi2x, false);
    } else if (name == scene_names::dibully_di_awal || name == scene_names::ditabrak) {
        set_local_position(PlayerCameraRoot, vec3(0, 2.1f, 0));
    } else if (name == scene_names::game_rumah_vidiru_ke_2) {
        jml_suapan = 0;
        set_local_position(PlayerCameraRoot, vec3(0, 2.1f, 0));
        set_active(buku_tulis_kebuka, false);
        set_active(sendok_di_tangan, true);
        for (GameObject* o : {garpu_di_tangan, pensil_di_meja, kaki_kiri_hijau, mixamorig_RightLeg_vidiru,
                              mixamorig_LeftLeg_vidiru, iphone7_di_tangan})
            set_active(o, false);
        if (auto* u = sc_Script_Utama) {
            set_active(u->arah_panah_vidiru_tidur_di_kasur, false);
            u->level_bola_balance = 0;
            set_active(u->bolanya, false);
        }
        // cek_rapiin_meja waits for this count to be exactly 3, so it has to begin at 0.
        rapihkan_meja_makan = 0;
    }
}

// The house's first chapter tidies its hands and panels a moment after loading, once the other
// components have set their scene up.
void sc_raycast::invoke_test() {
    jml_sendok_garpu = jml_suapan = item_dibalikin = 0;
    nama_interact.clear();
    set_text(text_e_to_intract, "");
    set_active(Panel_eksekusi, false);
    if (sc_Gerakan_The_Davide_Voda) sc_Gerakan_The_Davide_Voda->kemunculan_panel_eksekusi = false;
    // The third entry needs a size above 2 and the fourth a size above 3. A shorter list puts null
    // into the loop below instead of reading past its end.
    GameObject* third = benda2x_ditaruh.size() > 2 ? benda2x_ditaruh[2] : nullptr;
    GameObject* fourth = benda2x_ditaruh.size() > 3 ? benda2x_ditaruh[3] : nullptr;
    for (GameObject* o :
         {image_progressbar, Button_interact, Panel_pilihan_kertas_PR, pensil_di_tangan, sendok_di_tangan,
          garpu_di_tangan, third, fourth, Cube_deteksi_depan_wastafel, iphone7_di_tangan, kapak_di_tangan_player,
          kaki_kanan_hijau, kaki_kiri_hijau, Panel_sosial_media})
        set_active(o, false);
}

void sc_raycast::update() {
    Transform& t = transform();
    PhysicsWorld* world = scene().find_service<PhysicsWorld>();
    RaycastHit hit;
    const vec3 forward = t.forward();
    // With a maxDistance of 0, which the wheelchair's volume sets at the dining table, no ray is
    // cast and the frame counts as a miss.
    if (world && maxDistance > 0 && world->raycast(t.position(), glm::normalize(forward), hit, maxDistance)) {
        // Kept for every hit, also on untagged and rumah surfaces, so that
        // memunculkan_camera_cutscene(1) can put its marker at the last point looked at. A miss
        // leaves the old point.
        lok_x = hit.point.x;
        lok_y = hit.point.y;
        lok_z = hit.point.z;
        const std::string& tag = hit.game_object->tag;
        // Any other tag makes an object something to interact with. Setting a tag to Untagged is
        // therefore enough to take an object out of the player's look, as start does with
        // garpu_di_tangan.
        if (tag == "Untagged" || tag == "rumah") {
            hilangkan_kena_tag();
        } else {
            // Stored first, because kena_tag copies this name into the label.
            nama_interact = hit.game_object->name;
            kena_tag();
        }
    } else {
        hilangkan_kena_tag();
    }
    // Held, not pressed: keeping E down interacts again as soon as the lock opens.
    if (input().key(Key::E) && !nama_interact.empty()) aksi_interactnya();
}

void sc_raycast::kena_tag() {
    set_active(crosshair, false);
    set_text(nama_interaksinya, nama_interact);
    show_prompt_for_device(text_e_to_intract);
    if (on_handheld()) set_active(Button_interact, true);
}

void sc_raycast::hilangkan_kena_tag() {
    // While ada_dialog is set the whole reset is skipped: name, prompt and crosshair stay as they
    // were, and E still reaches aksi_interactnya with the old name. Looking at another tagged
    // object replaces them even then.
    if (sc_Script_Utama && sc_Script_Utama->ada_dialog) return;
    set_active(crosshair, true);
    if (sc_Isi_Dialog && sc_Isi_Dialog->img_crosshair)
        sc_Isi_Dialog->img_crosshair->sprite = sc_Isi_Dialog->sp_crosshair;
    // The empty name is what stops update from interacting when nothing is in view.
    nama_interact.clear();
    set_text(text_e_to_intract, "");
    set_text(nama_interaksinya, "");
    set_active(Button_interact, false);
}

// Unlike hilangkan_kena_tag, this also works while ada_dialog is set, and it hides the crosshair
// instead of restoring it. Outside a dialog, the next update that finds nothing to interact with
// shows the crosshair again.
void sc_raycast::hilangkan_crosshair() {
    set_active(crosshair, false);
    nama_interact.clear();
    set_text(text_e_to_intract, "");
    set_text(nama_interaksinya, "");
    set_active(Button_interact, false);
}

// Leaves nama_interact alone, since the door is opened by the wheelchair volume's own test of E
// and not through aksi_interactnya.
void sc_raycast::munculkan_interak_kursi_roda() {
    set_active(crosshair, false);
    show_prompt_for_device(text_e_to_intract);
}

void sc_raycast::hilangkan_interak_kursi_roda() {
    // The crosshair stays hidden here too; showing it again is left to hilangkan_kena_tag.
    set_active(crosshair, false);
    set_text(text_e_to_intract, "");
}

void sc_raycast::bisa_gerakan_player(bool aktif, int id) {
    // Without a settings component the platform decides: 0 for a handheld, 1 for anything else. An
    // id_perangkat other than 0 or 1 makes this method do nothing.
    const int device = setting_Player ? setting_Player->id_perangkat : (on_handheld() ? 0 : 1);
    if (device == 0) {
        if (setting_Player) setting_Player->aktifkan_analog_touchscreen(aktif);
        // Only ids 0 and 1 reach the character control, and id 1 alone passes true as the second
        // argument. Another id switches just the analog control.
        if ((id == 0 || id == 1) && cc_hp) cc_hp->bisa_gerak(aktif, id == 1);
    } else if (device == 1) {
        // Freeing the desktop player gives back looking only; walking returns with mode 2 elsewhere.
        if (personController) personController->bisa_gerak(aktif ? 1 : 0);
    }
}

void sc_raycast::memunculkan_camera_cutscene(int id) {
    // Id 1 first moves the marker to the last point looked at; other ids leave it where it is. The
    // player is held still in either case.
    if (id == 1 && titik_lokasi_kamera) titik_lokasi_kamera->transform.set_position(vec3(lok_x, lok_y, lok_z));
    bisa_gerakan_player(false, 0);
    if (sc_Camera) sc_Camera->melihat_target(id);
}

namespace {

// Uses the director's camera_cutscene, not the raycaster's own sc_Camera, and does not stop the
// player. A caller that needs the player held, such as nengok_ke_rizud, does that itself.
void cut_scene_look(sc_script_utama* u, int id) {
    if (!u || !u->camera_cutscene) return;
    u->camera_cutscene->set_active(true);
    if (auto* c = u->camera_cutscene->get_component<sc_camera>()) c->melihat_target(id);
}

}  // namespace

void sc_raycast::nengok_ke_rizud() {
    auto* u = sc_Script_Utama;
    if (u) u->play_clip_once(u->audioSource_singkat, 2);
    if (sendok_di_meja && garpu_di_meja) {
        // sendok_di_meja becomes a child of garpu_di_meja, so the height of 2.2 below is measured
        // in the parent's space and has to be set after the reparenting.
        sendok_di_meja->set_parent(garpu_di_meja, true);
        sendok_di_meja->transform.local_position.y = 2.2f;
    }
    cut_scene_look(u, 1);
    if (u) u->munculkan_skenario(1);
    // The device comes from the platform here, not from id_perangkat as in bisa_gerakan_player,
    // and the analog control is not touched.
    if (on_handheld()) {
        if (cc_hp) cc_hp->bisa_gerak(false, false);
    } else if (personController) {
        personController->bisa_gerak(0);
    }
}

void sc_raycast::nengok_ke_mobil() { cut_scene_look(sc_Script_Utama, 1); }
void sc_raycast::nengok_ke_kucing() { cut_scene_look(sc_Script_Utama, 3); }

void sc_raycast::siap_lari_dari_rizud() {
    // Once sekali_kejar is set, further calls do nothing. The flag is only read here, not set.
    if (!sekali_kejar) proses_siap_lari_dari_rizud();
}

void sc_raycast::taruh_benda(int id) {
    // These two are hidden whatever the id is, even one that places nothing.
    set_active(tumpukan_piring_kotor, false);
    set_active(piring_kotor, false);
    const std::size_t i = static_cast<std::size_t>(id - 1);
    // Ids count from 1, so id 3 uses index 2 of both lists. Id 0 would become a huge unsigned
    // index, but the test for id < 1 comes first. The lists may differ in length, so both are
    // checked.
    if (id < 1 || i >= benda2x_ditaruh.size() || i >= lokasi_benda_ditaruh.size()) return;
    GameObject* item = benda2x_ditaruh[i];
    GameObject* marker = lokasi_benda_ditaruh[i];
    if (item && marker)
        item->transform.set_position_and_rotation(marker->transform.position(), marker->transform.rotation());
}

namespace {

void set_slot0(GameObject* o, Material* m) {
    if (!o) return;
    if (auto* r = o->get_component<MeshRenderer>()) r->set_material(m);
}

void set_slot(GameObject* o, std::size_t slot, Material* m) {
    if (!o) return;
    auto* r = o->get_component<MeshRenderer>();
    if (!r) return;
    // A renderer with too few materials gets its list extended with nulls. Slot 21 on a list of 3
    // makes 22 entries, and those from 3 to 20 stay null.
    if (r->materials.size() <= slot) r->materials.resize(slot + 1, nullptr);
    r->materials[slot] = m;
}

}  // namespace

void sc_raycast::ganti_material_piring(int id) {
    Material* m = id == 1 ? material_hijau_transparan : id == 2 ? material_color_palete_utama : nullptr;
    // Returning here keeps an unknown id from clearing the materials with the null chosen above.
    if (id != 1 && id != 2) return;
    // These are the third to sixth objects of the list; a shorter list simply has fewer of them
    // changed.
    for (std::size_t i = 2; i <= 5; ++i)
        if (i < benda2x_ditaruh.size()) set_slot0(benda2x_ditaruh[i], m);
}

void sc_raycast::ganti_mat_pintu_ruko(int id) {
    if ((id != 1 && id != 2) || !sc_Script_Utama) return;
    set_slot(sc_Script_Utama->anak, 21, id == 1 ? material_hijau_transparan : material_color_palete_utama);
}

void sc_raycast::ganti_material_iphone() { set_slot(iphone7_di_tangan, 2, material_iphone_sosmed); }

void sc_raycast::play_audio_panjang_sekali(AudioSource* source, int id) {
    if (!source || id < 0 || static_cast<std::size_t>(id) >= suara_klipnya.size()) return;
    // The clip becomes the source's own and looping is switched off, so a source that looped
    // before does not repeat this one. clip hands its sound to play_once instead and sets neither.
    source->clip = suara_klipnya[static_cast<std::size_t>(id)];
    source->loop = false;
    source->play();
}

void sc_raycast::cek_rapiin_meja() {
    // The count must be exactly 3, so this has to be called when it gets there; a count already
    // past 3 is ignored.
    if (rapihkan_meja_makan != 3) return;
    hide_task();
    // With this tag the ray in update treats rizud as something to interact with.
    if (sc_Script_Utama && sc_Script_Utama->rizud) sc_Script_Utama->rizud->tag = "benda";
}

void sc_raycast::clip(int k) {
    if (!audioSource_singkat || k < 0 || static_cast<std::size_t>(k) >= suara_klipnya.size()) return;
    if (AudioClip* c = suara_klipnya[static_cast<std::size_t>(k)]) audioSource_singkat->play_once(c);
}

void sc_raycast::director_clip(int k) {
    // k is an index for the director's play_clip_once and is not checked against suara_klipnya,
    // which clip uses.
    if (auto* u = sc_Script_Utama) u->play_clip_once(u->audioSource_singkat, k);
}

void sc_raycast::conversation(int n) {
    if (sc_Isi_Dialog) {
        // The dialog is pointed at conversation n and set back to its beginning before the
        // director shows it; in the other order it could open with the old values.
        sc_Isi_Dialog->id_dialog = n;
        sc_Isi_Dialog->dialog_ke = 0;
    }
    if (sc_Script_Utama) sc_Script_Utama->munculkan_dialognya();
}

void sc_raycast::desktop_mode(int m) {
    // The mode is passed on without looking at the device. This is also a way to give mode 2,
    // which bisa_gerakan_player never sends.
    if (personController) personController->bisa_gerak(m);
}

void sc_raycast::task_with_text(int ui_id) {
    if (sc_Script_Utama) sc_Script_Utama->muncul_atau_tidak_task(1, 1, sc_Script_Utama->ui_text(ui_id));
}

void sc_raycast::hide_task() {
    // The same call as in task_with_text, with zeros for the ones and no text.
    if (sc_Script_Utama) sc_Script_Utama->muncul_atau_tidak_task(0, 0, "");
}

// Releases the lock. It is registered below, so it can be called by name as invoke_test is.
void sc_raycast::invoke_sekali_aksi() { sekali_aksi = false; }

// Look-ups by name, such as those of call_by_name and object_by_name, find only what is listed
// here. clip, director_clip, conversation, desktop_mode and the two task methods are not listed,
// so they are reached from C++ alone.
VID_REGISTER(sc_raycast) {
    FIELD(maxDistance);
    FIELD(nama_interact);
    FIELD(target);
    FIELD(pintu_yg_diinterak);
    FIELD(handle_pintu);
    FIELD(sekali_aksi);
    FIELD(buka_rice_cooker);
    FIELD(sekali_kejar);
    FIELD(lok_x);
    FIELD(lok_y);
    FIELD(lok_z);
    FIELD(jml_sendok_garpu);
    FIELD(jml_suapan);
    FIELD(item_dibalikin);
    FIELD(rapihkan_meja_makan);
    FIELD(id_karakter);
    FIELD(id_vending);
    FIELD(text_e_to_intract);
    FIELD(nama_interaksinya);
    FIELD(crosshair);
    FIELD(Button_interact);
    FIELD(suara_klipnya);
    FIELD(audioSource_singkat);
    FIELD(audioSource_panjang);
    FIELD(benda2x_ditaruh);
    FIELD(lokasi_benda_ditaruh);
    FIELD(mesh_nasi_gorengnya);
    FIELD(material_hijau_transparan);
    FIELD(material_color_palete_utama);
    FIELD(material_iphone_sosmed);
    FIELD(Panel_eksekusi);
    FIELD(Panel_sosial_media);
    FIELD(Panel_pilihan_kertas_PR);
    FIELD(image_progressbar);
    FIELD(tumpukan_piring_kotor);
    FIELD(piring_kotor);
    FIELD(kapak_di_tangan_player);
    FIELD(buku_tulis_kebuka);
    FIELD(nasi_goreng);
    FIELD(pensil_di_tangan);
    FIELD(pensil_di_meja);
    FIELD(sendok_di_meja);
    FIELD(garpu_di_meja);
    FIELD(sendok_di_tangan);
    FIELD(garpu_di_tangan);
    FIELD(gelas_ada_isinya);
    FIELD(Cube_deteksi_depan_wastafel);
    FIELD(iphone7_di_tangan);
    FIELD(kaki_kanan_hijau);
    FIELD(kaki_kiri_hijau);
    FIELD(mixamorig_RightLeg_vidiru);
    FIELD(mixamorig_LeftLeg_vidiru);
    FIELD(PlayerCameraRoot);
    FIELD(titik_lokasi_kamera);
    FIELD(setting_Player);
    FIELD(sc_Script_Utama);
    FIELD(sc_Camera);
    FIELD(sc_Isi_Dialog);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(sc_Gerakan_The_Davide_Voda);
    FIELD(sc_Gerakan_Ibu);
    FIELD(sc_Gerakan_Player);
    FIELD(cc_hp);
    FIELD(personController);
    FIELD(anim_cc_panel_hitam);
    OP(aksi_interactnya);
    OP(invoke_sekali_aksi);
    OP(invoke_test);
    OP(kena_tag);
    OP(hilangkan_kena_tag);
    OP(hilangkan_crosshair);
    OP(munculkan_interak_kursi_roda);
    OP(hilangkan_interak_kursi_roda);
    OP(bisa_gerakan_player);
    OP(memunculkan_camera_cutscene);
    OP(nengok_ke_rizud);
    OP(nengok_ke_mobil);
    OP(nengok_ke_kucing);
    OP(siap_lari_dari_rizud);
    OP(taruh_benda);
    OP(ganti_material_piring);
    OP(ganti_mat_pintu_ruko);
    OP(ganti_material_iphone);
    OP(cek_rapiin_meja);
}

}  // namespace vid
