/*
 * Moves an object through two targets and can turn it toward the current one. Each update takes a
 * step, tests for arrival and then turns, so a turn already uses a target switched in that same
 * frame. Moving and turning have separate flags and can run together.
 */
#include "game/actors/sc_move_ke_target.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/actors/body_turn.h"

namespace vid {

void sc_move_ke_target::start() { currentTarget = target1; }

void sc_move_ke_target::update() {
    const float dt = delta_time();
    Transform& self = transform();
    if (isMoving && currentTarget) {
        const vec3 to = currentTarget->transform.position() - self.position();
        // Normalizing a zero-length vector would put NaN into the position.
        if (glm::length(to) > 1e-5f) {
            const vec3 direction = glm::normalize(to);
            self.set_position(self.position() + direction * moveSpeed * dt);
            const std::string& name = game_object().name;
            const bool person = name.find("ibu") != std::string::npos || name.find("rizud") != std::string::npos;
            // The heading goes into the z angle over a fixed -90 on x: moving along +x gives 90,
            // along +z gives 0. Purely vertical movement keeps the old rotation.
            if (!person && (direction.x != 0 || direction.z != 0))
                self.set_euler_angles(vec3(-90, 0, glm::degrees(std::atan2(direction.x, direction.z))));
        }
        // At the default speed of 5 and 60 frames a second, one step is about 0.083, less than
        // this radius.
        auto near = [&](GameObject* t) { return t && glm::length(t->transform.position() - self.position()) < 0.1f; };
        // Both checks in one frame: with both targets at one point it stops as it gets there.
        if (currentTarget == target1 && near(target1)) currentTarget = target2;
        if (currentTarget == target2 && near(target2)) isMoving = false;
    }
    if (nengok) {
        if (currentTarget) turn_body_toward(self, currentTarget->transform.position() - self.position(), dt * 0.5f);
        if (!sekali) {
            sekali = true;
            invoke("stop_nengok", 5);
        }
    }
}

void sc_move_ke_target::stop_nengok() { nengok = false; }

VID_REGISTER(sc_move_ke_target) {
    FIELD(target1);
    FIELD(target2);
    FIELD(moveSpeed);
    FIELD(currentTarget);
    FIELD(isMoving);
    FIELD(nengok);
    FIELD(sekali);
    OP(stop_nengok);
}

}  // namespace vid
