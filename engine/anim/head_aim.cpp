#include "engine/anim/head_aim.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/reflection.h"

namespace vid {
namespace {

// The head's local rotation that points its aim axis at the target from `base`: a turn round the
// head's up axis, then a tilt toward or away from it, each held to the constraint's limits.
quat aimed(const HeadAim& aim, const GameObject& head, quat base) {
    const GameObject* parent = head.parent();
    const quat parent_rotation = parent ? parent->transform.rotation() : quat(1, 0, 0, 0);
    const vec3 to_target = aim.target->transform.position() - head.transform.position();
    if (glm::length(to_target) < 1e-6f || glm::length(aim.aim_axis) < 1e-6f) return base;
    const quat world = parent_rotation * base;
    const vec3 facing = glm::normalize(world * glm::normalize(aim.aim_axis));
    vec3 up = world * aim.up_axis;
    up -= facing * glm::dot(up, facing);  // the part of the up axis square to the facing
    if (glm::length(up) < 1e-4f) return base;
    up = glm::normalize(up);

    const vec3 want = glm::normalize(to_target);
    const vec3 level = want - up * glm::dot(want, up);  // the target's direction without its height
    float turn = 0;
    if (glm::length(level) > 1e-5f) {
        const vec3 flat = glm::normalize(level);
        turn = std::atan2(glm::dot(glm::cross(facing, flat), up), glm::dot(facing, flat));
    }
    float tilt = std::atan2(glm::dot(want, up), glm::length(level));
    const float max_turn = glm::radians(std::clamp(aim.max_turn, 0.0f, 180.0f));
    const float max_tilt = glm::radians(std::clamp(aim.max_tilt, 0.0f, 90.0f));
    turn = std::clamp(turn, -max_turn, max_turn);
    tilt = std::clamp(tilt, -max_tilt, max_tilt);

    const quat yaw = glm::angleAxis(turn, up);
    const vec3 turned = yaw * facing;
    // Tilting round facing x up lifts the facing toward up for a positive angle.
    const quat pitch = glm::angleAxis(tilt, glm::normalize(glm::cross(turned, up)));
    return glm::normalize(glm::inverse(parent_rotation) * (pitch * yaw * world));
}

}  // namespace

void HeadAim::awake() { scene().service<AnimationSystem>().add(*this); }

void HeadAim::on_destroy() {
    if (auto* system = scene().find_service<AnimationSystem>()) system->remove(*this);
}

void AnimationSystem::apply_head_aims() {
    const auto pose_of = [](const std::vector<HeadPose>& list, const GameObject* head) -> const HeadPose* {
        for (const HeadPose& p : list)
            if (p.head == head) return &p;
        return nullptr;
    };
    seen_.clear();
    for (std::size_t i = 0; i < head_aims_.size(); ++i) {
        const HeadAim& first = *head_aims_[i];
        if (!first.is_active_and_enabled()) continue;
        GameObject* head = first.head_object();
        if (pose_of(seen_, head)) continue;
        // Whatever the head holds, unless it is what the constraints wrote, is its new pose.
        HeadPose pose;
        pose.head = head;
        const quat now = head->transform.local_rotation;
        if (const HeadPose* known = pose_of(heads_, head); known && known->written == now)
            pose.rest = known->rest;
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
        seen_.push_back(pose);
    }
    heads_.swap(seen_);
}

VID_REGISTER(HeadAim) {
    FIELD(weight);
    FIELD(head);
    FIELD(target);
    FIELD(aim_axis);
    FIELD(up_axis);
    FIELD(max_turn);
    FIELD(max_tilt);
}

}  // namespace vid
