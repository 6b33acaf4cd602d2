#pragma once
// One free-hand line of the connection drawing: its points, drawn by the line renderer and felt
// by the edge collider beside it.
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/gradient.h"
#include "engine/render/line_renderer.h"

namespace vid {

class Line_koneksi : public Component {
public:
    LineRenderer* lineRenderer = nullptr;
    EdgeCollider2D* edgeCollider = nullptr;
    std::vector<vec2> points;
    float pointsMinDistance = 0.1f;

    void awake() override;

    // A point closer than the minimum distance to the last one is left out.
    void add_point(vec2 point);
    vec2 last_point() const { return points.empty() ? vec2(0) : points.back(); }
    int point_count() const { return int(points.size()); }
    void set_points_min_distance(float distance) { pointsMinDistance = distance; }
    void set_line_width(float width);
    void set_line_color(const Gradient& colors);
};

}  // namespace vid
