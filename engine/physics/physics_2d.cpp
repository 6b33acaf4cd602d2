/*
 * Answers circle casts and overlap tests against flat circles and polylines by treating the moving
 * circle as a point and growing the shape by its radius. Physics2D goes through its colliders in
 * the order they were added, filters them by switch, layer and trigger flag, and asks each one's
 * cast_circle() for a distance along a unit direction. An overlap test is the same cast with a
 * zero direction and no length. World points and radii are worked out from the transform at each
 * query.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"

namespace vid {

namespace {

float cross2(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// A moving point against a disc: the first distance along `dir` at which it is within `reach` of
// `center`.
bool cast_point_at_disc(vec2 origin, vec2 dir, float max_distance, vec2 center, float reach, float& distance) {
    const vec2 to = origin - center;
    const float c = glm::dot(to, to) - reach * reach;
    if (c <= 0) {
        distance = 0;
        return true;
    }
    // With a unit `dir`, the distances at which the point is exactly `reach` away solve t*t +
    // 2*b*t + c = 0, and the smaller root is the entry. From (0,0) along (1,0) to a disc at (5,0)
    // with reach 1: b = -5, c = 24, disc = 1, so t = 4.
    const float b = glm::dot(to, dir);
    if (b >= 0) return false;  // moving away
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t > max_distance) return false;
    distance = std::max(t, 0.0f);
    return true;
}

float distance_to_segment(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length counts as the point `a`, which avoids a division by zero.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

vec2 flat(vec3 v) { return {v.x, v.y}; }

}  // namespace

bool cast_point_at_segment(vec2 origin, vec2 dir, float max_distance, vec2 a, vec2 b, float reach, float& distance) {
    // Tested before the direction, so a cast with a zero direction still reports an overlap.
    if (distance_to_segment(origin, a, b) <= reach) {
        distance = 0;
        return true;
    }
    if (glm::length(dir) < 1e-6f) return false;
    bool found = false;
    float best = max_distance;
    auto take = [&](float t) {
        if (t >= 0 && t <= best) {
            best = t;
            found = true;
        }
    };
    float t;
    if (cast_point_at_disc(origin, dir, max_distance, a, reach, t)) take(t);
    if (cast_point_at_disc(origin, dir, max_distance, b, reach, t)) take(t);
    const vec2 ab = b - a;
    const float len = glm::length(ab);
    if (len > 1e-6f) {
        // The two sides of the capsule: lines parallel to the segment at `reach`.
        const vec2 u = ab / len;
        const vec2 n(-u.y, u.x);
        for (float side : {1.0f, -1.0f}) {
            const vec2 p = a + n * (reach * side);
            const float denom = cross2(dir, u);
            // A path parallel to the segment crosses neither side line; the discs at its ends,
            // tested above, cover that case.
            if (std::abs(denom) < 1e-9f) continue;
            const float hit = cross2(p - origin, u) / denom;
            // A side exists only between the segment's ends. For (5,-1) to (5,1) with reach 0.5, a
            // point going from (0,0) along (1,0) meets the near side at hit = 4.5, along = 1,
            // within the length of 2.
            const float along = glm::dot(origin + dir * hit - p, u);
            if (along >= 0 && along <= len) take(hit);
        }
    }
    if (found) distance = best;
    return found;
}

void Collider2D::prepare() { scene().service<Physics2D>().make_room_for_one(); }
void Collider2D::awake() { world_ = &scene().service<Physics2D>(); }
void Collider2D::on_enable() { world_->add(*this); }
void Collider2D::on_disable() { world_->remove(*this); }

vec2 CircleCollider2D::world_center() const { return flat(transform().transform_point(vec3(offset, 0))); }

float CircleCollider2D::world_radius() const {
    const vec3 s = glm::abs(transform().lossy_scale());
    // The circle stays round under uneven scale and takes the larger axis: radius 0.5 at scale
    // (2,-3) gives 1.5.
    return std::max(radius, 0.0f) * std::max(s.x, s.y);
}

bool CircleCollider2D::cast_circle(vec2 origin, float r, vec2 dir, float max_distance, float& distance) const {
    return cast_point_at_disc(origin, dir, max_distance, world_center(), world_radius() + r, distance);
}

std::vector<vec2> EdgeCollider2D::world_points() const {
    std::vector<vec2> out;
    out.reserve(points.size());
    for (vec2 p : points) out.push_back(flat(transform().transform_point(vec3(p + offset, 0))));
    return out;
}

bool EdgeCollider2D::cast_circle(vec2 origin, float r, vec2 dir, float max_distance, float& distance) const {
    const std::vector<vec2> pts = world_points();
    bool found = false;
    float best = max_distance;
    // Written as i + 1 so that an empty list does not wrap around; fewer than two points make no
    // segment and are never hit.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        float t;
        if (cast_point_at_segment(origin, dir, best, pts[i], pts[i + 1], r + std::max(edge_radius, 0.0f), t) &&
            t <= best) {
            best = t;
            found = true;
        }
    }
    if (found) distance = best;
    return found;
}

RaycastHit2D Physics2D::circle_cast(vec2 origin, float radius, vec2 direction, float distance, LayerMask mask) const {
    RaycastHit2D best;
    const float len = glm::length(direction);
    const vec2 dir = len > 1e-6f ? direction / len : vec2(0.0f);
    // Without a direction the reach is zero too, so only colliders already touching the circle are
    // found, at distance 0.
    const float reach = len > 1e-6f ? std::max(distance, 0.0f) : 0.0f;
    for (Collider2D* c : colliders_) {
        if (!c->is_active_and_enabled() || !mask.contains(c->game_object().layer)) continue;
        if (c->is_trigger && !queries_hit_triggers) continue;
        float t;
        if (!c->cast_circle(origin, std::max(radius, 0.0f), dir, reach, t)) continue;
        // The strict comparison leaves a tie with the collider met first, which is the one added
        // earlier.
        if (!best || t < best.distance) {
            best.collider = c;
            best.game_object = &c->game_object();
            best.distance = t;
            best.centroid = origin + dir * t;
        }
    }
    return best;
}

std::vector<Collider2D*> Physics2D::overlap_circle_all(vec2 center, float radius, LayerMask mask) const {
    std::vector<Collider2D*> found;
    for (Collider2D* c : colliders_) {
        float t;
        if (c->is_active_and_enabled() && mask.contains(c->game_object().layer) &&
            (!c->is_trigger || queries_hit_triggers) && c->cast_circle(center, std::max(radius, 0.0f), vec2(0), 0, t))
            found.push_back(c);
    }
    return found;
}

void Physics2D::add(Collider2D& c) {
    // A second add is ignored, so overlap_circle_all() lists a collider once.
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
}

// Erasing keeps the others in order, which the tie rule in circle_cast() depends on.
void Physics2D::remove(Collider2D& c) { std::erase(colliders_, &c); }

VID_REGISTER(Collider2D) {
    FIELD(offset);
    FIELD(is_trigger);
}

VID_REGISTER(CircleCollider2D) {
    type.base<Collider2D>();
    FIELD(radius);
}

VID_REGISTER(EdgeCollider2D) {
    type.base<Collider2D>();
    FIELD(points);
    FIELD(edge_radius);
}

}  // namespace vid
