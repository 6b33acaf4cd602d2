#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"

namespace vid {

namespace {
constexpr int max_slides = 4;
const vec3 up(0, 1, 0);

bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

vec3 CharacterController::world_center() const { return transform().transform_point(center); }

void CharacterController::capsule_dimensions(float& r, float& cylinder) const {
    const vec3 s = glm::abs(transform().lossy_scale());
    r = std::max(0.01f, radius * std::max(s.x, s.z));
    cylinder = std::max(0.0f, height * s.y - 2 * r);
}

void CharacterController::world_triangles(std::vector<vec3>& vertices, std::vector<int>& indices) const {
    float r, cyl;
    capsule_dimensions(r, cyl);
    append_capsule_triangles(glm::translate(mat4(1), world_center()), r, cyl, vertices, indices);
}

float CharacterController::world_volume() const {
    float r, cyl;
    capsule_dimensions(r, cyl);
    return 3.14159265f * r * r * (cyl + 4.0f / 3.0f * r);
}

void CharacterController::on_disable() {
    last_.valid = false;
    grounded_ = false;
    velocity_ = vec3(0.0f);
    Collider::on_disable();
}

bool CharacterController::walkable(vec3 n) const {
    return n.y >= std::cos(glm::radians(std::clamp(slope_limit, 0.0f, 90.0f))) - 1e-4f;
}

// The round foot meets the edge of a step or a ledge along a slanted normal, however flat the top
// beyond it. Just past the contact, inwards, a short ray finds that top: walkable ground there
// means the foot stands on the edge; a steep slope has no such top and stays too steep. An edge
// higher than `highest` is not stood on, or a foot resting on edges would climb a wall a step
// at a time.
bool CharacterController::on_ledge(const SweepHit& hit, float highest) const {
    vec3 inward(-hit.normal.x, 0, -hit.normal.z);
    if (hit.normal.y <= 0 || hit.point.y > highest || glm::length(inward) < 1e-4f) return false;
    inward = glm::normalize(inward) * 0.02f;
    RaycastHit ground;
    return world()->raycast_ground(hit.point + inward + up * 0.05f, -up, 0.1f, nullptr, ground) &&
           walkable(ground.normal);
}

// How far to stay short of a hit so that the gap to the surface is the skin width.
float CharacterController::back_off(float travel, vec3 dir, vec3 normal) const {
    const float approach = std::max(-glm::dot(dir, normal), 0.2f);
    return std::min(travel, std::max(skin_width, 1e-4f) / approach);
}

bool CharacterController::depenetrate(vec3& pos) {
    PhysicsWorld& w = *world();
    btCollisionObject probe;
    probe.setCollisionShape(shape_.get());
    bool moved = false;
    for (int iteration = 0; iteration < 4; ++iteration) {
        reached(pos);
        probe.setWorldTransform(to_bt(pos, quat(1, 0, 0, 0)));
        struct Callback : btCollisionWorld::ContactResultCallback {
            PhysicsWorld* world;
            const Collider* self;
            const btCollisionObject* probe;
            float depth = 0;
            vec3 normal{0.0f};
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return object && object->getUserPointer();
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int index0,
                                     const btCollisionObjectWrapper* b, int, int index1) override {
                const bool probe_is_a = a->getCollisionObject() == probe;
                Collider* other = world->collider_of(probe_is_a ? b->getCollisionObject() : a->getCollisionObject(),
                                                     probe_is_a ? index1 : index0);
                if (!other || other == self || other->is_trigger || !other->is_active_and_enabled()) return 0;
                const float d = -float(cp.getDistance());
                if (d > depth) {
                    depth = d;
                    normal = to_vec3(cp.m_normalWorldOnB) * (probe_is_a ? 1.0f : -1.0f);
                }
                return 0;
            }
        } cb;
        cb.world = &w;
        cb.self = this;
        cb.probe = &probe;
        w.bullet().contactTest(&probe, cb);
        if (cb.depth < 1e-4f || glm::length(cb.normal) < 0.5f) break;
        pos += glm::normalize(cb.normal) * (cb.depth + 1e-4f);
        moved = true;
    }
    return moved;
}

float CharacterController::sweep_up(vec3& pos, float amount, int& flags) {
    SweepHit hit;
    const vec3 motion = up * amount;
    reached(pos);
    reached(pos + motion);
    if (!world()->sweep(*shape_, pos, pos + motion, this, hit)) {
        pos += motion;
        return amount;
    }
    const float travel = hit.fraction * amount;
    const float moved = travel - back_off(travel, up, hit.normal);
    pos += up * moved;
    flags |= collided_above;
    return moved;
}

bool CharacterController::sweep_to_contact(vec3& pos, vec3 motion, float len, SweepHit& hit, float& moved) {
    reached(pos);
    reached(pos + motion);
    if (!world()->sweep(*shape_, pos, pos + motion, this, hit)) {
        pos += motion;
        moved = len;
        return false;
    }
    const vec3 dir = motion / len;
    const float travel = hit.fraction * len;
    moved = travel - back_off(travel, dir, hit.normal);
    pos += dir * moved;
    return true;
}

void CharacterController::slide(vec3& pos, vec3 motion, int& flags) {
    const float total = glm::length(motion);
    if (total < 1e-6f) return;
    const vec3 first_dir = motion / total;
    vec3 remaining = motion;
    vec3 previous_normal(0.0f);
    for (int i = 0; i < max_slides; ++i) {
        const float len = glm::length(remaining);
        if (len < 1e-6f) break;
        const vec3 dir = remaining / len;
        SweepHit hit;
        float moved = 0;
        if (!sweep_to_contact(pos, remaining, len, hit, moved)) break;
        vec3 n = hit.normal;
        if (walkable(n)) {
            flags |= collided_below;
        } else {
            flags |= n.y < -0.5f ? collided_above : collided_sides;
            // A surface too steep to climb is a wall: it blocks, it does not lift.
            n.y = 0;
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        const vec3 rest = dir * (len - moved);
        remaining = rest - n * glm::dot(rest, n);
        if (glm::length(previous_normal) > 0 && glm::dot(remaining, previous_normal) < 0) {
            // In a corner between two surfaces: follow their crease, or stop.
            vec3 crease = glm::cross(previous_normal, n);
            if (glm::length(crease) < 1e-4f) break;
            crease = glm::normalize(crease);
            remaining = crease * glm::dot(remaining, crease);
        }
        if (glm::dot(remaining, first_dir) <= 0) break;
        previous_normal = n;
    }
}

bool CharacterController::slide_down(vec3& pos, float amount, bool after_step, float ledge_limit, int& flags) {
    vec3 remaining = -up * amount;
    for (int i = 0; i < max_slides; ++i) {
        const float len = glm::length(remaining);
        if (len < 1e-6f) break;
        const vec3 dir = remaining / len;
        SweepHit hit;
        float moved = 0;
        if (!sweep_to_contact(pos, remaining, len, hit, moved)) break;
        if (walkable(hit.normal) || on_ledge(hit, ledge_limit)) {
            flags |= collided_below;
            return false;
        }
        flags |= collided_sides;
        if (after_step) return true;
        // Too steep to stand on: slide down along it.
        const vec3 rest = dir * (len - moved);
        remaining = rest - hit.normal * glm::dot(rest, hit.normal);
        if (glm::dot(remaining, -up) <= 1e-5f) break;
    }
    return false;
}

int CharacterController::move(vec3 motion) {
    if (!is_active_and_enabled() || !world() || !finite(motion)) return 0;
    if (glm::length(motion) < min_move_distance) return flags_;
    PhysicsWorld& w = *world();
    w.sync_for_query();
    float r, cyl;
    capsule_dimensions(r, cyl);
    if (!shape_ || r != shape_radius_ || cyl != shape_cylinder_) {
        shape_ = std::make_unique<btCapsuleShape>(r, cyl);
        shape_radius_ = r;
        shape_cylinder_ = cyl;
    }

    const vec3 object_start = transform().position();
    vec3 pos = world_center();
    const vec3 center_offset = pos - object_start;
    const MoveInputs inputs{object_start.x,
                            object_start.y,
                            object_start.z,
                            pos.x,
                            pos.y,
                            pos.z,
                            motion.x,
                            motion.y,
                            motion.z,
                            r,
                            cyl,
                            step_offset,
                            slope_limit,
                            skin_width,
                            grounded_ ? 1.0f : 0.0f,
                            min_move_distance};
    if (last_.valid && std::memcmp(inputs.data(), last_.inputs.data(), sizeof(MoveInputs)) == 0 &&
        !w.changed_near(last_.seen_changes, last_.reach_min, last_.reach_max)) {
        last_.seen_changes = w.changes();
        finish_move(object_start, last_.end, last_.flags);
        return last_.flags;
    }
    const std::uint64_t seen_changes = w.changes();
    reach_min_ = reach_max_ = pos;
    depenetrate(pos);

    const vec3 horizontal(motion.x, 0, motion.z);
    const float vertical = motion.y;
    const vec3 before = pos;
    const float foot = pos.y - r - cyl * 0.5f;  // the capsule's lowest point where the move starts
    const bool try_step = grounded_ && step_offset > 0 && glm::length(horizontal) > 1e-6f;

    auto attempt = [&](float step, int& flags) {
        float step_lift = 0;
        const float lift = step + std::max(vertical, 0.0f);
        if (lift > 0) step_lift = std::min(step, sweep_up(pos, lift, flags));
        slide(pos, horizontal, flags);
        const float drop = step_lift + std::max(-vertical, 0.0f);
        return drop > 0 && slide_down(pos, drop, step_lift > 0, foot + step_offset, flags);
    };
    int flags = 0;
    if (attempt(try_step ? step_offset : 0.0f, flags) && try_step) {
        // The step put the character on a slope it may not climb: move again without stepping.
        pos = before;
        flags = 0;
        attempt(0.0f, flags);
    } else if (try_step && (flags & (collided_sides | collided_above))) {
        // Lifted by the step, the head may meet a lintel the standing character passes under: keep
        // whichever move got further along the way it was going.
        const vec3 stepped = pos;
        const int stepped_flags = flags;
        pos = before;
        flags = 0;
        attempt(0.0f, flags);
        const vec3 way = glm::normalize(horizontal);
        if (glm::dot(pos - before, way) <= glm::dot(stepped - before, way) + 1e-5f) {
            pos = stepped;
            flags = stepped_flags;
        }
    }
    if (!(flags & collided_below)) {
        // Standing on the ground within the skin counts as grounded even without a downward move.
        SweepHit hit;
        const float probe = skin_width * 2 + 0.01f;
        reached(pos - up * probe);
        if (w.sweep(*shape_, pos, pos - up * probe, this, hit) &&
            (walkable(hit.normal) || on_ledge(hit, foot + step_offset)))
            flags |= collided_below;
    }

    // The box of every capsule the queries used, widened by the capsule itself and by what reaches
    // past it: Bullet's contact margins and the short ray of a ledge test below the foot.
    const vec3 around = vec3(r, r + cyl * 0.5f, r) + 0.25f;
    last_ = {true, inputs, seen_changes, reach_min_ - around, reach_max_ + around, pos - center_offset, flags};
    finish_move(object_start, pos - center_offset, flags);
    return flags;
}

void CharacterController::reached(vec3 p) {
    reach_min_ = glm::min(reach_min_, p);
    reach_max_ = glm::max(reach_max_, p);
}

void CharacterController::finish_move(vec3 object_start, vec3 end, int flags) {
    transform().set_position(end);
    world()->sync_pose(*this);
    flags_ = flags;
    grounded_ = (flags & collided_below) != 0;
    const float dt = delta_time();
    velocity_ = dt > 0 ? (transform().position() - object_start) / dt : vec3(0.0f);
}

VID_REGISTER(CharacterController) {
    type.base<Collider>();
    FIELD(center);
    FIELD(radius);
    FIELD(height);
    FIELD(slope_limit);
    FIELD(step_offset);
    FIELD(skin_width);
    FIELD(min_move_distance);
}

}  // namespace vid
