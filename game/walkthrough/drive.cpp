// drive to NAME [within S]: wheel the wheelchair along the navigation mesh until it is over NAME,
// then stop. On a desktop W pushes, S brakes, A and D steer; on a handheld the thumbs hold the
// wheelchair panel's gas, brake and steering buttons. Fails after S seconds of game time (default
// 60) with how far the chair still is, or when it has been stuck for a while.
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

constexpr double default_drive_budget = 60;
constexpr double drive_stuck_after = 8;
constexpr double back_up_after = 1.5;  // seconds against something before backing off
constexpr double back_up_for = 1.2;
constexpr float arrive_distance = 0.35f;  // metres from the chair's middle to the spot
constexpr float steer_dead_band = 4;      // degrees of heading a player lets be
constexpr long most_braking_frames = 20;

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
    double budget = default_drive_budget;
    if (!((w.size() == 3 && w[1] == "to") ||
          (w.size() == 5 && w[1] == "to" && w[3] == "within" && script_seconds(w[4], budget)))) {
        error = "usage: drive to NAME [within SECONDS]";
        return false;
    }
    Scene* scene = ctx.engine.scenes().active();
    if (!scene) {
        error = "no scene is loaded";
        return false;
    }
    RVK_Drivetrain* drivetrain = nullptr;
    for (RVK_Drivetrain* d : scene->find_components<RVK_Drivetrain>())
        if (d->is_active_and_enabled()) drivetrain = d;
    GameObject* chair = drivetrain ? &drivetrain->game_object() : nullptr;
    if (!chair) {
        error = "the player is not in the wheelchair in scene \"" + scene->name() + "\"";
        return false;
    }
    GameObject* target = shown_target(ctx, w[2], error);
    if (!target) return false;
    Pedals pedals(ctx);
    if (!pedals.find(error)) return false;

    std::vector<vec3> corners;
    const long frames = std::lround(budget / ctx.frame_dt);
    const long stuck_frames = std::lround(drive_stuck_after / ctx.frame_dt);
    const long replan_frames = std::lround(0.5 / ctx.frame_dt);
    float best = 1e30f;
    long since_better = 0;
    long backing = 0;  // frames of backing off still to go
    long backed_at = -frames;
    const long back_up_frames = std::lround(back_up_after / ctx.frame_dt);
    for (long n = 0; n <= frames; ++n) {
        if (ctx.engine.scenes().active() != scene) return true;  // the story moved on
        if (!drivetrain->is_active_and_enabled()) {              // the story took him out of the chair on the way
            for (Pedals::Control c : {Pedals::gas, Pedals::brake, Pedals::left, Pedals::right}) pedals.set(c, false);
            return true;
        }
        const vec3 at = chair->transform.position();
        // What the player feels through the wheels (the chair moves in physics steps, not frames).
        const float speed = std::fabs(drivetrain->speed) / 3.6f;  // metres a second
        const vec3 goal = aim_point(*target);
        if (glm::length(vec2(goal.x - at.x, goal.z - at.z)) <= arrive_distance) {
            // There: let go and stamp on the brake for a moment. Held longer at a standstill, the
            // brake would start backing the chair away.
            pedals.set(Pedals::gas, false);
            pedals.set(Pedals::left, false);
            pedals.set(Pedals::right, false);
            for (long i = 0; i < most_braking_frames && std::fabs(drivetrain->speed) > 0.3f; ++i) {
                pedals.set(Pedals::brake, true);
                ctx.run_frames(1);
                if (ctx.engine.scenes().active() != scene) return true;  // the spot led on
            }
            pedals.set(Pedals::brake, false);
            ctx.run_frames(1);
            return true;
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
            error = "the wheelchair has not got closer to '" + w[2] + "' for " +
                    std::to_string(long(drive_stuck_after)) + " s: stuck at " + where + " with " +
                    std::to_string(left) + " m to go";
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
        // Close by, ease off the push so the chair does not roll past the spot.
        const float wanted = std::fabs(heading) > 30 || left < 1 ? 0.7f : 4.0f;
        pedals.set(Pedals::gas, speed < wanted);
        ctx.run_frames(1);
    }
    const vec3 at = chair->transform.position(), goal = aim_point(*target);
    char away[32];
    std::snprintf(away, sizeof away, "%.2f", glm::length(vec2(goal.x - at.x, goal.z - at.z)));
    error = "the wheelchair did not reach '" + target->path() + "' within " + script_format(budget) + " s (still " +
            away + " m away)";
    return false;
}

const bool drive_registered = [] {
    register_script_command("drive", drive_to);
    return true;
}();

}  // namespace
}  // namespace vid
