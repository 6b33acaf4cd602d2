#include "game/actors/sc_bayangan_cermin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/camera.h"
#include "game/dialog/sc_isi_dialog.h"

namespace vid {

bool sc_bayangan_cermin::lagi_bercermin() const {
    const sc_isi_dialog* d = sc_Isi_Dialog;
    return d && d->id_dialog == id_dialog && d->dialog_ke >= dialog_ke_mulai && d->dialog_ke <= dialog_ke_selesai;
}

void sc_bayangan_cermin::late_update() {
    GameObject* standing = nullptr;
    for (GameObject* p : pemain)
        if (p && p->active_in_hierarchy()) standing = p;
    GameObject* shot = kamera_cermin ? &kamera_cermin->game_object() : nullptr;
    const bool on = lagi_bercermin() && cermin && standing && bayangan && shot;
    if (bayangan) bayangan->set_active(on);
    if (shot) shot->set_active(on);
    if (!on) return;

    vec3 n = cermin->transform.forward();
    n.y = 0;
    if (glm::length(n) < 1e-4f) return;
    n = glm::normalize(n);
    const vec3 glass = cermin->transform.position();
    // He stands where the player stands, turned to the glass.
    const vec3 feet = standing->transform.position();
    bayangan->transform.set_position(feet);
    bayangan->transform.look_at(feet - n);
    // Seen through the glass: a point above his feet mirrored to the far side of it.
    const vec3 eye = feet + vec3(0, tinggi_mata, 0);
    const float in_front = glm::dot(eye - glass, n);
    const vec3 seen_from = eye - 2.0f * in_front * n;
    shot->transform.set_position(seen_from);
    shot->transform.look_at(feet + vec3(0, tinggi_lihat, 0));
    // The near plane lies just past the glass wherever the frame meets it: the glass is upright,
    // so only the view's tilt and the frame's height move it.
    const vec3 f = shot->transform.forward();
    const float tilt = std::asin(std::clamp(std::abs(f.y), 0.0f, 1.0f));
    const float half = glm::radians(kamera_cermin->field_of_view * 0.5f);
    const float deepest = in_front * std::cos(half) / std::max(0.05f, std::cos(tilt + half));
    kamera_cermin->near_clip = std::max(0.1f, deepest + 0.02f);
}

VID_REGISTER(sc_bayangan_cermin) {
    FIELD(cermin);
    FIELD(pemain);
    FIELD(bayangan);
    FIELD(kamera_cermin);
    FIELD(sc_Isi_Dialog);
    FIELD(id_dialog);
    FIELD(dialog_ke_mulai);
    FIELD(dialog_ke_selesai);
    FIELD(tinggi_mata);
    FIELD(tinggi_lihat);
}

}  // namespace vid
