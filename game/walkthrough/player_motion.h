#pragma once
// A player's hands on the rig of the device class being played: the look input (mouse motion,
// or a finger swiping the look field) and the walk input (W, or a thumb on the joystick). Used by
// "look at", "walk to" and "drive to"; everything goes in as input, nothing is set on the rig.
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace vid {

class GameObject;
class Scene;
struct ScriptContext;

class PlayerControls {
public:
    explicit PlayerControls(ScriptContext& ctx);
    ~PlayerControls();  // lets go of every key and finger
    PlayerControls(const PlayerControls&) = delete;
    PlayerControls& operator=(const PlayerControls&) = delete;

    // Finds the active rig, the interaction ray's origin and the on-screen controls.
    bool find(std::string& error);

    // This frame's look input, in mouse pixels (or look-field pixels on a handheld).
    bool turn(vec2 input, std::string& error);
    // Holds or lets go of "straight ahead".
    bool walk(bool forward, std::string& error);
    void release();

    vec3 eye_position() const;
    vec3 eye_forward() const;
    vec3 body_position() const;
    const GameObject* body() const { return body_; }
    // How far the game's interaction ray reaches (0: no raycaster, the ray is not cut short).
    float reach() const { return reach_; }
    Scene* scene() const { return scene_; }
    bool scene_changed() const;

private:
    int free_touch() const;

    ScriptContext& ctx_;
    Scene* scene_ = nullptr;
    GameObject* body_ = nullptr;
    GameObject* eye_ = nullptr;
    float reach_ = 0;
    GameObject* joystick_ = nullptr;
    GameObject* look_field_ = nullptr;
    int walk_finger_ = -1, look_finger_ = -1;
    vec2 look_finger_at_{0};
};

// Where a player aims at an object: the middle of its shape, or its position.
vec3 aim_point(const GameObject& target);
// The object a command names, which must be shown for a player to go to it.
GameObject* shown_target(ScriptContext& ctx, const std::string& name, std::string& error);
// The corners of the way to `goal` on the navigation mesh from `from` (the first is where it
// starts); straight at the goal where the scene has nothing to walk on. With `way_out`, from a
// pocket the mesh leaves apart from the goal's part it leads out first (a body on foot fits
// through where the mesh keeps its distance from the walls; a wheelchair does not).
std::vector<vec3> path_to(Scene& scene, vec3 from, vec3 goal, bool way_out = false);
// Its length on the ground.
float path_length(vec3 from, const std::vector<vec3>& corners);
// Headings in degrees about the vertical axis (0 along +z, 90 along +x), and their differences
// wrapped to -180..180.
float yaw_of(vec3 direction);
float wrap_degrees(float degrees);

}  // namespace vid
