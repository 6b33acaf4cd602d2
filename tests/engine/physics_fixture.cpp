/*
 * Turns physics callbacks into text events kept in arrival order, which count() matches by exact
 * string.
 */
#include "tests/engine/physics_fixture.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace vid::testing {

void ContactRecorder::on_trigger_enter(Collider& other) { events.push_back("enter " + other.game_object().name); }
void ContactRecorder::on_trigger_exit(Collider& other) { events.push_back("exit " + other.game_object().name); }
void ContactRecorder::on_collision_enter(const Collision& c) {
    // A hit is stored twice: as text for counting, and as the whole Collision for its details.
    events.push_back("hit " + c.game_object->name);
    collisions.push_back(c);
}
long ContactRecorder::count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

VID_REGISTER(ContactRecorder) {}

}  // namespace vid::testing
