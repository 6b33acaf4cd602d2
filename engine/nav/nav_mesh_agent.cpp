/*
 * Walks an object over the navigation mesh with Detour's path corridor, which holds the agent's
 * place on the mesh and the polygons ahead. place() ties the corridor to the mesh, plan() fills it
 * with a route to the destination, and measure() derives the remaining distance and the next
 * corner from it. step() then moves the corridor each frame and copies the result to the
 * transform. written_ remembers the position last known to the agent, so that a move made by other
 * code shows up as a difference.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/nav/navigation.h"

namespace vid {

namespace {
// Sizes the corridor as well as the buffers in plan() and measure(), so a path from plan() fits
// the corridor.
constexpr int max_agent_path = 256;
// Reach along each axis to either side of the point: 2 sideways, 4 up or down.
constexpr float search_extents[3] = {2, 4, 2};

vec3 v3(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(max_agent_path); }
// Defined here because the header only declares dtPathCorridor, and unique_ptr needs the full type
// to delete it.
NavMeshAgent::~NavMeshAgent() = default;

// Must run before on_enable(), which uses nav_ without a check.
void NavMeshAgent::awake() { nav_ = &scene().service<Navigation>(); }

void NavMeshAgent::on_enable() {
    nav_->add_agent(*this);
    on_mesh_ = false;  // placed where its object is when it is next needed
}

void NavMeshAgent::on_disable() {
    nav_->remove_agent(*this);
    reset_path();
    on_mesh_ = false;
}

// The corridor, destination and steering target keep their old values; has_path_ tells whether
// they count. With it cleared, set_destination() plans again even for the same target.
void NavMeshAgent::reset_path() {
    has_path_ = false;
    status_ = NavPathStatus::invalid;
    remaining_ = 0;
    velocity_ = vec3(0.0f);
}

bool NavMeshAgent::place(vec3 position) {
    on_mesh_ = false;
    if (!nav_ || !nav_->ensure_built()) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    nav_->query()->findNearestPoly(&position.x, search_extents, &nav_->filter(), &ref, nearest);
    if (!ref) return false;
    // This drops the route and leaves a single polygon, so callers that had a path must plan()
    // again. The object itself is not moved here.
    corridor_->reset(ref, nearest);
    on_mesh_ = true;
    written_ = transform().position();
    return true;
}

bool NavMeshAgent::warp(vec3 position) {
    if (!place(position)) return false;
    const vec3 p = v3(corridor_->getPos());
    transform().set_position(p + vec3(0, base_offset, 0));
    // Noted again after the move, or the next step() would take it for someone else's.
    written_ = transform().position();
    velocity_ = vec3(0.0f);
    if (has_path_) plan();
    return true;
}

bool NavMeshAgent::set_destination(vec3 target) {
    if (!is_active_and_enabled()) return false;
    if (!on_mesh_ && !place(transform().position())) return false;
    // Callers set the same goal every frame: keep the path that leads there.
    if (has_path_ && glm::length(target - destination_) < 1e-3f) return true;
    destination_ = target;
    return plan();
}

// Needs a corridor already placed on the mesh, since the search starts from its first polygon and
// position, not from the transform.
bool NavMeshAgent::plan() {
    dtNavMeshQuery* q = nav_->query();
    dtPolyRef goal_ref = 0;
    float goal[3];
    q->findNearestPoly(&destination_.x, search_extents, &nav_->filter(), &goal_ref, goal);
    if (!goal_ref) {
        reset_path();
        return false;
    }
    dtPolyRef path[max_agent_path];
    int n = 0;
    const dtStatus status = q->findPath(corridor_->getFirstPoly(), goal_ref, corridor_->getPos(), goal, &nav_->filter(),
                                        path, &n, max_agent_path);
    if (dtStatusFailed(status) || n == 0) {
        reset_path();
        return false;
    }
    // When the goal cannot be reached, Detour still returns a route to the polygon nearest to it.
    // The goal is then pulled onto that last polygon so that the corridor ends inside its own
    // path.
    const bool complete = path[n - 1] == goal_ref && !(status & DT_PARTIAL_RESULT);
    if (!complete) q->closestPointOnPoly(path[n - 1], goal, goal, nullptr);
    corridor_->setCorridor(goal, path, n);
    goal_ = v3(goal);
    has_path_ = true;
    status_ = complete ? NavPathStatus::complete : NavPathStatus::partial;
    measure();
    return true;
}

// Sums the straight legs between corners: (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7, with (3,0,0)
// to steer for.
void NavMeshAgent::measure() {
    if (!has_path_) return;
    float straight[max_agent_path * 3];
    int n = 0;
    nav_->query()->findStraightPath(corridor_->getPos(), corridor_->getTarget(), corridor_->getPath(),
                                    corridor_->getPathCount(), straight, nullptr, nullptr, &n, max_agent_path);
    remaining_ = 0;
    for (int i = 0; i + 1 < n; ++i) remaining_ += glm::length(v3(straight + (i + 1) * 3) - v3(straight + i * 3));
    // The first point is where the agent stands; the next is the corner it heads for.
    steering_target_ = n > 1 ? v3(straight + 3) : goal_;
}

void NavMeshAgent::step(float dt) {
    if (!on_mesh_ && !place(transform().position())) return;
    // Someone put the object elsewhere: the agent goes with it and finds its way from there.
    if (glm::length(transform().position() - written_) > 1e-3f) {
        if (!place(transform().position())) return;
        if (has_path_) plan();
    }
    if (!has_path_) return;
    measure();
    const vec3 pos = v3(corridor_->getPos());
    float wanted = 0;
    if (!is_stopped && remaining_ > stopping_distance) {
        wanted = std::max(speed, 0.0f);
        // The highest speed that can still brake to zero in the distance left, v = sqrt(2ad): at
        // acceleration 8 with 0.25 to go it is 2. The floor of 0.01 keeps it above zero when
        // acceleration is 0.
        if (auto_braking)
            wanted = std::min(wanted, std::sqrt(2 * std::max(acceleration, 0.01f) * (remaining_ - stopping_distance)));
    }
    float current = glm::length(velocity_);
    const float change = std::max(acceleration, 0.0f) * dt;
    // A stopped agent halts at once; otherwise the speed moves toward the wanted one by at most
    // change, without passing it.
    current = is_stopped         ? 0
              : current < wanted ? std::min(wanted, current + change)
                                 : std::max(wanted, current - change);
    vec3 dir = steering_target_ - pos;
    dir.y = 0;
    // Also keeps normalize() from a zero vector when the corner is straight above or below.
    if (glm::length(dir) < 1e-5f || current <= 0) {
        velocity_ = vec3(0.0f);
        return;
    }
    dir = glm::normalize(dir);
    velocity_ = dir * current;
    // Never past the goal in one frame.
    const float travel = std::min(current * dt, remaining_);
    const vec3 next = pos + dir * travel;
    // The corridor keeps the move on the mesh, so the agent may end up short of next or beside it;
    // its position is read back for that reason.
    corridor_->movePosition(&next.x, nav_->query(), &nav_->filter());
    vec3 on_mesh = v3(corridor_->getPos());
    float height;
    if (dtStatusSucceed(nav_->query()->getPolyHeight(corridor_->getFirstPoly(), &on_mesh.x, &height)))
        on_mesh.y = height;
    // With this off the corridor still advances, but the object and written_ stay as they are.
    if (update_position) {
        transform().set_position(on_mesh + vec3(0, base_offset, 0));
        written_ = transform().position();
    }
    if (update_rotation && angular_speed > 0) {
        const quat from = transform().rotation();
        // Yaw from the walking direction: +z is 0 degrees, +x is 90.
        const quat to = quat_from_euler(vec3(0, glm::degrees(std::atan2(dir.x, dir.z)), 0));
        quat delta = glm::normalize(to * glm::inverse(from));
        if (delta.w < 0) delta = -delta;  // the short way round
        const float angle = glm::degrees(2 * std::acos(std::clamp(delta.w, -1.0f, 1.0f)));
        const float turn = angular_speed * dt;
        // Turns by the share of the angle this frame allows: at 120 degrees per second and dt 0.05
        // that is 6 of 90, so 1/15 of the way. Angles within reach snap to the target, which also
        // avoids dividing by almost nothing.
        transform().set_rotation(angle <= turn || angle < 1e-3f ? to : glm::slerp(from, to, turn / angle));
    }
    // Measured again so that the distance and corner that callers read match the position after
    // the move.
    measure();
}

VID_REGISTER(NavMeshAgent) {
    FIELD(speed);
    FIELD(angular_speed);
    FIELD(acceleration);
    FIELD(stopping_distance);
    FIELD(auto_braking);
    FIELD(update_rotation);
    FIELD(update_position);
    FIELD(base_offset);
    FIELD(is_stopped);
}

}  // namespace vid
