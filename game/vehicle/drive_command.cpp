// Play-script command that drives the wheelchair as a player would:
//   drive to NAME [within S]   push and steer toward that object until the chair is over it, then
//                              brake to a stop: W, A, D and S on a desktop, the wheelchair panel's
//                              buttons under the thumbs on a handheld. Fails after S seconds of
//                              game time (default 60) with how far the chair still is.
// The route is the script's: a wall between the chair and NAME stops it (drive to the doorway first).
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/script/script_runner.h"
#include "engine/ui/script_pointer.h"
#include "game/vehicle/RVK_Drivetrain.h"

namespace vid {
namespace {

constexpr float arrive_distance = 0.35f;   // metres from the chair's middle to the target
constexpr float straight_enough = 3;       // degrees off course that a player lets pass
constexpr double default_budget = 60;
constexpr long most_braking_frames = 20;  // held longer at a standstill, the brake would back away

// The four controls, pressed and released only when they change, as thumbs and fingers do.
class Controls {
public:
    explicit Controls(ScriptContext& ctx) : ctx_(ctx) {}
    ~Controls() {
        set(gas_, false, Key::W, "Button_gas", 7);
        set(brake_, false, Key::S, "Button_rem", 7);
        steer(0);
    }
    bool ok(std::string& error) const {
        if (!failure_.empty()) error = failure_;
        return failure_.empty();
    }
    void gas(bool on) { set(gas_, on, Key::W, "Button_gas", 7); }
    void brake(bool on) { set(brake_, on, Key::S, "Button_rem", 7); }
    void steer(int way) {
        if (way == way_) return;
        bool held = true, released = false;
        if (way_ < 0) set(held, false, Key::A, "Button_kiri", 8);
        if (way_ > 0) set(held, false, Key::D, "Button_kanan", 8);
        if (way < 0) set(released, true, Key::A, "Button_kiri", 8);
        if (way > 0) set(released, true, Key::D, "Button_kanan", 8);
        way_ = way;
    }

private:
    void set(bool& state, bool on, Key key, const char* button, int finger) {
        if (state == on) return;
        state = on;
        Input& in = ctx_.engine.input();
        if (on_desktop()) {
            on ? in.press_key(key) : in.release_key(key);
            return;
        }
        if (!on) {
            in.touch_up(finger);
            return;
        }
        std::string error;
        GameObject* b = script_named_object(ctx_.engine, button, error);
        vec2 at;
        if (!b || !script_screen_point(ctx_.engine, *b, at, error)) {
            if (failure_.empty()) failure_ = "the wheelchair panel: " + error;
            return;
        }
        in.touch_down(finger, at);
    }

    ScriptContext& ctx_;
    bool gas_ = false, brake_ = false;
    int way_ = 0;
    std::string failure_;
};

vec2 flat(vec3 v) { return vec2(v.x, v.z); }

bool drive_to(ScriptContext& ctx, std::string& error) {
    const auto& w = ctx.words;
    double budget = default_budget;
    if (!((w.size() == 3 && w[1] == "to") || (w.size() == 5 && w[1] == "to" && w[3] == "within" &&
                                               script_seconds(w[4], budget)))) {
        error = "usage: drive to NAME [within SECONDS]";
        return false;
    }
    GameObject* target = script_named_object(ctx.engine, w[2], error);
    if (!target) return false;
    auto* chair = static_cast<RVK_Drivetrain*>(script_component(ctx.engine, "RVK_Drivetrain", error));
    if (!chair) return false;
    if (!chair->is_active_and_enabled()) {
        error = "the wheelchair '" + chair->game_object().path() + "' is not in play";
        return false;
    }
    const Transform& seat = chair->transform();
    auto distance = [&] { return glm::length(flat(target->transform.position()) - flat(seat.position())); };

    Controls controls(ctx);
    bool arrived = false;
    for (long frame = 0, frames = std::lround(budget / ctx.frame_dt); frame < frames; ++frame) {
        const vec2 to = flat(target->transform.position()) - flat(seat.position());
        if (glm::length(to) < arrive_distance) {
            arrived = true;
            break;
        }
        const vec2 ahead = glm::normalize(flat(seat.forward()) + vec2(1e-6f, 0));
        const vec2 right(ahead.y, -ahead.x);
        const float off = glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, ahead)));
        controls.steer(std::abs(off) < straight_enough ? 0 : off > 0 ? 1 : -1);
        // Close by, ease off the push so the chair does not overshoot the spot.
        controls.gas(glm::length(to) > 1.0f || chair->speed < 2.5f);
        if (!controls.ok(error)) return false;
        ctx.run_frames(1);
        if (ctx.engine.quit_requested()) return true;
    }
    controls.gas(false);
    controls.steer(0);
    for (long i = 0; arrived && i < most_braking_frames && chair->speed > 0.3f; ++i) {
        controls.brake(true);
        if (!controls.ok(error)) return false;
        ctx.run_frames(1);
    }
    controls.brake(false);
    ctx.run_frames(1);
    if (!arrived) {
        error = "the wheelchair did not reach '" + target->path() + "' within " + script_format(budget) +
                " s (still " + script_format(std::round(distance() * 100) / 100) + " m away)";
        return false;
    }
    return true;
}

[[maybe_unused]] const bool registered = [] {
    register_script_command("drive", drive_to);
    return true;
}();

}  // namespace
}  // namespace vid
