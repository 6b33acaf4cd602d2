/*
 * Moves its object in a straight line towards the target's current position while gerak is set,
 * and ends the flight when its trigger meets kena_target.
 */
#include "game/interaction/sc_gerakan_benda.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "game/flow/sc_script_utama.h"
#include "game/player/sc_camera_bergetar.h"

namespace vid {

namespace {
constexpr float speed = 3.5f;  // units per second
}

void sc_gerakan_benda::update() {
    if (!gerak || !targetnya) return;
    Transform& t = transform();
    const vec3 to = targetnya->transform.position() - t.position();
    const float d = glm::length(to);
    const float step = speed * delta_time();
    // The last step lands exactly on the target instead of passing it. This branch also takes a
    // distance of 0, which would divide by zero in the other. At 0.02 s a frame, one step is 0.07
    // units.
    t.set_position(d <= step ? targetnya->transform.position() : t.position() + to / d * step);
}

void sc_gerakan_benda::on_trigger_enter(Collider& other) {
    if (sekali || other.game_object().name != "kena_target") return;
    sekali = true;
    gerak = false;
    // Shrunk to nothing, not destroyed, so this component stays in the scene.
    transform().local_scale = vec3(0.0f);
    if (sc_Camera_Bergetar) sc_Camera_Bergetar->kamera_bergetar(0.5f);
    if (game_object().name.find("batu") != std::string::npos && sc_Script_Utama)
        sc_Script_Utama->play_clip_once(sc_Script_Utama->audioSource_singkat, 16);
}

VID_REGISTER(sc_gerakan_benda) {
    FIELD(gerak);
    FIELD(targetnya);
    FIELD(sc_Camera_Bergetar);
    FIELD(sc_Script_Utama);
    FIELD(sekali);
}

}  // namespace vid
