#include "engine/anim/head_aim.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/reflection.h"

namespace vid {
namespace {

// The shortest rotation that turns direction `from` onto `to` (both unit length).
quat rotation_between(vec3 from, vec3 to) {
    const float d = glm::dot(from, to);
    if (d > 0.99999f) return quat(1, 0, 0, 0);
    if (d < -0.99999f) {
        vec3 axis = glm::cross(vec3(1, 0, 0), from);
        if (glm::length(axis) < 1e-4f) axis = glm::cross(vec3(0, 1, 0), from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const vec3 c = glm::cross(from, to);
    return glm::normalize(quat(1 + d, c.x, c.y, c.z));
}

// The head's local rotation that points its aim axis at the target, turning as little as possible
// from `base`.
quat aimed(const HeadAim& aim, const GameObject& head, quat base) {
    const GameObject* parent = head.parent();
    const quat parent_rotation = parent ? parent->transform.rotation() : quat(1, 0, 0, 0);
    const vec3 to_target = aim.target->transform.position() - head.transform.position();
    if (glm::length(to_target) < 1e-6f || glm::length(aim.aim_axis) < 1e-6f) return base;
    const quat world = parent_rotation * base;
    const vec3 facing = glm::normalize(world * glm::normalize(aim.aim_axis));
    const quat turn = rotation_between(facing, glm::normalize(to_target));
    return glm::normalize(glm::inverse(parent_rotation) * (turn * world));
}

}  // namespace

void HeadAim::awake() { scene().service<AnimationSystem>().add(*this); }

void HeadAim::on_destroy() {
    if (auto* system = scene().find_service<AnimationSystem>()) system->remove(*this);
}

void AnimationSystem::apply_head_aims() {
    std::map<const GameObject*, HeadPose> seen;
    for (std::size_t i = 0; i < head_aims_.size(); ++i) {
        const HeadAim& first = *head_aims_[i];
        if (!first.is_active_and_enabled()) continue;
        GameObject* head = first.head_object();
        if (seen.count(head)) continue;
        // Whatever the head holds, unless it is what the constraints wrote, is its new pose.
        HeadPose pose;
        const quat now = head->transform.local_rotation;
        if (auto known = heads_.find(head); known != heads_.end() && known->second.written == now)
            pose.rest = known->second.rest;
        else
            pose.rest = now;
        quat rotation = pose.rest;
        for (std::size_t j = i; j < head_aims_.size(); ++j) {
            const HeadAim& aim = *head_aims_[j];
            if (!aim.is_active_and_enabled() || aim.head_object() != head || !aim.target) continue;
            const float w = std::clamp(aim.weight, 0.0f, 1.0f);
            if (w > 0) rotation = glm::slerp(rotation, aimed(aim, *head, rotation), w);
        }
        head->transform.local_rotation = rotation;
        pose.written = rotation;
        seen[head] = pose;
    }
    heads_ = std::move(seen);
}

VID_REGISTER(HeadAim) {
    FIELD(weight);
    FIELD(head);
    FIELD(target);
    FIELD(aim_axis);
}

}  // namespace vid
