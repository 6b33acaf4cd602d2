#pragma once
// Flat colliders on the x-y plane (the stitching game's circles and drawn lines) and the queries
// over them: a small geometry module of its own, apart from the 3D world. Shapes follow their
// object's position and scale in x and y.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene.h"

namespace vid {

class Physics2D;

class Collider2D : public Component {
public:
    vec2 offset{0.0f};
    bool is_trigger = false;

    // Where a circle of `radius` moving from `origin` along the unit `direction` first touches this
    // shape, within max_distance; 0 when it touches at the start.
    virtual bool cast_circle(vec2 origin, float radius, vec2 direction, float max_distance, float& distance) const = 0;

    void prepare() override;
    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    Physics2D* world_ = nullptr;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    vec2 world_center() const;
    float world_radius() const;
    bool cast_circle(vec2 origin, float radius, vec2 direction, float max_distance, float& distance) const override;
};

// A chain of segments through `points` (local x-y), thickened by edge_radius.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<vec2> points;
    float edge_radius = 0;

    std::vector<vec2> world_points() const;
    bool cast_circle(vec2 origin, float radius, vec2 direction, float max_distance, float& distance) const override;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* game_object = nullptr;
    vec2 centroid{0.0f};  // where the cast circle's centre is when it touches
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public SceneService {
public:
    explicit Physics2D(Scene&) {}

    bool queries_hit_triggers = true;

    // The first collider on the mask's layers that a circle of `radius` meets moving from `origin`
    // along `direction` up to `distance`. A zero direction tests the circle where it stands. The
    // nearest wins; among equally near ones, the one enabled first.
    RaycastHit2D circle_cast(vec2 origin, float radius, vec2 direction, float distance = 1e4f,
                             LayerMask mask = LayerMask::default_raycast()) const;
    std::vector<Collider2D*> overlap_circle_all(vec2 center, float radius,
                                                LayerMask mask = LayerMask::default_raycast()) const;

    // Room for one more collider, made when a collider's scene begins: switching it on later in
    // the story then costs no allocation.
    void make_room_for_one() { colliders_.reserve(++expected_); }
    void add(Collider2D& c);
    void remove(Collider2D& c);

private:
    std::vector<Collider2D*> colliders_;
    std::size_t expected_ = 0;
};

// The distance along a unit direction at which a moving point first comes within `reach` of a
// segment (a capsule test); 0 when it starts within reach.
bool cast_point_at_segment(vec2 origin, vec2 direction, float max_distance, vec2 a, vec2 b, float reach,
                           float& distance);

}  // namespace vid
