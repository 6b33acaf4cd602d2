#pragma once
// A character's upright capsule, moved only by move(): it collides and slides along walls and
// floors, climbs steps up to step_offset and slopes up to slope_limit, and stops at anything
// steeper. Moves are swept, so no speed carries it through a wall. It reads its object's position
// at every move, so placing the object elsewhere is never resisted.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"

class btCapsuleShape;

namespace vid {

struct SweepHit;

enum CollisionFlags : int { collided_none = 0, collided_sides = 1, collided_above = 2, collided_below = 4 };

class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    float slope_limit = 45.0f;  // degrees
    float step_offset = 0.3f;
    float skin_width = 0.08f;  // the gap kept between the capsule and what it touches
    float min_move_distance = 0.001f;

    // Moves by `motion` (world units) and returns where it collided (CollisionFlags bits).
    int move(vec3 motion);
    bool is_grounded() const { return grounded_; }
    vec3 velocity() const { return velocity_; }
    int collision_flags() const { return flags_; }

    vec3 world_center() const;
    // Radius and the length of the cylinder between the caps, in world units.
    void capsule_dimensions(float& radius, float& cylinder) const;

    void world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const override;
    vec3 local_center() const override { return center; }
    float world_volume() const override;
    void on_disable() override;

private:
    bool depenetrate(vec3& pos);
    float sweep_up(vec3& pos, float amount, int& flags);
    // Moves pos along motion (of length len) to the first contact, backed off from it; false
    // when nothing was in the way and the whole motion was made.
    bool sweep_to_contact(vec3& pos, vec3 motion, float len, SweepHit& hit, float& moved);
    void slide(vec3& pos, vec3 motion, int& flags);
    bool slide_down(vec3& pos, float amount, bool after_step, float ledge_limit, int& flags);
    float back_off(float travel, vec3 dir, vec3 normal) const;
    bool walkable(vec3 normal) const;
    bool on_ledge(const SweepHit& hit, float highest) const;
    // Widens the box of the places this move's queries looked at by a capsule centred at `p`.
    void reached(vec3 p);
    void finish_move(vec3 object_start, vec3 end, int flags);

    std::unique_ptr<btCapsuleShape> shape_;
    float shape_radius_ = -1, shape_cylinder_ = -1;
    bool grounded_ = false;
    int flags_ = 0;
    vec3 velocity_{0.0f};

    // A character standing still asks the same of an unchanged world every frame: the last move's
    // answer stands while its inputs are the same bit for bit and nothing changed where its
    // queries looked (a capsule at any of reach_min_ ... reach_max_).
    using MoveInputs = std::array<float, 16>;
    struct LastMove {
        bool valid = false;
        MoveInputs inputs{};
        std::uint64_t seen_changes = 0;
        vec3 reach_min{0.0f}, reach_max{0.0f};
        vec3 end{0.0f};  // where the object was put
        int flags = 0;
    } last_;
    vec3 reach_min_{0.0f}, reach_max_{0.0f};
};

}  // namespace vid
