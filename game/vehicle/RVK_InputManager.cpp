/*
 * Samples the vehicle actions into one shared record, at most once per frame for each manager.
 * Whoever calls first in a frame, the manager's own update or an input processor, triggers the
 * read, so the result does not depend on update order.
 */
#include "game/vehicle/RVK_InputManager.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"

namespace vid {

RVK_InputActions& RVK_InputManager::inputActions() {
    static std::unique_ptr<RVK_InputActions> actions;
    if (!actions) {
        actions = std::make_unique<RVK_InputActions>();
        actions->Enable();
    }
    return *actions;
}

RVK_InputManager& RVK_InputManager::Instance(Scene& scene) {
    if (auto* found = scene.find_component<RVK_InputManager>()) return *found;
    return *scene.create_object("RVK_InputManager").add_component<RVK_InputManager>();
}

void RVK_InputManager::awake() {
    if (!inputs) inputs = std::make_shared<RVK_Inputs>();
}

void RVK_InputManager::update() { read_inputs(); }

void RVK_InputManager::read_inputs() {
    if (!inputs) inputs = std::make_shared<RVK_Inputs>();
    const long frame = game_clock().frame_count;
    // Later callers in the same frame leave here. The stored frame starts at -1, so frame 0 is
    // read as well.
    if (frame == read_frame_) return;
    read_frame_ = frame;
    const RVK_InputActions& actions = inputActions();
    const Input& in = input();
    // The record is written in place, not replaced, so a processor holding the same pointer sees
    // the new values.
    inputs->throttleInput = actions.Throttle().read_float(in);
    inputs->brakeInput = actions.Brake().read_float(in);
    inputs->steerInput = actions.Steering().read_float(in);
    inputs->handbrakeInput = actions.Handbrake().read_float(in);
}

VID_REGISTER(RVK_InputManager) { FIELD(inputs); }

}  // namespace vid
