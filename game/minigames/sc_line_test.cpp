/*
 * Records the pointer's path as a polyline in the world and marks each recorded point with an
 * image on the canvas. A press empties the point list, and holding the pointer adds to it and
 * copies it to the line renderer, which start creates if the object has none.
 */
#include "game/minigames/sc_line_test.h"

#include <glm/geometric.hpp>

#include "engine/core/reflection.h"
#include "engine/render/material_library.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "game/minigames/primary_pointer.h"

namespace vid {

void sc_line_test::start() {
    if (!cam) cam = seen_camera(scene());
    line_ = get_component<LineRenderer>();
    if (!line_) line_ = game_object().add_component<LineRenderer>();
    line_->material = mat;
    line_->set_width(0.1f);
    line_->set_position_count(0);
}

void sc_line_test::update() {
    const PrimaryPointer pointer = primary_pointer();
    if (pointer.down) points.clear();
    if (!pointer.held) return;
    const vec3 p(pointer_world_point(cam, pointer.position), 0);
    // Points closer than 0.1 units to the last one are skipped, so a resting pointer adds neither
    // points nor dots.
    if (!points.empty() && glm::distance(p, points.back()) <= 0.1f) return;
    points.push_back(p);
    line_->positions = points;
    add_dot(pointer.position);
}

void sc_line_test::add_dot(vec2 screen) {
    if (!canvas) return;
    GameObject& dot = scene().create_object("dot", &canvas->game_object());
    auto* rect = dot.add_component<RectLayout>();
    // Both anchors sit at one corner, so size_delta is the dot's full width and height: a
    // dotRadius of 10 gives a 10 by 10 image.
    rect->anchor_min = rect->anchor_max = vec2(0);
    rect->size_delta = vec2(dotRadius);
    rect->anchored_position = screen_to_canvas(screen, *canvas, ui_screen_size());
    dot.add_component<Image>()->raycast_target = false;
}

VID_REGISTER(sc_line_test) {
    FIELD(mat);
    FIELD(dotRadius);
    FIELD(cam);
    FIELD(canvas);
    FIELD(points);
}

}  // namespace vid
