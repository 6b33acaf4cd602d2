#include "game/player/first_person_controller.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"

namespace vid {

void FirstPersonController::start() {
    FirstPersonKit::start();
    hentikan_suara_langkah_kaki();
    load_database();
}

// Mode 0 leaves a creep of look (0.001) rather than none.
void FirstPersonController::bisa_gerak(int mode) {
    switch (mode) {
    case 0:
        MoveSpeed = SprintSpeed = 0;
        RotationSpeed = 0.001f;
        break;
    case 1:
        MoveSpeed = SprintSpeed = 0;
        RotationSpeed = kec_mousenya;
        break;
    case 2:
        MoveSpeed = 4;
        SprintSpeed = 6;
        RotationSpeed = kec_mousenya;
        break;
    case 3:
        MoveSpeed = 4;
        SprintSpeed = 6;
        RotationSpeed = 0.001f;
        break;
    default: break;
    }
    store().set_int("bisa_gerak", mode);
}

void FirstPersonController::load_database() {
    kec_mousenya = float(store().get_int("mouse_sensitivity")) / 100.0f + 4.0f;
}

void FirstPersonController::hentikan_suara_langkah_kaki() {
    with(audio_s_melangkah, [](AudioSource& s) { s.set_enabled(false); });
}

// The step's pitch follows the exact target speed; speeds without a row keep the last pitch, and
// the half volume of a creeping walk stays once set.
void FirstPersonController::on_target_speed(float target_speed) {
    with(audio_s_melangkah, [&](AudioSource& s) {
        if (target_speed <= 0) {
            s.set_enabled(false);
            return;
        }
        s.set_enabled(true);
        if (target_speed == 1) {
            s.pitch = 0.35f;
            s.volume = 0.5f;
        } else if (target_speed == 2) {
            s.pitch = 0.75f;
        } else if (target_speed == 4) {
            s.pitch = 1.0f;
        } else if (target_speed == 6) {
            s.pitch = 1.25f;
        }
    });
}

VID_REGISTER(FirstPersonController) {
    type.base<FirstPersonKit>();
    FIELD(kec_mousenya);
    FIELD(audio_s_melangkah);
    OP(bisa_gerak);
    OP(load_database);
    OP(hentikan_suara_langkah_kaki);
}

}  // namespace vid
