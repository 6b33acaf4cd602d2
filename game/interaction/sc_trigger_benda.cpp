#include "game/interaction/sc_trigger_benda.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/store/store.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/flow/sc_script_utama.h"
#include "game/player/sc_gerakan_player.h"

namespace vid {
namespace {

constexpr const char* right_leg = "mixamorig:RightLeg";
constexpr const char* left_leg = "mixamorig:LeftLeg";

void set_slot0(MeshRenderer* r, Material* m) {
    if (r) r->set_material(m);
}

// The execution bar drains from full and the button waits for it.
void drain_bar(sc_gerakan_the_davide_voda* axe_man) {
    if (!axe_man) return;
    axe_man->bs_tekan_H = false;
    axe_man->lepas_tekan_H = true;
}

}  // namespace

bool sc_trigger_benda::is_sack() const {
    return mesh_bendanya && mesh_bendanya->game_object().name.find("kantong") != std::string::npos;
}

void sc_trigger_benda::start() {
    if (is_sack()) set_slot0(mesh_targetnya, mat_transparan);
    id_jml_ketawa = 0;
}

// The swing always sounds; only the first seven hits count and cut.
void sc_trigger_benda::hit_step() {
    sc_gerakan_the_davide_voda* axe_man = sc_Gerakan_The_Davide_Voda;
    if (!axe_man) return;
    axe_man->play_audio_panjang_sekali(axe_man->audio_ss_singkat, axe_man->suara_kapak);
    if (id_kena_kapak <= 6) {
        id_kena_kapak += 1;
        axe_man->kapak_kena_kaki = true;
        axe_man->play_audio_panjang_sekali(axe_man->audio_ss_singkat_2, axe_man->suara_kena_kapak);
    }
}

void sc_trigger_benda::on_trigger_enter(Collider& other) {
    GameObject& o = other.game_object();
    if (is_sack() && target && o.name == target->name) {
        set_slot0(mesh_bendanya, mat_transparan);
        set_slot0(mesh_targetnya, mat_normal);
    }
}

// Before the frame's sequences and animation run: the poses the physics steps see.
void sc_trigger_benda::update() { sweep_blade(); }

// Room for the strike's lists at load: the first blow in the middle of the chapter allocates nothing.
void sc_trigger_benda::prepare() {
    met_.reserve(2);
    hit_now_.reserve(2);
    overlapping_.reserve(128);  // the blade meets the bed, the body and its parts at once
}

void sc_trigger_benda::on_disable() {
    swept_ = false;
    met_.clear();
}

// A leg is hit by a strike, from the full bar until the button is armed again: the blade's box
// goes from its last pose to this one in steps of about 2 cm and 4 degrees, and each leg it touches
// on the way is hit once. A strike crosses a leg within about one rendered frame, which the
// physics steps (slower than the frames) can miss; and the axe held or raised against a leg is no
// blow (counted, it would disarm the empty bar with nothing left to arm it again).
void sc_trigger_benda::sweep_blade() {
    auto* box = get_component<BoxCollider>();
    PhysicsWorld* world = scene().find_service<PhysicsWorld>();
    const bool striking = sc_Gerakan_The_Davide_Voda && sc_Gerakan_The_Davide_Voda->kapak_kena_kaki;
    if (is_sack() || !striking || !box || !box->is_active_and_enabled() || !world) {
        on_disable();
        return;
    }
    const vec3 center = transform().transform_point(box->center);
    const quat rotation = transform().rotation();
    const vec3 half = 0.5f * box->size * transform().lossy_scale();
    int steps = 1;
    if (swept_) {
        const float moved = glm::distance(center, last_center_) / 0.02f;
        const float turned = glm::degrees(glm::angle(glm::normalize(glm::inverse(last_rotation_) * rotation))) / 4.0f;
        steps = std::clamp(int(std::ceil(std::max(moved, turned))), 1, 32);
    }
    // Moved out while the hits are told: a hit's steps may come back here.
    std::vector<GameObject*> legs = std::move(hit_now_);
    legs.clear();
    for (int i = 1; i <= steps; ++i) {
        const float f = float(i) / float(steps);
        const vec3 c = swept_ ? glm::mix(last_center_, center, f) : center;
        const quat r = swept_ ? glm::slerp(last_rotation_, rotation, f) : rotation;
        world->overlap_box(c, half, r, overlapping_, LayerMask::everything(), QueryTriggers::collide);
        for (Collider* x : overlapping_) {
            GameObject* o = &x->game_object();
            if (o->name != right_leg && o->name != left_leg) continue;
            if (std::find(met_.begin(), met_.end(), o) != met_.end()) continue;
            met_.push_back(o);
            legs.push_back(o);
        }
    }
    swept_ = true;
    last_center_ = center;
    last_rotation_ = rotation;
    for (GameObject* o : legs) meet_leg(*o);
    legs.clear();
    hit_now_ = std::move(legs);
}

void sc_trigger_benda::meet_leg(GameObject& o) {
    if (o.name == right_leg) {
        if (efek_kaki_kena_kapak_kanan) efek_kaki_kena_kapak_kanan->play();
        hit_step();
        if (gerakan_Player) gerakan_Player->ganti_material_luka_kanan(id_kena_kapak);
        // The demo edition ends the execution at the third hit.
        if (store().get_string("demo") == "ya" && id_kena_kapak == 3 && sc_Gerakan_The_Davide_Voda)
            sc_Gerakan_The_Davide_Voda->fungsi_tombol_skip_eksekusi_kapak();
        if (id_kena_kapak == 7)
            proses_akhir_kapak(0);
        else
            proses_habis_kena_kapak(1, &o);
    } else if (o.name == left_leg) {
        if (efek_kaki_kena_kapak_kiri) efek_kaki_kena_kapak_kiri->play();
        hit_step();
        if (gerakan_Player) gerakan_Player->ganti_material_luka_kiri(id_kena_kapak);
        if (id_kena_kapak == 7)
            proses_akhir_kapak(1);
        else
            proses_habis_kena_kapak(2, &o);
    }
}

// The leg answers to another name for 1.75 s, so one swing cannot count twice; a strike that
// landed on it meanwhile drains at the end.
Sequence sc_trigger_benda::proses_habis_kena_kapak(int id, GameObject* leg) {
    leg->name = "asal";
    co_await wait(0.25);
    drain_bar(sc_Gerakan_The_Davide_Voda);
    co_await wait(1.5);
    leg->name = id == 1 ? right_leg : left_leg;
    co_await wait(1);
    if (sc_Gerakan_The_Davide_Voda && sc_Gerakan_The_Davide_Voda->angka_proses_tekan_H >= 1)
        drain_bar(sc_Gerakan_The_Davide_Voda);
}

Sequence sc_trigger_benda::proses_akhir_kapak(int id) {
    if (sc_gerakan_the_davide_voda* axe_man = sc_Gerakan_The_Davide_Voda) {
        set_active(axe_man->Panel_action_eksekusi_mobile, false);
        set_active(axe_man->bg_progressbar, false);
        if (!ada_suara_ketawa) {
            ada_suara_ketawa = true;
            if (id_jml_ketawa <= 1) axe_man->play_audio_panjang_sekali(axe_man->audio_ss_ketawa, axe_man->suara_ketawa);
            id_jml_ketawa += 1;
        }
        if (!sekali_teriak) {
            axe_man->play_audio_panjang_sekali(axe_man->audio_ss_singkat_2, axe_man->suara_teriak_panjang);
            sekali_teriak = true;
        }
        axe_man->bs_tekan_H = false;
        axe_man->lepas_tekan_H = false;
        if (Animator* body = axe_man->anim_cc_davide_voda) {
            body->set_integer("aksi", 0);
            body->set_integer("aksi2", 8);
        }
    }
    co_await wait(6);
    ada_suara_ketawa = false;
    if (!sc_Script_Utama) co_return;
    if (id == 0 && !skip) sc_Script_Utama->munculkan_skenario(17);
    if (id == 1) sc_Script_Utama->munculkan_skenario(18);
}

VID_REGISTER(sc_trigger_benda) {
    FIELD(mesh_bendanya);
    FIELD(mesh_targetnya);
    FIELD(mat_transparan);
    FIELD(mat_normal);
    FIELD(target);
    FIELD(efek_kaki_kena_kapak_kanan);
    FIELD(efek_kaki_kena_kapak_kiri);
    FIELD(gerakan_Player);
    FIELD(sc_Script_Utama);
    FIELD(sc_Gerakan_The_Davide_Voda);
    FIELD(id_kena_kapak);
    FIELD(ada_suara_ketawa);
    FIELD(sekali_teriak);
    FIELD(skip);
    FIELD(id_jml_ketawa);
}

}  // namespace vid
