/*
 * Runs the stitching of two legs, one after the other, on the same set of circles and lines. A
 * press on the first circle starts the stroke; while it is held, a rubber band follows the pointer
 * and each next hole touched is handed to reach, which fixes a stitch and moves target_id on. The
 * eleventh connection starts the closing sequence for the current leg, chosen by
 * jml_kaki_yg_udah_dijahit. An early release puts the leg back to its beginning.
 */
#include "game/minigames/sc_linedrawer.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_2d.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/sc_setting_utama_adegan.h"
#include "game/minigames/primary_pointer.h"
#include "game/minigames/target_circles.h"

namespace vid {

namespace {

constexpr float hit_radius = 0.25f;
// Eleven connections take twelve entries in targetnya, since each one joins two neighbouring
// circles.
constexpr int connections_per_leg = 11;

// Gives null outside the list, so callers can ask for target_id + 1 even at the last hole.
GameObject* at(const std::vector<GameObject*>& list, int i) {
    return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : nullptr;
}

}  // namespace

// The thread's two ends have their room from load: the stitching starts without allocating.
void sc_linedrawer::prepare() {
    if (LineRenderer* line = lineRend ? lineRend : get_component<LineRenderer>()) line->positions.reserve(2);
}

void sc_linedrawer::start() {
    jml_benar = 0;
    if (!lineRend) lineRend = get_component<LineRenderer>();
    // The band needs both points from the start, because update and band_to_origin write positions
    // 0 and 1 directly.
    with(lineRend, [](LineRenderer& l) { l.set_position_count(2); });
    target_id = 0;
    jml_kaki_yg_udah_dijahit = 0;
    balikin_circle_ke_normal();
    set_active(jahitan_kaki_kanan, false);
    set_active(jahitan_kaki_kiri, false);
}

void sc_linedrawer::balikin_circle_ke_normal() {
    target_id = 0;
    reset_targets(targetnya);
    mulai_menjahit = false;
}

// After a release and at each leg's end. The targets are restored by the stitches' indices, so the
// stitch list carries one entry per target.
void sc_linedrawer::reset_garis2xnya() {
    target_id = 0;
    jml_benar = 0;
    mulai_menjahit = false;
    for (std::size_t i = 0; i < garis2xnya.size(); ++i) {
        with(garis2xnya[i], [](LineRenderer& l) {
            l.set_position(0, vec3(0));
            l.set_position(1, vec3(0));
        });
        colour_target(at(targetnya, int(i)), false);
        // Gives back the collider that reach took away, so the hole can be touched again on the
        // next try.
        renew_target_collider(at(targetnya, int(i)));
    }
    colour_target(at(targetnya, 0), true);
}

GameObject* sc_linedrawer::hit_at(vec2 point) const {
    const RaycastHit2D hit = scene().service<Physics2D>().circle_cast(point, hit_radius, vec2(0), 1, mulai);
    return hit.game_object;
}

// Hides the band by putting both ends on the same point, which leaves it no length.
void sc_linedrawer::band_to_origin() {
    with(lineRend, [](LineRenderer& l) {
        l.set_position(0, vec3(0));
        l.set_position(1, vec3(0));
    });
}

void sc_linedrawer::play_setting_clip(int n) {
    with(sc_Setting_Utama_Adegan, [&](sc_setting_utama_adegan& s) {
        // A clip number outside the list plays nothing.
        if (n < 0 || std::size_t(n) >= s.suara_klip.size()) return;
        with(s.audio_ss_singkat, [&](AudioSource& a) { a.play_once(s.suara_klip[std::size_t(n)]); });
    });
}

void sc_linedrawer::update() {
    const PrimaryPointer pointer = primary_pointer();
    if (pointer.down) {
        const vec2 p = pointer_world_point(camera_jahit, pointer.position);
        startMousePos_x = p.x;
        startMousePos_y = p.y;
        // Pressing elsewhere moves the band's start but leaves mulai_menjahit false, so no band is
        // drawn and no hole is tested.
        if (GameObject* hit = hit_at(p); hit && hit->name == "Circle1_biru") {
            colour_target(at(targetnya, 0), false);
            colour_target(at(targetnya, 1), true);
            mulai_menjahit = true;
        }
    }
    if (pointer.held && mulai_menjahit) {
        const vec2 p = pointer_world_point(camera_jahit, pointer.position);
        mousePos_x = p.x;
        mousePos_y = p.y;
        with(lineRend, [&](LineRenderer& l) {
            l.set_position(0, vec3(startMousePos_x, startMousePos_y, 0));
            l.set_position(1, vec3(p, 0));
        });
        GameObject* next = at(targetnya, target_id + 1);
        // Holes are matched by name, so the names in targetnya must differ for the order to be
        // kept.
        if (GameObject* hit = hit_at(p); hit && next && hit->name == next->name) reach(*hit);
    }
    // A release with 10 connections or fewer undoes the leg, even when no stroke had begun.
    if (pointer.up && jml_benar <= connections_per_leg - 1) {
        band_to_origin();
        reset_garis2xnya();
    }
}

// The next hole is reached: its stitch is fixed and the rubber band starts again from it.
void sc_linedrawer::reach(GameObject& circle) {
    colour_target(&circle, false);
    remove_target_collider(&circle);
    // The band restarts from the circle's centre rather than from the pointer, so it joins the
    // fixed stitch exactly.
    const vec3 c = circle.transform.position();
    startMousePos_x = c.x;
    startMousePos_y = c.y;
    // Both ends are read before target_id moves on: with target_id 3, stitch 3 is laid from hole 3
    // to hole 4.
    GameObject* from = at(targetnya, target_id);
    GameObject* to = at(targetnya, target_id + 1);
    if (target_id >= 0 && std::size_t(target_id) < garis2xnya.size() && from && to)
        with(garis2xnya[std::size_t(target_id)], [&](LineRenderer& l) {
            const vec3 a = from->transform.position(), b = to->transform.position();
            l.set_position(0, vec3(a.x, a.y, 0));
            l.set_position(1, vec3(b.x, b.y, 0));
        });
    play_setting_clip(1);
    if (target_id >= int(targetnya.size()) - 1) return;
    ++target_id;
    ++jml_benar;
    // After the eleventh connection there is no further hole to highlight.
    if (jml_benar <= connections_per_leg - 1) colour_target(at(targetnya, target_id + 1), true);
    if (jml_benar == connections_per_leg) {
        // The count is 0 while the first leg is sewn, which leads to the right leg's ending, and 1
        // during the second, which leads to the left's.
        if (jml_kaki_yg_udah_dijahit >= 1)
            proses_selesai_jahit_kaki_kiri();
        else
            proses_selesai_jahit_kaki_kanan();
    }
}

// Resetting also clears mulai_menjahit, so a pointer still held down stops drawing once the leg is
// complete. The circles and lines are then hidden for the waits that follow.
void sc_linedrawer::close_leg() {
    band_to_origin();
    reset_garis2xnya();
    set_active(circle2xnya, false);
    set_active(parent_garis, false);
    jml_benar = 0;
}

Sequence sc_linedrawer::proses_selesai_jahit_kaki_kanan() {
    close_leg();
    co_await wait(0.15);
    set_active(jahitan_kaki_kanan, true);
    play_setting_clip(2);
    co_await wait(1);
    // Counted while the circles are still hidden, so the next stroke is already treated as the
    // left leg when they come back a second later.
    jml_kaki_yg_udah_dijahit = 1;
    if (bag_jahit_menjahit)
        with(bag_jahit_menjahit->get_component<Animator>(), [](Animator& a) { a.set_integer("aksi", 1); });
    co_await wait(1);
    set_active(circle2xnya, true);
    set_active(parent_garis, true);
    reset_garis2xnya();
}

Sequence sc_linedrawer::proses_selesai_jahit_kaki_kiri() {
    hide_pointer();
    close_leg();
    co_await wait(0.15);
    set_active(jahitan_kaki_kiri, true);
    play_setting_clip(2);
    co_await wait(1);
    jml_kaki_yg_udah_dijahit = 2;
    co_await wait(1);
    // The main set is switched on before scenario 21 is started, and the stitching set goes off 2
    // seconds later, so the two overlap during the change.
    with(sc_Setting_Utama_Adegan, [](sc_setting_utama_adegan& s) { set_active(s.adegan_utama, true); });
    with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_skenario(21); });
    co_await wait(2);
    with(sc_Setting_Utama_Adegan, [](sc_setting_utama_adegan& s) { set_active(s.adegan_jahit_menjahit, false); });
}

VID_REGISTER(sc_linedrawer) {
    FIELD(lineRend);
    FIELD(garis2xnya);
    FIELD(camera_jahit);
    FIELD(startMousePos_x);
    FIELD(startMousePos_y);
    FIELD(mousePos_x);
    FIELD(mousePos_y);
    FIELD(mulai);
    FIELD(targetnya);
    FIELD(target_id);
    FIELD(jml_benar);
    FIELD(jml_kaki_yg_udah_dijahit);
    FIELD(mulai_menjahit);
    FIELD(jahitan_kaki_kanan);
    FIELD(jahitan_kaki_kiri);
    FIELD(bag_jahit_menjahit);
    FIELD(circle2xnya);
    FIELD(parent_garis);
    FIELD(sc_Setting_Utama_Adegan);
    FIELD(sc_Script_Utama);
    OP(balikin_circle_ke_normal);
    OP(reset_garis2xnya);
    OP(proses_selesai_jahit_kaki_kanan);
    OP(proses_selesai_jahit_kaki_kiri);
}

}  // namespace vid
