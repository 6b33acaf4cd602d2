/*
 * Grows a line one point at a time and keeps two views of it in step: the renderer gets each
 * accepted point, and the collider gets the whole list once there are two.
 */
#include "game/minigames/Line_koneksi.h"

#include <glm/geometric.hpp>

#include "engine/core/reflection.h"

namespace vid {

void Line_koneksi::awake() {
    if (!lineRenderer) lineRenderer = get_component<LineRenderer>();
    if (!edgeCollider) edgeCollider = get_component<EdgeCollider2D>();
}

void Line_koneksi::add_point(vec2 point) {
    // The empty test comes first because back() needs an element. With the default 0.1, a point
    // 0.05 away is dropped.
    if (!points.empty() && glm::distance(point, points.back()) < pointsMinDistance) return;
    points.push_back(point);
    with(lineRenderer, [&](LineRenderer& l) {
        // The count grows first so that the new last index exists when it is set.
        l.set_position_count(int(points.size()));
        l.set_position(int(points.size()) - 1, vec3(point, 0));
    });
    if (points.size() >= 2) with(edgeCollider, [&](EdgeCollider2D& e) { e.points = points; });
}

void Line_koneksi::set_line_width(float width) {
    with(lineRenderer, [&](LineRenderer& l) { l.set_width(width); });
}

void Line_koneksi::set_line_color(const Gradient& colors) {
    with(lineRenderer, [&](LineRenderer& l) { l.colors = colors; });
}

VID_REGISTER(Line_koneksi) {
    FIELD(lineRenderer);
    FIELD(edgeCollider);
    FIELD(points);
    FIELD(pointsMinDistance);
    OP(add_point);
    OP(set_points_min_distance);
    OP(set_line_width);
}

}  // namespace vid
