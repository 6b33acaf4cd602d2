// Play-script commands that move the player the way a player does:
//   look at NAME             turn the view until the interaction ray meets NAME: mouse motion on
//                            a desktop, drags on the look field on a handheld
//   walk to NAME [within D]  walk along the navigation mesh until NAME is within D metres
//                            (default 1.5): W and the mouse on a desktop, the joystick and the
//                            look field on a handheld; a trigger volume that the game takes
//                            away as the player steps into it counts as reached
// The view is steered by watching how far each bit of input turned it, as a player's hand
// learns the sensitivity, so neither command reads or writes the rig's speeds.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/script/script_runner.h"
#include "engine/ui/rect_layout.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"
#include "game/walkthrough/player_motion.h"

namespace vid {
namespace {

constexpr float pi = 3.14159265f;
constexpr float max_turn_per_frame = 5;  // degrees: a brisk turn, half a circle in 0.6 s
constexpr double look_budget = 6;        // seconds of game time to find the target
constexpr double walk_budget = 90;
constexpr double stuck_after = 3;  // seconds without getting closer
// Seconds a walk that cannot go on waits for a conversation: a cut-scene (a fade, a shot or two)
// comes first, up to about ten seconds.
constexpr double story_wait = 12;
constexpr float default_reach = 1.5f;

}  // namespace

float wrap_degrees(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

float yaw_of(vec3 d) { return std::atan2(d.x, d.z) * 180 / pi; }

namespace {

float pitch_of(vec3 d) {
    const float len = glm::length(d);
    return len > 0 ? std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) * 180 / pi : 0;
}

bool is_or_below(const GameObject* o, const GameObject& target) {
    for (; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

// The hand learns the sensitivity first, as a player does: a short nudge of the look input, a
// pause to see how far the view went (it may answer a frame late: the touch field is read
// before the mover), then degrees per unit of input on each axis, with their signs.
constexpr float nudge = 4;
constexpr int nudge_frames = 3, settle_frames = 2;
constexpr float least_gain = 0.01f;  // degrees per unit below which the view does not really turn

struct Gains {
    float yaw = 0, pitch = 0;
};

// Steps to turn by `error` degrees this frame: half way, at most a brisk turn (half way keeps the
// late answer from overshooting).
float steps_for(float error, float gain) {
    if (std::fabs(gain) < least_gain || std::fabs(error) < 0.2f) return 0;
    return std::clamp(std::clamp(0.5f * error, -max_turn_per_frame, max_turn_per_frame) / gain, -400.0f, 400.0f);
}

}  // namespace

PlayerControls::PlayerControls(ScriptContext& ctx) : ctx_(ctx) {}

PlayerControls::~PlayerControls() { release(); }

bool PlayerControls::find(std::string& error) {
    Scene* scene = ctx_.engine.scenes().active();
    if (!scene) {
        error = "no scene is loaded";
        return false;
    }
    scene_ = scene;
    const char* rig_name = on_desktop() ? "PlayerGame_PC" : "PlayerGame_HP";
    body_ = scene->find(rig_name);
    if (!body_ || !body_->active_in_hierarchy()) {
        error = std::string("the player's rig ") + rig_name + " is not in scene \"" + scene->name() + "\"";
        return false;
    }
    // The interaction ray starts where the raycaster sits (under the rig's camera).
    eye_ = nullptr;
    reach_ = 0;
    for (sc_raycast* ray : scene->find_components<sc_raycast>())
        if (ray->game_object().active_in_hierarchy()) {
            eye_ = &ray->game_object();
            reach_ = std::max(ray->maxDistance, 0.0f);
        }
    if (!eye_) {
        Camera* camera = seen_camera(*scene);
        eye_ = camera ? &camera->game_object() : body_;
    }
    if (on_handheld()) {
        joystick_ = scene->find("analog");
        look_field_ = scene->find("TouchScreen");
    }
    return true;
}

vec3 PlayerControls::eye_forward() const { return glm::normalize(eye_->transform.forward()); }
vec3 PlayerControls::eye_position() const { return eye_->transform.position(); }
vec3 PlayerControls::body_position() const { return body_->transform.position(); }

bool PlayerControls::turn(vec2 input, std::string& error) {
    if (scene_changed()) {
        error = "the scene changed under the player's hands";
        return false;
    }
    Input& in = ctx_.engine.input();
    if (on_desktop()) {
        in.add_mouse_delta(input);
        return true;
    }
    if (!look_field_ || !look_field_->active_in_hierarchy()) {
        error = "the look field (TouchScreen) is not shown: a player could not turn";
        return false;
    }
    bool found = false;
    const ScreenRect field = object_screen_rect(*look_field_, found);
    if (!found) {
        error = "the look field (TouchScreen) is not on a canvas";
        return false;
    }
    // One finger swipes across the field; at its edge it lifts and starts again from the middle.
    const vec2 next = look_finger_at_ + input;
    if (look_finger_ >= 0 && !field.contains(next)) {
        in.touch_up(look_finger_);
        look_finger_ = -1;
        return true;
    }
    if (look_finger_ < 0) {
        look_finger_ = free_touch();
        look_finger_at_ = field.center();
        in.touch_down(look_finger_, look_finger_at_);
        return true;
    }
    look_finger_at_ = next;
    in.touch_move(look_finger_, look_finger_at_);
    return true;
}

bool PlayerControls::walk(bool forward, std::string& error) {
    if (scene_changed()) {
        error = "the scene changed under the player's hands";
        return false;
    }
    Input& in = ctx_.engine.input();
    if (on_desktop()) {
        if (forward)
            in.press_key(Key::W);
        else
            in.release_key(Key::W);
        return true;
    }
    if (!forward) {
        if (walk_finger_ >= 0) in.touch_up(walk_finger_);
        walk_finger_ = -1;
        return true;
    }
    if (walk_finger_ >= 0) return true;
    if (!joystick_ || !joystick_->active_in_hierarchy()) {
        error = "the joystick (analog) is not shown: a player could not walk";
        return false;
    }
    bool found = false;
    const ScreenRect pad = object_screen_rect(*joystick_, found);
    if (!found) {
        error = "the joystick (analog) is not on a canvas";
        return false;
    }
    // Thumb down in the middle, then pushed to the top edge: straight ahead, full speed.
    walk_finger_ = free_touch();
    in.touch_down(walk_finger_, pad.center());
    ctx_.run_frames(1);
    in.touch_move(walk_finger_, vec2(pad.center().x, pad.min.y + 1));
    return true;
}

void PlayerControls::release() {
    Input& in = ctx_.engine.input();
    if (on_desktop()) in.release_key(Key::W);
    if (walk_finger_ >= 0) in.touch_up(walk_finger_);
    if (look_finger_ >= 0) in.touch_up(look_finger_);
    walk_finger_ = look_finger_ = -1;
}

int PlayerControls::free_touch() const {
    int id = 0;
    while (ctx_.engine.input().touch(id)) ++id;
    return id;
}

bool PlayerControls::scene_changed() const { return ctx_.engine.scenes().active() != scene_; }

std::vector<vec3> path_to(Scene& scene, vec3 from, vec3 goal, bool way_out) {
    Navigation& nav = scene.service<Navigation>();
    std::vector<vec3> corners;
    vec3 on_mesh;
    bool complete = false;
    if (!nav.ensure_built() || !nav.sample_position(goal, 3, on_mesh) ||
        !nav.find_path(from, on_mesh, corners, complete) || corners.empty())
        return {goal};  // nothing to walk on: straight at it
    if (complete || !way_out || path_length(from, corners) > 0.3f) return corners;
    // The player stands in a pocket the mesh leaves apart from the rest (a doorway it finds too
    // narrow, a corner behind a door), though a body fits through: the way out is the point of the
    // goal's part of the mesh nearest to where they stand, as the path from the goal's side ends.
    std::vector<vec3> back, onward;
    bool joined = false;
    if (!nav.find_path(on_mesh, from, back, joined) || back.empty() || path_length(from, {back.back()}) < 0.05f)
        return corners;
    const vec3 exit = back.back();
    if (!nav.find_path(exit, on_mesh, onward, joined)) return {exit};
    onward.insert(onward.begin(), exit);
    return onward;
}

float path_length(vec3 from, const std::vector<vec3>& corners) {
    float total = 0;
    for (vec3 c : corners) {
        total += glm::length(vec2(c.x - from.x, c.z - from.z));
        from = c;
    }
    return total;
}

GameObject* shown_target(ScriptContext& ctx, const std::string& name, std::string& error) {
    GameObject* o = script_named_object(ctx.engine, name, error);
    if (o && !o->active_in_hierarchy()) {
        error = "'" + o->path() + "' is not shown";
        return nullptr;
    }
    return o;
}

vec3 aim_point(const GameObject& target) {
    // The middle of its shape where it has one: a door is aimed at its leaf, not at its hinge.
    if (auto* c = target.get_component_in_children<Collider>())
        return c->game_object().transform.transform_point(c->local_center());
    return target.transform.position();
}

namespace {

// What the interaction ray meets now, if anything.
GameObject* ray_meets(PlayerControls& p) {
    Scene* scene = p.scene();
    PhysicsWorld* world = scene ? scene->find_service<PhysicsWorld>() : nullptr;
    if (!world) return nullptr;
    RaycastHit hit;
    if (!world->raycast(p.eye_position(), p.eye_forward(), hit)) return nullptr;
    // Within reach the game casts a ray only that long, and where it grazes two shapes at once (a
    // bowl standing on the table top) that ray may settle on the other one: the game's ray decides.
    RaycastHit in_reach;
    if (p.reach() > 0 && hit.distance <= p.reach())
        return world->raycast(p.eye_position(), p.eye_forward(), in_reach, p.reach()) ? in_reach.game_object : nullptr;
    return hit.game_object;
}

// Nudges the look input toward `toward` (the signs of the yaw and pitch still to turn) and
// measures how far the view went per unit.
// One short nudge of the view: how far it turned, in degrees per unit of input on each axis.
bool nudge_view(ScriptContext& ctx, PlayerControls& p, vec2 push, Gains& gains, std::string& error) {
    if (!p.turn(vec2(0), error)) return false;  // a finger on the look field first
    ctx.run_frames(1);
    if (p.scene_changed()) return true;
    const vec3 before = p.eye_forward();
    for (int i = 0; i < nudge_frames; ++i) {
        if (p.scene_changed()) return true;
        if (!p.turn(push, error)) return false;
        ctx.run_frames(1);
    }
    for (int i = 0; i < settle_frames; ++i) {
        if (p.scene_changed()) return true;
        if (!p.turn(vec2(0), error)) return false;
        ctx.run_frames(1);
    }
    if (p.scene_changed()) return true;
    const vec3 after = p.eye_forward();
    gains.yaw = wrap_degrees(yaw_of(after) - yaw_of(before)) / (push.x * nudge_frames);
    gains.pitch = (pitch_of(after) - pitch_of(before)) / (push.y * nudge_frames);
    return true;
}

bool learn_sensitivity(ScriptContext& ctx, PlayerControls& p, vec2 toward, Gains& gains, std::string& error) {
    const vec2 push(toward.x < 0 ? -nudge : nudge, toward.y < 0 ? -nudge : nudge);
    if (!nudge_view(ctx, p, push, gains, error)) return false;
    if (std::fabs(gains.pitch) >= least_gain || p.scene_changed()) return true;
    // Held at the end of its travel the view does not tilt that way: a hand tries the other way.
    Gains other;
    if (!nudge_view(ctx, p, vec2(push.x, -push.y), other, error)) return false;
    gains.pitch = other.pitch;
    return true;
}

bool look_at(ScriptContext& ctx, std::string& error) {
    if (ctx.words.size() != 3 || ctx.words[1] != "at") {
        error = "usage: look at NAME";
        return false;
    }
    const std::string& name = ctx.words[2];
    PlayerControls p(ctx);
    if (!p.find(error)) return false;
    GameObject* target = shown_target(ctx, name, error);
    if (!target) return false;
    const bool has_shape = target->get_component_in_children<Collider>() != nullptr;

    struct Aim {
        float yaw, pitch;
    };
    auto aim = [&]() {
        const vec3 to = aim_point(*target) - p.eye_position();
        const vec3 f = p.eye_forward();
        return Aim{wrap_degrees(yaw_of(to) - yaw_of(f)), pitch_of(to) - pitch_of(f)};
    };
    auto met_target = [&](GameObject* met, Aim a) {
        return has_shape ? is_or_below(met, *target) : std::fabs(a.yaw) < 1.5f && std::fabs(a.pitch) < 1.5f;
    };
    Aim a = aim();
    GameObject* met = ray_meets(p);
    if (met_target(met, a)) return true;

    Gains gains;
    if (!learn_sensitivity(ctx, p, vec2(a.yaw, a.pitch), gains, error)) return false;
    if (p.scene_changed()) return true;
    if (std::fabs(gains.pitch) < 0.5f * std::fabs(gains.yaw)) {
        // The view tilts as readily as it turns: a tilt much smaller than the turn means the nudge
        // pushed against the end of its travel (looking all the way down or up). Feel the other
        // way, as a hand does when the view will not tilt further.
        Gains other;
        if (!learn_sensitivity(ctx, p, vec2(a.yaw, -a.pitch), other, error)) return false;
        if (p.scene_changed()) return true;
        if (std::fabs(other.pitch) > std::fabs(gains.pitch)) gains.pitch = other.pitch;
    }
    if (std::fabs(gains.yaw) < least_gain) {
        error = "the view does not turn: a player could not look at '" + name + "'" +
                (on_desktop() && ctx.engine.input().pointer_lock != PointerLock::Locked
                     ? std::string(" (the pointer is free: the mouse moves it, not the view)")
                     : std::string(" (is the player frozen?)"));
        return false;
    }
    const long frames = std::lround(look_budget / ctx.frame_dt);
    for (long n = 0; n <= frames; ++n) {
        if (p.scene_changed()) return true;  // the story moved on
        a = aim();
        met = ray_meets(p);
        if (met_target(met, a)) {
            // The hand stops, and the view still answers the last bit of input (the look field a
            // frame late): on a small target that can carry it just past the edge. Still on it,
            // done; past it, turn back.
            p.release();
            ctx.run_frames(1);
            return true;
        }
        if (!p.turn(vec2(steps_for(a.yaw, gains.yaw), steps_for(a.pitch, gains.pitch)), error)) return false;
        ctx.run_frames(1);
    }
    error = "turned for " + std::to_string(long(look_budget)) + " s without the interaction ray meeting '" + name +
            "'" + (met ? " (it meets '" + met->path() + "')" : std::string(" (it meets nothing)"));
    return false;
}

// Whether the director shows a conversation.
bool conversation_open(ScriptContext& ctx) {
    const Scene* scene = ctx.engine.scenes().active();
    const sc_script_utama* director = scene ? scene->find_component<sc_script_utama>() : nullptr;
    return director && director->Panel_dialog && director->Panel_dialog->active_in_hierarchy();
}

// Lets go and waits a moment for a conversation (or the next scene) to take over.
bool story_took_over(ScriptContext& ctx, PlayerControls& p) {
    p.release();
    const long frames = std::lround(story_wait / ctx.frame_dt);
    for (long n = 0; n < frames; ++n) {
        if (p.scene_changed() || conversation_open(ctx)) return true;
        ctx.run_frames(1);
    }
    return p.scene_changed() || conversation_open(ctx);
}

// Walks the path to the target until it is within reach (or taken away, for a story trigger).
bool walk_path(ScriptContext& ctx, PlayerControls& p, GameObject& target, float reach, std::string& error) {
    const std::string& name = ctx.words[2];
    std::vector<vec3> corners;
    auto plan = [&]() { corners = path_to(*p.scene(), p.body_position(), aim_point(target), true); };
    // A story trigger that the game takes away as the player steps into it has been reached,
    // whatever the distance: the cut-scene it starts has the player's hands from then on.
    const Collider* volume = target.get_component_in_children<Collider>();
    const bool story_trigger = volume && volume->is_trigger;

    Gains gains;
    if (!learn_sensitivity(ctx, p, vec2(1, 0), gains, error)) return false;
    if (p.scene_changed()) return true;
    const long frames = std::lround(walk_budget / ctx.frame_dt);
    const long stuck_frames = std::lround(stuck_after / ctx.frame_dt);
    const long replan_frames = std::lround(0.5 / ctx.frame_dt);
    float best = 1e30f;
    long since_better = 0;
    for (long n = 0; n <= frames; ++n) {
        if (p.scene_changed()) return true;  // the story moved on
        const vec3 at = p.body_position();
        const vec3 goal = aim_point(target);
        if ((story_trigger && !target.active_in_hierarchy()) ||
            glm::length(vec2(goal.x - at.x, goal.z - at.z)) <= reach) {
            p.release();
            ctx.run_frames(1);
            return true;
        }
        if (n % replan_frames == 0) plan();
        while (corners.size() > 1 && glm::length(vec2(corners[0].x - at.x, corners[0].z - at.z)) < 0.3f)
            corners.erase(corners.begin());
        const float left = path_length(at, corners);
        if (left < best - 0.05f) {
            best = left;
            since_better = 0;
        } else if (++since_better > stuck_frames) {
            p.release();
            char where[96];
            std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
            error = "the player has not got closer to '" + name + "' for " + std::to_string(long(stuck_after)) +
                    " s: stuck at " + where + " with " + std::to_string(left) + " m to go (is the player frozen?)";
            return false;
        }
        // Face the next corner of the path and walk while roughly facing it.
        const float heading = wrap_degrees(yaw_of(corners[0] - at) - yaw_of(p.eye_forward()));
        if (!p.turn(vec2(steps_for(heading, gains.yaw), 0), error) || !p.walk(std::fabs(heading) < 40, error))
            return false;
        ctx.run_frames(1);
    }
    p.release();
    error = "walked for " + std::to_string(long(walk_budget)) + " s without reaching '" + name + "'";
    return false;
}

bool walk_to(ScriptContext& ctx, std::string& error) {
    const auto& w = ctx.words;
    float reach = default_reach;
    if (!(w.size() == 3 || (w.size() == 5 && w[3] == "within")) || w[1] != "to") {
        error = "usage: walk to NAME [within METRES]";
        return false;
    }
    if (w.size() == 5) {
        double d;
        if (!script_seconds(w[4], d) || d <= 0 || d > 1000) {
            error = "usage: walk to NAME [within METRES]";
            return false;
        }
        reach = float(d);
    }
    PlayerControls p(ctx);
    if (!p.find(error)) return false;
    GameObject* target = shown_target(ctx, w[2], error);
    if (!target) return false;

    if (walk_path(ctx, p, *target, reach, error)) return true;
    // A player who cannot walk on because a conversation has opened (or opens a moment later) is
    // not stuck: the story has their hands, as after a story trigger. A chase ends where the
    // chaser catches up, however far the player got.
    if (story_took_over(ctx, p)) {
        error.clear();
        return true;
    }
    return false;
}

const bool registered = [] {
    register_script_command("look", look_at);
    register_script_command("walk", walk_to);
    return true;
}();

}  // namespace
}  // namespace vid
