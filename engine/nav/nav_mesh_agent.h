#pragma once
// A character that walks on the navigation mesh to a destination: it follows the path's corners
// at `speed`, speeding up and slowing down at `acceleration`, turns toward where it walks at
// `angular_speed` and stops within `stopping_distance` of the goal. An unreachable goal is swapped
// for the reachable point nearest to it, and path_status() says so. Putting the object elsewhere
// while the agent is enabled moves the agent there; disabling it leaves the object alone and
// forgets the path.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/types.h"

class dtPathCorridor;

namespace vid {

class Navigation;

enum class NavPathStatus { complete, partial, invalid };

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angular_speed = 120;  // degrees per second
    float acceleration = 8;
    float stopping_distance = 0;
    bool auto_braking = true;
    bool update_rotation = true;
    bool update_position = true;
    float base_offset = 0;
    bool is_stopped = false;

    // False when neither the agent nor the destination is near the mesh.
    bool set_destination(vec3 target);
    vec3 destination() const { return destination_; }
    bool has_path() const { return has_path_; }
    NavPathStatus path_status() const { return status_; }
    // Along the path from the agent to the (reachable) destination; 0 without a path.
    float remaining_distance() const { return remaining_; }
    // The next corner of the path the agent is heading for.
    vec3 steering_target() const { return steering_target_; }
    vec3 velocity() const { return velocity_; }
    void stop() { is_stopped = true; }
    void resume() { is_stopped = false; }
    void reset_path();
    // Puts the agent on the mesh at the nearest point to `position`.
    bool warp(vec3 position);
    bool is_on_nav_mesh() const { return on_mesh_; }

    void awake() override;
    void on_enable() override;
    void on_disable() override;

    // One frame of walking (the navigation service calls it).
    void step(float dt);

private:
    bool place(vec3 position);
    bool plan();
    void measure();

    Navigation* nav_ = nullptr;
    std::unique_ptr<dtPathCorridor> corridor_;
    bool on_mesh_ = false;
    bool has_path_ = false;
    NavPathStatus status_ = NavPathStatus::invalid;
    vec3 destination_{0.0f};
    vec3 goal_{0.0f};  // the reachable point the corridor ends at
    float remaining_ = 0;
    vec3 steering_target_{0.0f};
    vec3 velocity_{0.0f};
    vec3 written_{0.0f};  // where the agent last put its object
};

}  // namespace vid
