/*
 * Steers the cut-scene camera through three flags. `melihat_target()` clears them, picks a target
 * and sets the flags for one look; `update()` then applies the tilt and the turn each frame until
 * `stop_lihat()` clears them. `start()` has to choose `cameranya` first, because both the pose
 * copy and the depth switching work on it.
 */
#include "game/player/sc_camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/render/camera.h"

namespace vid {
namespace {

void set_depth(Camera* camera, float depth) {
    if (camera) camera->depth = depth;
}

// The rotation that looks along the level direction from `from` to `to`; the height between
// them is ignored, so the view only swings left or right.
bool level_look(vec3 from, vec3 to, quat& out) {
    const vec3 d(to.x - from.x, 0, to.z - from.z);
    // Points less than a millionth of a unit apart on the level have no usable direction, and
    // `out` is left unset. Otherwise an offset of (1, 5, 1) gives atan2(1, 1), a yaw of 45
    // degrees.
    if (glm::dot(d, d) < 1e-12f) return false;
    out = quat_from_euler(vec3(0, glm::degrees(std::atan2(d.x, d.z)), 0));
    return true;
}

}  // namespace

void sc_camera::start() { cameranya = on_handheld() ? Camera_HP : Camera_PC; }

void sc_camera::update() {
    Transform& t = transform();
    const float dt = delta_time();
    // Lowering x looks up and raising it looks down. At 7 degrees per second, half a second tilts
    // by 3.5 degrees.
    if (nengok_atas) {
        vec3 e = t.local_euler_angles();
        e.x -= dt * speed_nengok_atas;
        t.set_local_euler_angles(e);
    }
    if (nengok_bawah) {
        vec3 e = t.local_euler_angles();
        e.x += dt * speed_nengok_bawah;
        t.set_local_euler_angles(e);
    }
    // `goal` has no value until `level_look()` returns true, so that call must stay last in the
    // condition, before the slerp.
    quat goal;
    if (nengok && target && level_look(t.position(), target->transform.position(), goal))
        t.set_rotation(glm::slerp(t.rotation(), goal, dt * speed_nengok));
}

void sc_camera::melihat_target(int id) {
    if (id < 1 || id > 3) return;
    // Without this, id 3 after id 1 would tilt both ways at once, a net 28 degrees per second down
    // instead of 35.
    stop_lihat();
    switch (id) {
    case 1:
        sesaat_sebelum_rubah_ke_cutscene();
        target = target_1;
        nengok = nengok_atas = true;
        break;
    case 2:
        target = target_2;
        // No pose is copied for id 2, so the camera swings on from where it already is.
        nengok = nengok_atas = true;
        kembali_ke_camera_player();
        break;
    case 3:
        sesaat_sebelum_rubah_ke_cutscene();
        target = target_2;
        nengok = nengok_bawah = true;
        break;
    }
}

void sc_camera::stop_lihat() { nengok = nengok_atas = nengok_bawah = false; }
void sc_camera::invoke_stop_lihat() { stop_lihat(); }

void sc_camera::sesaat_sebelum_rubah_ke_cutscene() {
    if (Camera_cutscene && cameranya) {
        const Transform& from = cameranya->transform();
        Camera_cutscene->transform().set_position_and_rotation(from.position(), from.rotation());
    }
    set_depth(Camera_cutscene, 1);
    set_depth(cameranya, 0);
}

Sequence sc_camera::kembali_ke_camera_player() {
    co_await wait(0.5);
    stop_lihat();
    set_depth(Camera_cutscene, -1);
    set_depth(cameranya, 1);
}

VID_REGISTER(sc_camera) {
    FIELD(Camera_PC);
    FIELD(Camera_HP);
    FIELD(Camera_cutscene);
    FIELD(cameranya);
    FIELD(target_1);
    FIELD(target_2);
    FIELD(target);
    FIELD(nengok);
    FIELD(nengok_atas);
    FIELD(nengok_bawah);
    FIELD(speed_nengok);
    FIELD(speed_nengok_atas);
    FIELD(speed_nengok_bawah);
    OP(melihat_target);
    OP(stop_lihat);
    OP(invoke_stop_lihat);
    OP(sesaat_sebelum_rubah_ke_cutscene);
    OP(kembali_ke_camera_player);
}

}  // namespace vid
