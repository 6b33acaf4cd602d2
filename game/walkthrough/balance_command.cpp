// balance [within S]: keep the ball on the balance beam the way a player does, watching where the
// ball is rolling and tipping the beam against it: the left or right mouse button on a desktop,
// the red or blue button on a handheld. It plays the stage from its start (the play button or P,
// given before) until it is won: after a fall it reads the fall's conversation through and starts
// the walk again, as a player does (the game makes each try easier). Fails when no walk starts
// within two seconds, a walk outlasts S seconds of game time (default 40), or the stage is lost
// five times.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"
#include "engine/ui/script_pointer.h"
#include "game/flow/sc_script_utama.h"
#include "game/minigames/sc_balance_code.h"

namespace vid {
namespace {

constexpr double default_walk_budget = 40;
constexpr double start_within = 2;
// What a player aims for: the beam tipped against where the ball is and where it is rolling.
constexpr float lean_per_metre = 0.15f;
constexpr float lean_per_speed = 0.3f;  // per metre a second
constexpr float most_lean = 0.1f;       // the sine of the steepest tip a player allows
constexpr double between_taps = 0.05;
constexpr int most_tries = 5;
constexpr double offered_within = 30;  // from a fall to the walk offered again, the words read

// The two ways of tipping the beam: the mouse buttons, or the two on-screen buttons.
class Tipping {
public:
    explicit Tipping(ScriptContext& ctx) : ctx_(ctx) {}

    bool find(const sc_balance_code& beam, std::string& error) {
        if (on_desktop()) return true;
        const GameObject* buttons[2] = {beam.Button_atas_kiri, beam.Button_atas_kanan};
        for (int side = 0; side < 2; ++side)
            if (!buttons[side] || !script_screen_point(ctx_.engine, *buttons[side], at_[side], error)) {
                if (!buttons[side]) error = "the balance beam has no tipping buttons";
                return false;
            }
        return true;
    }

    // One short press: 0 the left button, 1 the right one.
    void tap(int side) {
        Input& in = ctx_.engine.input();
        if (on_desktop()) {
            in.press_mouse(side);
            ctx_.run_frames(1);
            in.release_mouse(side);
        } else {
            int id = 0;
            while (in.touch(id)) ++id;
            in.touch_down(id, at_[side]);
            ctx_.run_frames(1);
            in.touch_up(id);
        }
        ctx_.run_frames(1);
    }

private:
    ScriptContext& ctx_;
    vec2 at_[2]{};
};

// The ball's place along the beam, in metres from its middle (positive toward the beam's +x end).
float along_beam(const sc_balance_code& beam) {
    const Transform& t = beam.transform();
    const vec3 local = glm::inverse(t.rotation()) * (beam.bolanya->transform.position() - t.position());
    return local.x;
}

// How far the beam's +x end is up: the sine of its tip.
float tip_of(const sc_balance_code& beam) { return (beam.transform().rotation() * vec3(1, 0, 0)).y; }

// One walk of the beam, from its start until it ends (won or lost) or the story moves on. A walk
// that began and ended before this (he dawdled and fell) counts as played.
bool walk_the_beam(ScriptContext& ctx, Scene* scene, sc_balance_code& beam, double budget, std::string& error) {
    const long start_frames = std::lround(start_within / ctx.frame_dt);
    const GameObject* panel = beam.sc_Script_Utama ? beam.sc_Script_Utama->Panel_balanced_ball : nullptr;
    for (long n = 0; !beam.mulai; ++n) {
        if (!is_active(panel)) return true;
        if (n >= start_frames) {
            error = "the balance walk has not started (press P, or its play button, first)";
            return false;
        }
        ctx.run_frames(1);
        if (ctx.engine.scenes().active() != scene) return true;
    }
    Tipping tipping(ctx);
    if (!tipping.find(beam, error)) return false;

    const long frames = std::lround(budget / ctx.frame_dt);
    const long cooldown = std::max(1L, std::lround(between_taps / ctx.frame_dt));
    long last_tap = -cooldown;
    int last_side = -1;  // the button pressed last: the way the beam keeps tipping
    float was = along_beam(beam);
    for (long n = 0; n <= frames;) {
        if (ctx.engine.scenes().active() != scene || !beam.mulai) return true;  // won, lost or moved on
        const float at = along_beam(beam);
        const float speed = (at - was) / float(ctx.frame_dt);
        // The beam keeps tipping the way of the last button: the left one raises its +x end.
        const float wanted = std::clamp(lean_per_metre * at + lean_per_speed * speed, -most_lean, most_lean);
        const int side = tip_of(beam) < wanted ? 0 : 1;
        if (side != last_side && n - last_tap >= cooldown) {
            tipping.tap(side);  // two frames
            last_side = side;
            last_tap = n;
            n += 2;
            was = at;
            continue;
        }
        was = at;
        ctx.run_frames(1);
        ++n;
    }
    error = "the balance walk was still going after " + script_format(budget) + " s";
    return false;
}

// After a fall: his mother's words (read through, a pause while he is helped up, read on), then
// the walk is offered again and started, as a player does.
bool back_on_the_beam(ScriptContext& ctx, Scene* scene, sc_balance_code& beam, std::string& error) {
    const sc_script_utama* d = beam.sc_Script_Utama;
    if (!d) {
        error = "the balance beam has no director";
        return false;
    }
    const long frames = std::lround(offered_within / ctx.frame_dt);
    bool fallen = false;  // the walk's panel goes away as he falls
    for (long n = 0; n < frames; ++n) {
        if (ctx.engine.scenes().active() != scene) return true;
        fallen = fallen || !is_active(d->Panel_balanced_ball);
        if (fallen && is_active(d->Panel_balanced_ball))
            return run_script_command(ctx, "tap P|button_play_balance 1", error);
        if (is_active(d->Panel_dialog)) {
            if (!run_script_command(ctx, "dialog through", error)) return false;
            continue;
        }
        ctx.run_frames(1);
    }
    error = "the balance walk was not offered again " + script_format(offered_within) + " s after the fall";
    return false;
}

bool balance(ScriptContext& ctx, std::string& error) {
    const auto& w = ctx.words;
    double budget = default_walk_budget;
    if (!(w.size() == 1 || (w.size() == 3 && w[1] == "within" && script_seconds(w[2], budget)))) {
        error = "usage: balance [within SECONDS]";
        return false;
    }
    Scene* scene = ctx.engine.scenes().active();
    sc_balance_code* beam = scene ? scene->find_component<sc_balance_code>() : nullptr;
    if (!beam || !beam->bolanya) {
        error = "there is no balance beam here";
        return false;
    }
    for (int tries = 1;; ++tries) {
        if (!walk_the_beam(ctx, scene, *beam, budget, error)) return false;
        // Won when the countdown ran out; a fall sets it going again for the next try.
        if (ctx.engine.scenes().active() != scene || beam->timeRemaining <= 0) return true;
        if (tries == most_tries) {
            error = "the ball fell off the beam " + std::to_string(tries) + " times";
            return false;
        }
        if (!back_on_the_beam(ctx, scene, *beam, error)) return false;
    }
}

const bool balance_command_registered = [] {
    register_script_command("balance", balance);
    return true;
}();

}  // namespace
}  // namespace vid
