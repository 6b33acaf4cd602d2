#include "game/interaction/sc_cube_pendeteksi_kursi_roda.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"

namespace vid {
namespace {

// The door's animator may sit on its frame, above the leaf whose handle came into reach.
void open_door(GameObject& door) {
    door.tag = "Untagged";
    if (auto* a = door.get_component_in_parent<Animator>()) a->set_integer("aksi", 1);
}

// Which door is in reach: one named for it, or a part of the scene's door of that name (a handle
// on its leaf).
bool is_door(const GameObject& in_reach, std::string_view name, const GameObject* door) {
    if (in_reach.name.find(name) != std::string::npos) return true;
    for (const GameObject* o = &in_reach; o; o = o->parent())
        if (o == door) return true;
    return false;
}

// A marked spot fires once: it loses its tag and shrinks away.
void spend(GameObject& spot) {
    spot.tag = "Untagged";
    spot.transform.local_scale = vec3(0.0f);
}

}  // namespace

// The chair comes as one prefab in every scene that has it: what the scene leaves empty is the
// scene's own raycaster, director and dialog.
void sc_cube_pendeteksi_kursi_roda::awake() {
    const Scene& s = scene();
    if (!sc_Raycast) sc_Raycast = s.find_component<sc_raycast>();
    if (!sc_Script_Utama) sc_Script_Utama = s.find_component<sc_script_utama>();
    if (!sc_Isi_Dialog) sc_Isi_Dialog = s.find_component<sc_isi_dialog>();
}

void sc_cube_pendeteksi_kursi_roda::start() {
    if (on_handheld()) set_active(tombol_interaksi_kursi_roda, false);
}

void sc_cube_pendeteksi_kursi_roda::update() {
    if (on_desktop() && bs_interak && input().key(Key::E)) fungsi_tombol_interak();
}

void sc_cube_pendeteksi_kursi_roda::on_trigger_enter(Collider& other) {
    GameObject& o = other.game_object();
    if (o.tag == "pintu") {
        pintu_dalam_jangkauan = &o;
        if (sc_Raycast) sc_Raycast->munculkan_interak_kursi_roda();
        bs_interak = true;
        if (on_handheld()) set_active(tombol_interaksi_kursi_roda, true);
    }
    if (o.tag == "lokasi") {
        if (o.name == "Cube_deteksi_depan_meja_makan") {
            spend(o);
            if (sc_Script_Utama) sc_Script_Utama->munculkan_skenario(2);
            if (sc_Raycast) sc_Raycast->maxDistance = 0;  // no looking at things while seated at the table
            if (sc_Isi_Dialog) {
                sc_Isi_Dialog->id_dialog = 1;
                sc_Isi_Dialog->dialog_ke = 0;
            }
        } else if (o.name == "Cube_deteksi_depan_wastafel") {
            spend(o);
            if (sc_Script_Utama) sc_Script_Utama->munculkan_skenario(4);
        }
    }
}

void sc_cube_pendeteksi_kursi_roda::on_trigger_exit(Collider&) {
    pintu_dalam_jangkauan = nullptr;
    if (sc_Raycast) sc_Raycast->hilangkan_interak_kursi_roda();
    bs_interak = false;
}

void sc_cube_pendeteksi_kursi_roda::fungsi_tombol_interak() {
    if (on_handheld()) set_active(tombol_interaksi_kursi_roda, false);
    GameObject* door = pintu_dalam_jangkauan;
    if (!door) return;
    bool opened = false;
    if (is_door(*door, "pintu_kamar", pintu_kamar)) {
        open_door(*door);
        if (!suara_sekali) door_sound(pintu_kamar ? pintu_kamar : door);
        opened = true;
    }
    if (is_door(*door, "pintu_depan", pintu_depan)) {
        open_door(*door);
        if (auto* u = sc_Script_Utama) {
            u->ngobrol_sama_rizud();
            u->pintu_bel_bunyi = false;
            u->buka_pintu = true;
            set_active(u->Panel_gerakin_kursi_roda, false);
        }
        if (!suara_sekali) door_sound(pintu_depan ? pintu_depan : door);
        opened = true;
    }
    if (!opened) return;
    // An open door is done with: E held on, or pressed again, must not greet Rizud at the front
    // door a second time (his visit would start over from its first line).
    pintu_dalam_jangkauan = nullptr;
    bs_interak = false;
    if (sc_Raycast) sc_Raycast->hilangkan_interak_kursi_roda();
}

void sc_cube_pendeteksi_kursi_roda::door_sound(GameObject* door) {
    suara_sekali = true;
    AudioSource* own = door ? door->get_component<AudioSource>() : nullptr;
    if (own && sc_Raycast && sc_Raycast->suara_klipnya.size() > 5 && sc_Raycast->suara_klipnya[5])
        own->play_once(sc_Raycast->suara_klipnya[5]);
    invoke("invoke_suara_sekali", 3);
}

void sc_cube_pendeteksi_kursi_roda::invoke_suara_sekali() { suara_sekali = false; }

VID_REGISTER(sc_cube_pendeteksi_kursi_roda) {
    FIELD(sc_Raycast);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    FIELD(pintu_kamar);
    FIELD(pintu_depan);
    FIELD(tombol_interaksi_kursi_roda);
    FIELD(pintu_dalam_jangkauan);
    FIELD(bs_interak);
    FIELD(suara_sekali);
    OP(fungsi_tombol_interak);
    OP(invoke_suara_sekali);
}

}  // namespace vid
