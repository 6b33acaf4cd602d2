// drive to NAME [within D]: wheel the wheelchair along the navigation mesh until NAME is within
// D metres (default 1.5), then brake to a stop. On a desktop W pushes, S brakes, A and D steer; on a
// handheld the thumbs hold the wheelchair panel's gas, brake and steering buttons.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"
#include "engine/ui/script_pointer.h"
#include "game/vehicle/RVK_Drivetrain.h"
#include "game/walkthrough/player_motion.h"

namespace vid {
namespace {

constexpr double drive_budget = 120;
constexpr double stuck_after = 8;
constexpr double back_up_after = 1.5;  // seconds against something before backing off
constexpr double back_up_for = 1.2;
constexpr float default_reach = 1.5f;
constexpr float steer_dead_band = 4;  // degrees of heading a player lets be
constexpr float stopped = 0.15f;      // metres a second

// The four controls of the wheelchair, held down or let go as the thumbs or fingers would.
class Pedals {
public:
    enum Control { gas, brake, left, right, count };

    explicit Pedals(ScriptContext& ctx) : ctx_(ctx) {}
    ~Pedals() {
        for (int c = 0; c < count; ++c) set(Control(c), false);
    }

    bool find(std::string& error) {
        if (on_desktop()) return true;
        const char* names[count] = {"Button_gas", "Button_rem", "Button_kiri", "Button_kanan"};
        for (int c = 0; c < count; ++c) {
            GameObject* b = script_named_object(ctx_.engine, names[c], error);
            if (!b) return false;
            if (!script_screen_point(ctx_.engine, *b, at_[c], error)) {
                error += ": the wheelchair panel is not up";
                return false;
            }
        }
        return true;
    }

    void set(Control c, bool down) {
        Input& in = ctx_.engine.input();
        if (on_desktop()) {
            const Key keys[count] = {Key::W, Key::S, Key::A, Key::D};
            if (down)
                in.press_key(keys[c]);
            else
                in.release_key(keys[c]);
            return;
        }
        if (down == (finger_[c] >= 0)) return;
        if (down) {
            int id = 0;
            while (in.touch(id)) ++id;
            finger_[c] = id;
            in.touch_down(id, at_[c]);
        } else {
            in.touch_up(finger_[c]);
            finger_[c] = -1;
        }
    }

private:
    ScriptContext& ctx_;
    vec2 at_[count]{};
    int finger_[count] = {-1, -1, -1, -1};
};

bool drive_to(ScriptContext& ctx, std::string& error) {
    const auto& w = ctx.words;
    float reach = default_reach;
    if (!(w.size() == 3 || (w.size() == 5 && w[3] == "within")) || w[1] != "to") {
        error = "usage: drive to NAME [within METRES]";
        return false;
    }
    if (w.size() == 5) {
        double d;
        if (!script_seconds(w[4], d) || d <= 0 || d > 1000) {
            error = "usage: drive to NAME [within METRES]";
            return false;
        }
        reach = float(d);
    }
    Scene* scene = ctx.engine.scenes().active();
    if (!scene) {
        error = "no scene is loaded";
        return false;
    }
    GameObject* chair = nullptr;
    for (RVK_Drivetrain* d : scene->find_components<RVK_Drivetrain>())
        if (d->game_object().active_in_hierarchy()) chair = &d->game_object();
    if (!chair) {
        error = "the player is not in the wheelchair in scene \"" + scene->name() + "\"";
        return false;
    }
    GameObject* target = shown_target(ctx, w[2], error);
    if (!target) return false;
    Pedals pedals(ctx);
    if (!pedals.find(error)) return false;

    std::vector<vec3> corners;
    const long frames = std::lround(drive_budget / ctx.frame_dt);
    const long stuck_frames = std::lround(stuck_after / ctx.frame_dt);
    const long replan_frames = std::lround(0.5 / ctx.frame_dt);
    float best = 1e30f;
    long since_better = 0;
    vec3 last = chair->transform.position();
    bool arrived = false;
    long backing = 0;  // frames of backing off still to go
    long backed_at = -frames;
    const long back_up_frames = std::lround(back_up_after / ctx.frame_dt);
    for (long n = 0; n <= frames; ++n) {
        if (ctx.engine.scenes().active() != scene) {
            error = "the scene changed while driving to '" + w[2] + "'";
            return false;
        }
        const vec3 at = chair->transform.position();
        const float speed = glm::length(vec2(at.x - last.x, at.z - last.z)) / ctx.frame_dt;
        last = at;
        const vec3 goal = aim_point(*target);
        if (arrived || glm::length(vec2(goal.x - at.x, goal.z - at.z)) <= reach) {
            // There: let go of everything and brake until the chair stands (braking while slow
            // would put it in reverse).
            arrived = true;
            pedals.set(Pedals::gas, false);
            pedals.set(Pedals::left, false);
            pedals.set(Pedals::right, false);
            pedals.set(Pedals::brake, speed > 1.6f);
            if (speed < stopped && n > 0) {
                pedals.set(Pedals::brake, false);
                ctx.run_frames(1);
                return true;
            }
            ctx.run_frames(1);
            continue;
        }
        if (n % replan_frames == 0) corners = path_to(*scene, at, goal);
        while (corners.size() > 1 && glm::length(vec2(corners[0].x - at.x, corners[0].z - at.z)) < 0.4f)
            corners.erase(corners.begin());
        const float left = path_length(at, corners);
        if (left < best - 0.05f) {
            best = left;
            since_better = 0;
        } else if (++since_better > stuck_frames) {
            char where[96];
            std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
            error = "the wheelchair has not got closer to '" + w[2] + "' for " + std::to_string(long(stuck_after)) +
                    " s: stuck at " + where + " with " + std::to_string(left) + " m to go";
            return false;
        }
        const float heading = wrap_degrees(yaw_of(corners[0] - at) - yaw_of(chair->transform.forward()));
        // Up against a wall or a door frame: back off for a moment with the wheel turned the
        // other way, which swings the front toward the way on.
        if (backing == 0 && since_better >= back_up_frames && n - backed_at > 2 * back_up_frames && speed < 0.3f) {
            backing = std::lround(back_up_for / ctx.frame_dt);
            backed_at = n;
        }
        if (backing > 0) {
            --backing;
            pedals.set(Pedals::gas, false);
            pedals.set(Pedals::brake, true);
            pedals.set(Pedals::right, heading < 0);
            pedals.set(Pedals::left, heading >= 0);
            if (backing == 0) pedals.set(Pedals::brake, false);
            ctx.run_frames(1);
            continue;
        }
        // Steer at the next corner; push on gently through turns and ease off near the end.
        pedals.set(Pedals::right, heading > steer_dead_band);
        pedals.set(Pedals::left, heading < -steer_dead_band);
        const float wanted = std::fabs(heading) > 30 ? 0.8f : std::clamp(1.2f * left, 0.8f, 4.0f);
        pedals.set(Pedals::gas, speed < wanted);
        pedals.set(Pedals::brake, speed > wanted + 1.5f);
        ctx.run_frames(1);
    }
    error = "drove for " + std::to_string(long(drive_budget)) + " s without reaching '" + w[2] + "'";
    return false;
}

const bool registered = [] {
    register_script_command("drive", drive_to);
    return true;
}();

}  // namespace
}  // namespace vid
