#pragma once
// Plays an animator controller on its object: keeps the integer parameters, follows the
// transitions whose conditions hold, and applies the current state's clip to the properties it
// keys, after every component's late update. Properties the clip does not key are left to the
// scripts, so an animator never fights a script over something it does not animate. Transitions
// switch at once (no blending). Removing the component stops it driving anything.
//
// As in the engines the game's content was made for, an animator does not keep its state while
// it is off: enabling it again (or showing its object again) starts over from the default state
// with the parameters at their defaults, and parameters set while its object is hidden are lost.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/scene/scene.h"

namespace vid {

class Animator : public Component {
public:
    AnimatorController* controller = nullptr;
    float speed = 1;  // playback speed of every state

    // Switches to another controller: its parameter defaults and its default state.
    void set_controller(AnimatorController* next);
    void set_integer(const std::string& parameter, int value);
    int get_integer(const std::string& parameter) const;
    bool has_parameter(const std::string& parameter) const { return parameters_.count(parameter) > 0; }
    // Jumps to the state of that name from its start; an unknown name is ignored.
    void play(const std::string& state);
    const std::string& current_state_name() const;
    bool is_in_state(const std::string& state) const { return current_state_name() == state; }
    // Seconds into the current state's clip, and that as a fraction of its length.
    float state_time() const { return state_time_; }
    float normalized_time() const;

    void prepare() override;
    void awake() override;
    void on_enable() override;
    void on_destroy() override;

    // One step of `dt` seconds of game time: transitions, time, then the clip's keys.
    void advance(float dt);
    // The object leaves the scene: a track that found it keys nothing from now on, as one that found
    // nothing (it is not looked for again).
    void forget(const GameObject& object);

private:
    void enter(int state);
    void apply_clip();
    GameObject* track_target(int path);
    // Sizes the per-frame lookups below for the controller now set, when it changed.
    void fit_lookups();
    // The controller's defaults into parameters_, in place when it already holds those names.
    void reset_parameters();

    std::map<std::string, int> parameters_;
    // Filled at load for an animator not yet enabled, and taken into parameters_ at its first
    // enable: parameters_ itself stays empty until then, as before.
    std::map<std::string, int> prepared_parameters_;
    std::uint64_t parameters_set_ = 0;  // counts the times parameters_ was filled anew
    int state_ = -1;
    float state_time_ = 0;

    // What advance() would otherwise look up by name every frame, kept by index: the object of
    // each of the controller's track paths (found the first time a state keys it, and kept), and
    // each transition condition's parameter (a place in parameters_, or none: it reads 0). Their
    // room is made at load, so a state first played in the middle of the story allocates nothing.
    struct Target {
        bool found = false;
        GameObject* object = nullptr;
        // The last rotation keyed on it, as sampled and as turned into a quaternion: a held pose
        // samples the same angles frame after frame, and the same angles make the same quaternion.
        bool rotation_known = false;
        vec4 rotation_angles{0.0f};
        quat rotation{1, 0, 0, 0};
    };
    const AnimatorController* lookups_for_ = nullptr;
    std::vector<Target> targets_;
    std::uint64_t conditions_found_for_ = ~std::uint64_t(0);  // the parameters_set_ they point into
    std::vector<const int*> condition_values_;
};

class HeadAim;

// Runs the scene's animators after every late update, then the head-aim constraints on top of
// the pose they leave.
class AnimationSystem : public SceneService {
public:
    // Room for every animator and head of the scene as loaded, so that one waking later in the
    // story does not grow the lists.
    explicit AnimationSystem(Scene& scene);
    void add(Animator& a) { animators_.push_back(&a); }
    void remove(Animator& a) { std::erase(animators_, &a); }
    void add(HeadAim& h) { head_aims_.push_back(&h); }
    void remove(HeadAim& h) { std::erase(head_aims_, &h); }
    void after_late_update() override;
    void object_removed(GameObject& object) override;

private:
    // What the constraints last wrote to each head, to tell their own write from a new pose set
    // by the animation or a script.
    struct HeadPose {
        const GameObject* head = nullptr;
        quat rest{1, 0, 0, 0};
        quat written{1, 0, 0, 0};
    };
    void apply_head_aims();

    std::vector<Animator*> animators_;
    std::vector<HeadAim*> head_aims_;
    // Last frame's heads and this frame's, swapped each frame: a scene has a handful of heads, and
    // the two lists keep their room, so a frame allocates nothing here.
    std::vector<HeadPose> heads_, seen_;
};

}  // namespace vid
