// Play-script commands that move the player the way a player does:
//   look at NAME             turn the view until the interaction ray meets NAME: mouse motion on
//                            a desktop, drags on the look field on a handheld; where the view
//                            tilts no further and NAME is still beyond its edge, step back
//   walk to NAME [within D]  walk along the navigation mesh until NAME is within D metres
//                            (default 1.5): W and the mouse on a desktop, the joystick and the
//                            look field on a handheld; a trigger volume that the game takes
//                            away as the player steps into it counts as reached
// The view is steered by watching how far each bit of input turned it, as a player's hand
// learns the sensitivity, so neither command reads or writes the rig's speeds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/engine.h"
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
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
constexpr double walk_stuck_after = 3;  // seconds without getting closer
// Seconds a walk that cannot go on waits for a conversation: a cut-scene (a fade, a shot or two)
// comes first, up to about ten seconds.
constexpr double story_wait = 12;
constexpr float default_reach = 1.5f;
// A view held at the end of its tilt for this many frames, with the target more than this many
// degrees beyond it, tilts no further: a player steps back (at most this far).
constexpr int held_frames = 8;
constexpr float held_after_degrees = 3;
constexpr float most_backing = 1.2f;
// On the target's middle with something else in the way for half a second (long enough for
// someone walking past), a player goes round it: to a spot at most this far to walk.
constexpr int hidden_frames = 30;
constexpr float most_round_walk = 3;
// Either walk ends within a step of its spot.
constexpr float stance_reach = 0.08f;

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

std::string format_metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", m);
    return text;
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

namespace {

// Whether a body walks straight from `from` to `to`: nothing solid across the way, at the height
// of the shins, the waist or the shoulders, in the middle or at either side of a body's width, but
// the walker's own body (where the rays start).
bool nothing_between(PhysicsWorld& world, vec3 from, vec3 to) {
    const vec3 across(to.x - from.x, 0, to.z - from.z);
    const float length = glm::length(across);
    if (length < 0.01f) return true;
    const vec3 along = across / length;
    const vec3 side(along.z, 0, -along.x);
    for (float up : {0.2f, 0.9f, 1.6f})
        for (float aside : {-0.3f, 0.0f, 0.3f}) {
            vec3 start = from + vec3(0, up, 0) + side * aside;
            float left = length;
            for (int tries = 0; tries < 4 && left > 0; ++tries) {
                RaycastHit hit;
                if (!world.raycast(start, along, hit, left, LayerMask::everything(), QueryTriggers::ignore)) break;
                const bool own =
                    dynamic_cast<CharacterController*>(hit.collider) && left == length && hit.distance < 0.5f;
                if (!own) return false;
                start += along * (hit.distance + 0.01f);
                left -= hit.distance + 0.01f;
            }
        }
    return true;
}

// Where a player up on something steps down: the nearest point of the floor around them (within
// two metres) with nothing in the way, from which the goal can be walked to.
std::optional<vec3> step_down(Scene& scene, Navigation& nav, vec3 from, vec3 goal) {
    PhysicsWorld* world = scene.find_service<PhysicsWorld>();
    constexpr int directions = 16;
    for (float d = 0.5f; d <= 2.0f; d += 0.25f) {
        std::optional<vec3> best;
        float best_way = std::numeric_limits<float>::infinity();
        for (int i = 0; i < directions; ++i) {
            const float a = float(i) * 2 * pi / directions;
            vec3 floor;
            if (!nav.sample_position(vec3(from.x + std::sin(a) * d, from.y, from.z + std::cos(a) * d), 0.2f, floor) ||
                from.y - floor.y < 0.3f)
                continue;
            std::vector<vec3> way;
            bool complete = false;
            if (!nav.find_path(floor, goal, way, complete) || !complete) continue;
            if (world && !nothing_between(*world, from, floor)) continue;
            const float length = path_length(floor, way);
            if (length < best_way) {
                best_way = length;
                best = floor;
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace

std::vector<vec3> path_to(Scene& scene, vec3 from, vec3 goal, bool way_out) {
    Navigation& nav = scene.service<Navigation>();
    std::vector<vec3> corners;
    vec3 on_mesh;
    bool complete = false;
    if (!nav.ensure_built() || !nav.sample_position(goal, 3, on_mesh) ||
        !nav.find_path(from, on_mesh, corners, complete) || corners.empty())
        return {goal};  // nothing to walk on: straight at it
    // Up on something the mesh leaves out (a bed the player stepped onto), the nearest part of
    // the mesh may be the far side of a wall: a player steps down where nothing is in the way.
    vec3 under;
    if (way_out && !nav.sample_position(from, 0.4f, under) && nav.sample_position(from, 2, under) &&
        from.y - under.y > 0.3f) {
        if (const std::optional<vec3> down = step_down(scene, nav, from, on_mesh)) {
            std::vector<vec3> onward;
            if (!nav.find_path(*down, on_mesh, onward, complete)) return {*down};
            onward.insert(onward.begin(), *down);
            return onward;
        }
        return {on_mesh};  // hemmed in: straight for the goal, sliding past what is in the way
    }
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

// What the interaction ray meets now, if anything, and how far along it.
GameObject* ray_meets(PlayerControls& p, float& distance) {
    Scene* scene = p.scene();
    PhysicsWorld* world = scene ? scene->find_service<PhysicsWorld>() : nullptr;
    if (!world) return nullptr;
    RaycastHit hit;
    if (!world->raycast(p.eye_position(), p.eye_forward(), hit)) return nullptr;
    distance = hit.distance;
    // Within reach the game casts a ray only that long, and where it grazes two shapes at once (a
    // bowl standing on the table top) that ray may settle on the other one: the game's ray decides.
    RaycastHit in_reach;
    if (p.reach() > 0 && hit.distance <= p.reach()) {
        if (!world->raycast(p.eye_position(), p.eye_forward(), in_reach, p.reach())) return nullptr;
        distance = in_reach.distance;
        return in_reach.game_object;
    }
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

bool walk_path(ScriptContext& ctx, PlayerControls& p, const std::function<vec3()>& where, const GameObject* trigger,
               float reach, const std::string& name, std::string& error);

// Whether the view from `eye`, turned toward the target and tilted toward it as far as
// `lowest_pitch` allows, meets it within the game's reach (the player's own rig is no obstacle).
bool sees_from(PhysicsWorld& world, const PlayerControls& p, vec3 eye, const GameObject& target, float lowest_pitch) {
    const vec3 to = aim_point(target) - eye;
    const float yaw = yaw_of(to) * pi / 180;
    const float pitch = std::max(pitch_of(to), lowest_pitch + 0.5f) * pi / 180;
    const vec3 along(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    vec3 from = eye;
    for (int tries = 0; tries < 4; ++tries) {
        float left = std::numeric_limits<float>::infinity();
        if (p.reach() > 0) left = p.reach() - glm::length(from - eye);
        RaycastHit hit;
        if (left <= 0 || !world.raycast(from, along, hit, left)) return false;
        if (!is_or_below(hit.game_object, *p.body())) return is_or_below(hit.game_object, target);
        from = from + along * (hit.distance + 0.01f);
    }
    return false;
}

// Where a player stands to see the target: between `nearest` and `furthest` metres from it (on
// the ground), on the bearing they stand on or round it by up to `most_round` degrees either way,
// on the walkable mesh, where the view (tilted no lower than `lowest_pitch`) meets it with a hand's
// breadth to spare nearer and further. The one nearest to walk.
std::optional<vec3> stance_to_see(PlayerControls& p, const GameObject& target, float lowest_pitch, float nearest,
                                  float furthest, int most_round) {
    Scene& scene = *p.scene();
    PhysicsWorld* world = scene.find_service<PhysicsWorld>();
    Navigation& nav = scene.service<Navigation>();
    if (!world || !nav.ensure_built()) return std::nullopt;
    const vec3 body = p.body_position();
    const vec3 eye_offset = p.eye_position() - body;
    const vec3 aim = aim_point(target);
    const vec2 away(body.x - aim.x, body.z - aim.z);
    const float bearing =
        glm::length(away) > 0.01f ? std::atan2(away.x, away.y) : (yaw_of(p.eye_forward()) + 180) * pi / 180;
    constexpr float step = 0.05f;
    constexpr int spare_steps = 3;  // seen from this many steps nearer and further too
    std::optional<vec3> best;
    float best_walk = std::numeric_limits<float>::infinity();
    for (int round = 0; round <= 2 * most_round / 10; ++round) {
        const int tens = (round + 1) / 2 * (round % 2 ? 1 : -1);  // 0, 1, -1, 2, -2, ...
        const float degrees = float(tens * 10);
        const float b = bearing + degrees * pi / 180;
        int seen = 0;
        for (float d = nearest; d <= furthest; d += step) {
            const vec3 stand(aim.x + std::sin(b) * d, body.y, aim.z + std::cos(b) * d);
            vec3 on_mesh;
            const bool walkable = nav.sample_position(stand, 0.5f, on_mesh) &&
                                  glm::length(vec2(on_mesh.x - stand.x, on_mesh.z - stand.z)) < 0.02f;
            seen = walkable && sees_from(*world, p, stand + eye_offset, target, lowest_pitch) ? seen + 1 : 0;
            if (seen < 2 * spare_steps + 1) continue;
            const float middle = d - spare_steps * step;
            const vec3 spot(aim.x + std::sin(b) * middle, body.y, aim.z + std::cos(b) * middle);
            const float walk = path_length(body, path_to(scene, body, spot, true));
            if (walk <= most_round_walk && walk < best_walk) {
                best_walk = walk;
                best = spot;
            }
            break;  // on this bearing nearer is better
        }
    }
    return best;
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
    // A target whose middle is within the game's reach is looked at where the game's ray meets it
    // too (the far corner of a tall box, met first by a view swinging round, is out of reach).
    auto met_target = [&](GameObject* met, float distance, Aim a) {
        if (!has_shape) return std::fabs(a.yaw) < 1.5f && std::fabs(a.pitch) < 1.5f;
        const bool within_reach = p.reach() > 0 && glm::length(aim_point(*target) - p.eye_position()) <= p.reach();
        return is_or_below(met, *target) && (!within_reach || distance <= p.reach());
    };
    Aim a = aim();
    float distance = 0;
    GameObject* met = ray_meets(p, distance);
    if (met_target(met, distance, a)) return true;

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
    float last_pitch = pitch_of(p.eye_forward());
    int held = 0;    // frames the view has not tilted though the hand tilts it toward the target
    int hidden = 0;  // frames the view has been on the target's middle with something else in the way
    int moves = 0;
    for (long n = 0; n <= frames; ++n) {
        if (p.scene_changed()) return true;  // the story moved on
        a = aim();
        met = ray_meets(p, distance);
        if (met_target(met, distance, a)) {
            // The hand stops, and the view still answers the last bit of input (the look field a
            // frame late): on a small target that can carry it just past the edge. Still on it,
            // done; past it, turn back.
            p.release();
            ctx.run_frames(1);
            return true;
        }
        const float tilt = steps_for(a.pitch, gains.pitch);
        const float pitch_now = pitch_of(p.eye_forward());
        // Turned to face it and the view at rest: it does not tilt the last of the way, or it is
        // on the target's middle (or as near as it tilts) and something else meets the ray first.
        const bool settled = std::fabs(a.yaw) < 1.5f && std::fabs(pitch_now - last_pitch) < 0.05f;
        const bool at_its_end = settled && tilt != 0 && std::fabs(a.pitch) > 0.5f;
        const bool too_low_now = at_its_end && std::fabs(a.pitch) > held_after_degrees;
        held = too_low_now ? held + 1 : 0;
        const bool in_the_way = settled && !too_low_now && has_shape && met && !is_or_below(met, *target);
        hidden = in_the_way ? hidden + 1 : 0;
        last_pitch = pitch_now;
        if (held >= held_frames || hidden >= hidden_frames) {
            // The view tilts no further and the target is still beyond its edge (below it, from a
            // handheld's eye close over a bed): a player steps back, or a little round it, to
            // where the view at its lowest meets it. Something in the way: they go round it to
            // where nothing is. Then they look again.
            const bool too_low = held >= held_frames;
            const vec3 body = p.body_position(), middle = aim_point(*target);
            const float from = glm::length(vec2(body.x - middle.x, body.z - middle.z));
            const float reach = p.reach() > 0 ? p.reach() : 3.0f;
            std::optional<vec3> stance;
            if (moves < 2)
                stance = too_low ? stance_to_see(p, *target, pitch_now, from + 0.05f, from + most_backing, 60)
                                 : stance_to_see(p, *target, at_its_end ? pitch_now : -89, 0.6f, reach - 0.3f, 180);
            if (!stance) {
                p.release();
                if (too_low)
                    error = "the view tilts no further toward '" + name + "', and no step back within " +
                            format_metres(most_backing) + " brings it into view";
                else
                    error = "'" + name + "' is behind '" + met->path() + "' wherever a player stands within reach";
                return false;
            }
            p.release();
            if (!walk_path(
                    ctx, p, [stance] { return *stance; }, nullptr, stance_reach, name, error))
                return false;
            if (p.scene_changed()) return true;
            ++moves;
            held = hidden = 0;
            n = 0;
            last_pitch = pitch_of(p.eye_forward());
            continue;
        }
        if (!p.turn(vec2(steps_for(a.yaw, gains.yaw), tilt), error)) return false;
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

// Walks the path to the goal until it is within reach (or `trigger`, a story trigger at the goal,
// is taken away).
bool walk_path(ScriptContext& ctx, PlayerControls& p, const std::function<vec3()>& where, const GameObject* trigger,
               float reach, const std::string& name, std::string& error) {
    std::vector<vec3> corners;
    auto plan = [&]() { corners = path_to(*p.scene(), p.body_position(), where(), true); };

    Gains gains;
    if (!learn_sensitivity(ctx, p, vec2(1, 0), gains, error)) return false;
    if (p.scene_changed()) return true;
    const long frames = std::lround(walk_budget / ctx.frame_dt);
    const long stuck_frames = std::lround(walk_stuck_after / ctx.frame_dt);
    const long replan_frames = std::lround(0.5 / ctx.frame_dt);
    float best = 1e30f;
    long since_better = 0;
    for (long n = 0; n <= frames; ++n) {
        if (p.scene_changed()) return true;  // the story moved on
        const vec3 at = p.body_position();
        const vec3 goal = where();
        if ((trigger && !trigger->active_in_hierarchy()) || glm::length(vec2(goal.x - at.x, goal.z - at.z)) <= reach) {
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
            error = "the player has not got closer to '" + name + "' for " + std::to_string(long(walk_stuck_after)) +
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

    // A story trigger that the game takes away as the player steps into it has been reached,
    // whatever the distance: the cut-scene it starts has the player's hands from then on.
    const Collider* volume = target->get_component_in_children<Collider>();
    const GameObject* trigger = volume && volume->is_trigger ? target : nullptr;
    if (walk_path(
            ctx, p, [target] { return aim_point(*target); }, trigger, reach, w[2], error))
        return true;
    // A player who cannot walk on because a conversation has opened (or opens a moment later) is
    // not stuck: the story has their hands, as after a story trigger. A chase ends where the
    // chaser catches up, however far the player got.
    if (story_took_over(ctx, p)) {
        error.clear();
        return true;
    }
    return false;
}

const bool player_motion_registered = [] {
    register_script_command("look", look_at);
    register_script_command("walk", walk_to);
    return true;
}();

}  // namespace
}  // namespace vid
