/*
 * Plays keyframed clips on scene objects, driven by a state machine whose transitions test integer
 * parameters. After each late update the scene's system advances the enabled animators: each takes
 * at most one transition, moves its clock and writes the sampled values into its targets, and head
 * aiming follows. Target objects and parameter addresses are cached, so a frame needs no search by
 * name. The caches hold raw pointers: code that replaces the parameter map must raise its counter,
 * and a removed object must be forgotten before the next frame.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <cstring>

#include "engine/anim/head_aim.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"

namespace vid {
namespace {

// Needs at least one key, with times in rising order. Outside the keys the first or last value
// holds. With keys 0 at time 1 and 10 at time 3, t = 1.5 is a quarter of the way and gives 2.5.
vec4 sample(const AnimTrack& track, float t) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two tests above leave t strictly between the first and last times, so this search stops
    // inside the list and i - 1 is a valid key.
    std::size_t i = 1;
    while (keys[i].time < t) ++i;
    const AnimKey& a = keys[i - 1];
    const AnimKey& b = keys[i];
    // The active flag steps: it takes the value of the key last passed.
    if (track.property == AnimProperty::Active) return t >= b.time ? b.value : a.value;
    const float span = b.time - a.time;
    return span > 0 ? glm::mix(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace

// Does the lookups and copies the default parameters ahead of time, so that the first
// reset_parameters can swap the copy in instead of building a map.
void Animator::prepare() {
    fit_lookups();
    if (controller && parameters_.empty()) prepared_parameters_ = controller->parameters;
}

void Animator::awake() { scene().service<AnimationSystem>().add(*this); }

// Null is allowed and leaves the animator idle with no parameters. Passing the same controller
// again also rebuilds the lookups and restarts it.
void Animator::set_controller(AnimatorController* next) {
    controller = next;
    lookups_for_ = nullptr;  // the objects found were the old controller's paths
    fit_lookups();
    on_enable();
}

void Animator::on_enable() {
    reset_parameters();
    // -1 means no state has been entered yet; the next advance enters the controller's default
    // state.
    state_ = -1;
    state_time_ = 0;
}

void Animator::reset_parameters() {
    if (!controller) {
        parameters_.clear();
        ++parameters_set_;
        return;
    }
    // Maps iterate in key order, so comparing the names pair by pair is enough.
    const auto same_names = [](const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](const auto& x, const auto& y) { return x.first == y.first; });
    };
    const std::map<std::string, int>& defaults = controller->parameters;
    if (!same_names(parameters_, defaults)) {
        if (same_names(prepared_parameters_, defaults))
            parameters_.swap(prepared_parameters_);
        else
            parameters_ = defaults;
        // The map's nodes are new, so the addresses in condition_values_ are stale; the changed
        // count makes fit_lookups collect them again before advance reads them.
        ++parameters_set_;
    }
    // The same names: the values alone, and the places the conditions point to stay valid.
    auto to = parameters_.begin();
    // Both maps now have the same keys in the same order, so one walk pairs them. It also
    // refreshes values in a swapped-in copy that was prepared earlier.
    for (auto from = defaults.begin(); from != defaults.end(); ++from, ++to) to->second = from->second;
}

void Animator::on_destroy() {
    // find_service may return null, in which case there is no list to leave.
    if (auto* system = scene().find_service<AnimationSystem>()) system->remove(*this);
}

void Animator::set_integer(const std::string& parameter, int value) {
    // Like any engine's animator, a parameter the controller does not have is ignored, and so is
    // one set while the object is hidden.
    if (!game_object().active_in_hierarchy()) return;
    // Written in place, so the condition pointers stay valid and the next advance sees the value.
    if (auto it = parameters_.find(parameter); it != parameters_.end()) it->second = value;
}

int Animator::get_integer(const std::string& parameter) const {
    auto it = parameters_.find(parameter);
    return it != parameters_.end() ? it->second : 0;
}

// Enters the state at once without testing transitions, and restarts it if it is already playing.
// An unknown name changes nothing.
void Animator::play(const std::string& state) {
    if (!controller) return;
    if (const int index = controller->find_state(state); index >= 0) enter(index);
}

const std::string& Animator::current_state_name() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    if (!controller) return none;
    const int index = state_ >= 0 ? state_ : controller->default_state;
    return controller->states[std::size_t(index)].name;
}

// Not wrapped for loops: a clip of length 2 gives 2.5 after 5 seconds. A clip without length
// counts as finished.
float Animator::normalized_time() const {
    if (!controller || state_ < 0) return 0;
    const float length = controller->states[std::size_t(state_)].clip.length;
    return length > 0 ? state_time_ / length : 1.0f;
}

void Animator::enter(int state) {
    state_ = state;
    state_time_ = 0;
}

GameObject* Animator::track_target(int path) {
    Target& t = targets_[std::size_t(path)];
    if (!t.found) {
        // Set before the search, so a missing object is also remembered: it is logged once and not
        // searched for every frame.
        t.found = true;
        const std::string& name = controller->track_paths[std::size_t(path)];
        t.object = name.empty() ? &game_object() : game_object().find_child(name);
        if (!t.object)
            log("animator on ", game_object().name, ": controller ", controller->name, " keys \"", name,
                "\", which is not below it");
    }
    return t.object;
}

void Animator::forget(const GameObject& object) {
    // found stays true, so the path is not searched again and its tracks are skipped from now on.
    for (Target& t : targets_)
        if (t.found && t.object == &object) t.object = nullptr;
}

// Refreshes the caches in two stages: targets when the controller has changed, condition pointers
// when the parameter map has. If neither has, it costs two comparisons.
void Animator::fit_lookups() {
    if (!controller) return;
    if (lookups_for_ != controller) {
        lookups_for_ = controller;
        controller->index_track_paths();
        targets_.assign(controller->track_paths.size(), {});
        std::size_t conditions = 0;
        for (const AnimTransition& t : controller->transitions) conditions += t.conditions.size();
        condition_values_.reserve(conditions);
        // A count that parameters_set_ will not match in practice, so the second stage runs as
        // well.
        conditions_found_for_ = ~std::uint64_t(0);
    }
    if (conditions_found_for_ != parameters_set_) {
        conditions_found_for_ = parameters_set_;
        condition_values_.clear();
        for (const AnimTransition& t : controller->transitions)
            for (const AnimCondition& c : t.conditions) {
                const auto it = parameters_.find(c.parameter);
                // One entry per condition, in transition order, which advance relies on. Map nodes
                // do not move, so the address holds until the map is replaced; null marks a
                // parameter that does not exist.
                condition_values_.push_back(it != parameters_.end() ? &it->second : nullptr);
            }
    }
}

void Animator::advance(float dt) {
    if (!controller) return;
    fit_lookups();
    if (state_ < 0) enter(controller->default_state);
    std::size_t condition = 0;
    for (const AnimTransition& t : controller->transitions) {
        const std::size_t first = condition;
        // Moved on before any continue, so skipped transitions keep the index in step. With 2, 0
        // and 1 conditions, the transitions start at 0, 2 and 2.
        condition += t.conditions.size();
        // A negative from matches any state, except that a transition into the current state is
        // skipped, or it would restart that state every frame.
        if (t.from < 0 ? t.to == state_ : t.from != state_) continue;
        // Counted in clip lengths: with a length of 2, an exit time of 0.5 waits until 1 second. A
        // negative exit time does not wait.
        if (t.exit_time >= 0 && normalized_time() < t.exit_time) continue;
        bool holds = true;
        for (std::size_t k = 0; k < t.conditions.size() && holds; ++k) {
            const int* value = condition_values_[first + k];
            holds = t.conditions[k].holds(value ? *value : 0);
        }
        if (!holds) continue;
        enter(t.to);
        // The first transition in the list that holds wins, and another can follow only on the
        // next advance.
        break;
    }
    state_time_ += dt * speed * controller->states[std::size_t(state_)].speed;
    apply_clip();
}

void Animator::apply_clip() {
    const AnimClip& clip = controller->states[std::size_t(state_)].clip;
    float t = state_time_;
    // Only the local copy wraps: at 5 seconds a loop of length 2 samples time 1, while state_time_
    // runs on for normalized_time. A clip that does not loop holds its last keys.
    if (clip.loop && clip.length > 0) t = std::fmod(t, clip.length);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        GameObject* target = track_target(track.path);
        if (!target) continue;
        const vec4 v = sample(track, t);
        Transform& tr = target->transform;
        switch (track.property) {
        case AnimProperty::Position: tr.local_position = vec3(v); break;
        case AnimProperty::Rotation: {
            // Compared bit for bit: -0 and 0 may turn into quaternions that differ in a sign.
            Target& memo = targets_[std::size_t(track.path)];
            if (!memo.rotation_known || std::memcmp(&memo.rotation_angles, &v, sizeof v) != 0) {
                memo.rotation_known = true;
                memo.rotation_angles = v;
                memo.rotation = quat_from_euler(vec3(v));
            }
            tr.local_rotation = memo.rotation;
            break;
        }
        case AnimProperty::Scale: tr.local_scale = vec3(v); break;
        case AnimProperty::AnchoredPosition:
            if (auto* layout = target->get_component<RectLayout>()) layout->anchored_position = vec2(v);
            break;
        case AnimProperty::SizeDelta:
            if (auto* layout = target->get_component<RectLayout>()) layout->size_delta = vec2(v);
            break;
        case AnimProperty::Color:
            if (auto* g = target->get_component<Graphic>()) g->color = Color{v.x, v.y, v.z, v.w};
            break;
        case AnimProperty::Alpha:
            if (auto* g = target->get_component<Graphic>()) g->color.a = v.x;
            break;
        case AnimProperty::Active:
            // set_active is called only when the flag really changes, not on every frame of the
            // clip.
            if (target->active_self() != (v.x != 0)) target->set_active(v.x != 0);
            break;
        }
    }
}

AnimationSystem::AnimationSystem(Scene& scene) {
    animators_.reserve(scene.find_components<Animator>().size());
    const std::size_t heads = scene.find_components<HeadAim>().size();
    head_aims_.reserve(heads);
    heads_.reserve(heads);
    seen_.reserve(heads);
}

void AnimationSystem::object_removed(GameObject& object) {
    // Without this, the cached target pointers would outlive the object and apply_clip would write
    // through them.
    for (Animator* a : animators_) a->forget(object);
}

void AnimationSystem::after_late_update() {
    const float dt = delta_time();
    // Going by index with the size read each time keeps the loop valid if an animator is added
    // meanwhile and the vector grows.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (animators_[i]->is_active_and_enabled()) animators_[i]->advance(dt);
    // Runs after all the clips have been applied, so the head aims work on this frame's pose and
    // are not overwritten by it.
    apply_head_aims();
}

VID_REGISTER(Animator) {
    FIELD(controller);
    FIELD(speed);
    OP(set_integer);
    OP(play);
}

}  // namespace vid
