/*
 * Draws a free-hand line from the first blue circle and checks it against the target circles in
 * order. A press creates the line, holding grows it point by point, and lifting the pointer ends
 * and judges it. Here target_id is the last hole reached, so the one being looked for is target_id
 * + 1. A wrong stroke resets the holes and removes the blue line, which may happen while the
 * pointer is still held.
 */
#include "game/minigames/sc_drawmanager_koneksi.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "game/minigames/Line_koneksi.h"
#include "game/minigames/primary_pointer.h"
#include "game/minigames/target_circles.h"

namespace vid {

void sc_drawmanager_koneksi::start() {
    kena_warna_apa.clear();
    kena_ujung = false;
    if (!cam) cam = seen_camera(scene());
    cantDrawOverLayerIndex = layer_from_name("CantDrawOver");
    target_id = 0;
    reset_targets(targetnya);
}

vec2 sc_drawmanager_koneksi::pointer_point() const { return pointer_world_point(cam, primary_pointer().position); }

void sc_drawmanager_koneksi::update() {
    const PrimaryPointer pointer = primary_pointer();
    if (pointer.down && !sudah_gambar) begin_draw();
    // currentLine is tested again at each step because begin_draw may create no line, and draw may
    // drop it through salah_garis or end_draw.
    if (currentLine && pointer.held) draw();
    if (currentLine && pointer.up) end_draw();
}

// A new line from the template, under this component, named by the start circle's colour.
Line_koneksi* sc_drawmanager_koneksi::make_line(const std::string& word) {
    // The name matters: salah_garis finds the line to remove by looking for "garis_biru".
    GameObject& line = scene().create_object("garis_" + word, &game_object());
    if (line_template) line.layer = line_template->layer;
    auto* renderer = line.add_component<LineRenderer>();
    auto* edge = line.add_component<EdgeCollider2D>();
    if (const LineRenderer* model = line_template ? line_template->get_component<LineRenderer>() : nullptr) {
        renderer->material = model->material;
        renderer->use_world_space = model->use_world_space;
    }
    if (const EdgeCollider2D* model = line_template ? line_template->get_component<EdgeCollider2D>() : nullptr)
        edge->edge_radius = model->edge_radius;
    renderer->set_position_count(0);
    auto* l = line.add_component<Line_koneksi>();
    l->lineRenderer = renderer;
    l->edgeCollider = edge;
    return l;
}

void sc_drawmanager_koneksi::begin_draw() {
    // Each press allows one new judgement, since salah_garis ignores further calls once sekali2 is
    // set.
    sekali2 = false;
    const Physics2D& physics = scene().service<Physics2D>();
    // With a zero direction the cast has nowhere to travel, so it tests the spot under the
    // pointer, with a third of the line's width as radius.
    const RaycastHit2D hit = physics.circle_cast(pointer_point(), lineWidth / 3, vec2(0), 1, mulai);
    if (!hit || hit.game_object->name != "Circle1_biru") return;
    if (targetnya.size() > 1) colour_target(targetnya[1], true);
    titik_awal = hit.game_object;
    const std::string& name = titik_awal->name;
    const Gradient* colours = nullptr;
    // The circle's name selects both the gradient and the word used in the line's name.
    // "Circle1_biru" contains "biru", so the line becomes "garis_biru".
    for (const auto& [word, gradient] : {std::pair{"biru", &lineColor_biru}, std::pair{"merah", &lineColor_merah},
                                         std::pair{"hijau", &lineColor_hijau}})
        if (name.find(word) != std::string::npos) {
            kena_warna_apa = word;
            colours = gradient;
        }
    currentLine = make_line(kena_warna_apa);
    if (colours) currentLine->set_line_color(*colours);
    currentLine->set_points_min_distance(linePointsMinDistance);
    currentLine->set_line_width(lineWidth);
}

void sc_drawmanager_koneksi::draw() {
    if (currentLine->point_count() >= max_points) return;
    const vec2 p = pointer_point();
    const Physics2D& physics = scene().service<Physics2D>();
    const RaycastHit2D circle = physics.circle_cast(p, lineWidth / 3, vec2(0), 1, mulai);
    const RaycastHit2D over = physics.circle_cast(p, lineWidth / 3, vec2(0), 1, cantDrawOverLayer);
    // Circles are ignored for the first 10 points, so the stroke can leave its start circle
    // without being judged. From the 11th point on, touching a circle other than the next one is a
    // mistake.
    if (circle && currentLine->point_count() > 10) {
        GameObject* next = target_id + 1 < int(targetnya.size()) ? targetnya[std::size_t(target_id + 1)] : nullptr;
        if (circle.game_object == next) {
            colour_target(next, false);
            // The reached hole loses its collider because the stroke is still on top of it; once
            // target_id moves on, touching it again would count as a wrong circle.
            remove_target_collider(next);
            // target_id stops one short of the last hole. With 5 targets it climbs from 0 to 3,
            // and hole 4 is reached while it stays at 3.
            if (target_id < int(targetnya.size()) - 2) {
                ++target_id;
                colour_target(targetnya[std::size_t(target_id + 1)], true);
            }
        } else {
            salah_garis();
        }
    } else if (over) {
        end_draw();
    } else {
        currentLine->add_point(p);
    }
}

void sc_drawmanager_koneksi::end_draw() {
    if (!currentLine) return;
    // The object is taken before judging, because salah_garis may clear currentLine.
    GameObject& line = currentLine->game_object();
    if (currentLine->point_count() < 2) {
        scene().destroy(line);
    } else {
        line.layer = cantDrawOverLayerIndex;
        if (!kena_ujung) salah_garis();
    }
    // Still needed after salah_garis, which returns early on a stroke already judged and then
    // leaves currentLine as it was.
    currentLine = nullptr;
}

// A wrong stroke, judged once: the holes start over and the blue line goes.
void sc_drawmanager_koneksi::salah_garis() {
    if (sekali2) return;
    sekali2 = true;
    target_id = 0;
    reset_targets(targetnya);
    for (GameObject* line : scene().find_all("garis_biru")) {
        if (line->destroyed()) continue;
        // The pointer is dropped before its object is destroyed, so update doesn't go on to draw
        // or end a line that is gone.
        if (currentLine && &currentLine->game_object() == line) currentLine = nullptr;
        scene().destroy(*line);
        break;
    }
}

// Makes end_draw keep a finished line instead of judging it wrong. The flag is cleared in start,
// not at each new stroke.
void sc_drawmanager_koneksi::benar_garis() { kena_ujung = true; }

VID_REGISTER(sc_drawmanager_koneksi) {
    FIELD(line_template);
    FIELD(targetnya);
    FIELD(lineColor_biru);
    FIELD(lineColor_merah);
    FIELD(lineColor_hijau);
    FIELD(linePointsMinDistance);
    FIELD(lineWidth);
    FIELD(mulai);
    FIELD(cantDrawOverLayer);
    FIELD(cantDrawOverLayerIndex);
    FIELD(currentLine);
    FIELD(titik_awal);
    FIELD(kena_warna_apa);
    FIELD(kena_ujung);
    FIELD(sudah_gambar);
    FIELD(sekali2);
    FIELD(target_id);
    FIELD(cam);
    OP(begin_draw);
    OP(draw);
    OP(end_draw);
    OP(salah_garis);
    OP(benar_garis);
}

}  // namespace vid
