#pragma once
// An object's pose: local position, rotation and scale relative to its parent, and the world pose
// derived from the parent chain on demand (scenes are small and shallow).
#include "engine/core/types.h"

namespace vid {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    vec3 local_position{0.0f};
    quat local_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    vec3 local_scale{1.0f};

    vec3 position() const;
    void set_position(vec3 world);
    quat rotation() const;
    void set_rotation(quat world);
    vec3 euler_angles() const { return euler_from_quat(rotation()); }
    void set_euler_angles(vec3 degrees) { set_rotation(quat_from_euler(degrees)); }
    vec3 local_euler_angles() const { return euler_from_quat(local_rotation); }
    void set_local_euler_angles(vec3 degrees) { local_rotation = quat_from_euler(degrees); }
    vec3 lossy_scale() const;

    vec3 forward() const { return rotation() * vec3(0, 0, 1); }
    vec3 right() const { return rotation() * vec3(1, 0, 0); }
    vec3 up() const { return rotation() * vec3(0, 1, 0); }

    mat4 local_matrix() const;
    mat4 local_to_world() const;
    mat4 world_to_local() const { return glm::inverse(local_to_world()); }
    vec3 transform_point(vec3 local) const { return vec3(local_to_world() * vec4(local, 1)); }
    vec3 inverse_transform_point(vec3 world) const { return vec3(world_to_local() * vec4(world, 1)); }
    vec3 transform_direction(vec3 local) const { return rotation() * local; }

    void translate(vec3 world_offset) { set_position(position() + world_offset); }
    // Turns by Euler angles about the object's own axes.
    void rotate(vec3 degrees) { local_rotation = local_rotation * quat_from_euler(degrees); }
    // Points the forward axis at a world point, keeping world up as up where possible.
    void look_at(vec3 target, vec3 world_up = vec3(0, 1, 0));
    void set_position_and_rotation(vec3 p, quat r) {
        set_position(p);
        set_rotation(r);
    }

    GameObject& game_object() const { return owner_; }

private:
    GameObject& owner_;
};

}  // namespace vid
