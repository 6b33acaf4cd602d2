// Stitching by drawing: the stroke through the holes, its undo, the two legs, and the free-hand
// connection lines.
#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "game/minigames/Line_koneksi.h"
#include "game/minigames/sc_drawmanager_koneksi.h"
#include "game/minigames/sc_linedrawer.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

using test::MinigameScene;

// The stitching camera shows 10 units top to bottom: 72 pixels a unit on a 1280 x 720 screen.
vec2 screen_of(vec2 world) { return vec2(640 + world.x * 72, 360 - world.y * 72); }

// Hand gestures in world units. Each one plays a frame, because a press, a move or a release must
// be seen by the game before the next one replaces it.
struct Pointer {
    MinigameScene& s;
    void down(vec2 world) {
        // The position goes in before the press, so the frame that sees the button go down already
        // has the pointer on the hole.
        s.t.engine.input().set_mouse_position(screen_of(world));
        s.t.engine.input().press_mouse(0);
        s.frames(1);
    }
    void move(vec2 world) {
        s.t.engine.input().set_mouse_position(screen_of(world));
        s.frames(1);
    }
    void up() {
        s.t.engine.input().release_mouse(0);
        s.frames(1);
    }
};

// The base loads the scene before drawer is looked up. A failed load leaves drawer null, and hole
// and collider read through it unchecked, so each test asserts it first. The pointer p keeps a
// reference to this very object, so a copy would still steer the original.
struct StitchingScene : MinigameScene {
    StitchingScene() : MinigameScene("stitching/scene_game_rumah_vidiru.json", "scene_game_rumah_vidiru") {
        drawer = get<sc_linedrawer>();
    }
    vec2 hole(int i) const { return vec2(drawer->targetnya[std::size_t(i)]->transform.position()); }
    // One stroke from hole `from` through hole `to`, passing halfway between holes as a hand does.
    void stroke(int from, int to, bool release = true) {
        p.down(hole(from));
        // Two moves a hole: stroke(0, 3) is one press, six moves and one release, eight frames in
        // all. With release false the button stays down, so a test can look at the stroke half
        // done or carry it on.
        for (int i = from + 1; i <= to; ++i) {
            p.move((hole(i - 1) + hole(i)) * 0.5f);
            p.move(hole(i));
        }
        if (release) p.up();
    }
    // Looked up anew at each call, and null when the hole has no collider. The game gives the
    // holes fresh colliders between strokes, so a pointer kept from an earlier one may be stale.
    CircleCollider2D* collider(int i) const {
        return drawer->targetnya[std::size_t(i)]->get_component<CircleCollider2D>();
    }
    sc_linedrawer* drawer = nullptr;
    Pointer p{*this};
};

// Twelve holes make eleven stitches, since the first hole only starts the stroke. Ending at hole
// 10 gives ten stitches, one too few, and the release takes them all back.
TEST(Stitching, LettingGoOneHoleEarlyUndoesTheLegAndTheLastHoleFinishesIt) {
    StitchingScene s;
    ASSERT_TRUE(s.drawer);
    ASSERT_EQ(s.drawer->targetnya.size(), 12u);
    s.stroke(0, 10, false);
    EXPECT_EQ(s.drawer->jml_benar, 10);
    // Stitch 9 runs to hole 10, the last one reached. Its far end has left the origin, where the
    // end of an undone stitch lies.
    EXPECT_NE(s.drawer->garis2xnya[9]->get_position(1), vec3(0));
    s.p.up();
    EXPECT_EQ(s.drawer->jml_benar, 0);
    EXPECT_EQ(s.drawer->target_id, 0);
    EXPECT_FALSE(s.drawer->mulai_menjahit);
    for (LineRenderer* stitch : s.drawer->garis2xnya) EXPECT_EQ(stitch->get_position(1), vec3(0));
    // The undo gets one more frame before the holes are checked: every one needs its collider
    // back, or the next stroke could not pass through it.
    s.frames(1);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(s.collider(i)) << "hole " << i << " is open again";

    s.stroke(0, 11, false);
    // The stitched leg is still hidden right after the eleventh stitch. It shows within 0.2
    // seconds, and the leg is counted by the end of the two seconds after that.
    EXPECT_TRUE(s.active("jahitan_kaki_kanan") == false);
    s.p.up();  // after the eleventh stitch the release changes nothing
    s.seconds(0.2);
    EXPECT_TRUE(s.active("jahitan_kaki_kanan"));
    s.seconds(2);
    EXPECT_EQ(s.drawer->jml_kaki_yg_udah_dijahit, 1);
    EXPECT_EQ(s.anim("bag_jahit_menjahit", "aksi"), 1);
}

// Two false starts: a press on the second hole, then one at (0, 3) that is dragged through the
// second hole. Neither counts a stitch, because passing a hole matters only once a stroke has
// begun at hole 0.
TEST(Stitching, OnlyAStrokeFromTheBlueHoleDraws) {
    StitchingScene s;
    ASSERT_TRUE(s.drawer);
    s.p.down(s.hole(0));
    s.p.up();  // the second hole is yellow now, until the release resets it
    s.p.down(s.hole(1));
    EXPECT_FALSE(s.drawer->mulai_menjahit);
    s.p.move(s.hole(2));
    EXPECT_EQ(s.drawer->jml_benar, 0);
    s.p.up();
    s.p.down(vec2(0, 3));
    s.p.move(s.hole(1));
    EXPECT_EQ(s.drawer->jml_benar, 0);
    s.p.up();
}

TEST(Stitching, AHolePassedTwiceCountsOnce) {
    StitchingScene s;
    ASSERT_TRUE(s.drawer);
    s.stroke(0, 3, false);
    EXPECT_EQ(s.drawer->jml_benar, 3);
    // Going back over holes 1 to 3 leaves both the count and target_id at 3. Only hole 4, the next
    // in order, takes the count to 4.
    for (int i : {2, 3, 2, 3, 1}) s.p.move(s.hole(i));
    EXPECT_EQ(s.drawer->jml_benar, 3);
    EXPECT_EQ(s.drawer->target_id, 3);
    // A passed hole may have lost its collider or merely have it switched off; either way it can't
    // be hit again.
    EXPECT_FALSE(s.collider(3) && s.collider(3)->enabled());
    s.p.move(s.hole(4));
    EXPECT_EQ(s.drawer->jml_benar, 4);
}

TEST(Stitching, TheLeftLegUsesTheSameHolesWithFreshCollidersThenTheHouseReturns) {
    StitchingScene s;
    ASSERT_TRUE(s.drawer);
    s.stroke(0, 11);
    // Long enough for the first leg to be counted and the holes to be made ready for the second.
    s.seconds(2.5);
    for (int i = 0; i < 12; ++i) {
        CircleCollider2D* c = s.collider(i);
        ASSERT_TRUE(c) << i;
        EXPECT_TRUE(c->is_active_and_enabled()) << i;
        // The radius is checked as well as the presence: a fresh collider of another size would
        // change how near the stroke must pass.
        EXPECT_FLOAT_EQ(c->radius, 2.56f) << i;
    }
    s.stroke(0, 11);
    EXPECT_FALSE(s.t.engine.input().pointer_visible);
    // The house comes back before the stitching goes: at 2.2 seconds both are active, and two
    // seconds later the stitching scene is off.
    s.seconds(2.2);
    EXPECT_EQ(s.drawer->jml_kaki_yg_udah_dijahit, 2);
    EXPECT_TRUE(s.active("jahitan_kaki_kiri"));
    EXPECT_TRUE(s.active("adegan_utama"));
    EXPECT_TRUE(s.active("adegan_jahit_menjahit"));
    s.seconds(2);
    EXPECT_FALSE(s.active("adegan_jahit_menjahit"));
}

// The free-hand connection lines, on a small board of three holes.
const char* connection_board = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true}]},
  {"name": "Circle1_biru", "position": [-3, 0, 0], "scale": [0.2, 0.2, 1],
   "components": [{"type": "SpriteRenderer", "sprite": "circle"}, {"type": "CircleCollider2D"}]},
  {"name": "Circle2", "position": [0, 0, 0], "scale": [0.2, 0.2, 1],
   "components": [{"type": "SpriteRenderer", "sprite": "circle"}, {"type": "CircleCollider2D"}]},
  {"name": "Circle3", "position": [3, 0, 0], "scale": [0.2, 0.2, 1],
   "components": [{"type": "SpriteRenderer", "sprite": "circle"}, {"type": "CircleCollider2D"}]},
  {"name": "Garis_contoh", "active": false, "layer": 1,
   "components": [{"type": "LineRenderer"}, {"type": "EdgeCollider2D"}, {"type": "Line_koneksi"}]},
  {"name": "Gambar", "components": [{"type": "sc_drawmanager_koneksi", "line_template": "Garis_contoh",
    "targetnya": ["Circle1_biru", "Circle2", "Circle3"], "lineColor_biru": "#2040ff", "lineWidth": 0.3,
    "linePointsMinDistance": 0.05, "mulai": [0], "cantDrawOverLayer": ["CantDrawOver"], "cam": "Camera"}]}
]})";

// A board with its own engine and no story around it. Its camera stands over the origin, so
// screen_of serves here too: the blue circle at (-3, 0) lies at pixel (424, 360).
struct ConnectionBoard {
    ConnectionBoard() {
        scene = t.load_text(connection_board, "connections");
        if (scene) draw = scene->find_component<sc_drawmanager_koneksi>();
        t.frames(1);
    }
    void down(vec2 w) {
        t.engine.input().set_mouse_position(screen_of(w));
        t.engine.input().press_mouse(0);
        t.frames(1);
    }
    void move(vec2 w) {
        t.engine.input().set_mouse_position(screen_of(w));
        t.frames(1);
    }
    void up() {
        t.engine.input().release_mouse(0);
        t.frames(1);
    }
    test::TestEngine t;
    Scene* scene = nullptr;
    sc_drawmanager_koneksi* draw = nullptr;
};

TEST(ConnectionDrawing, AOnePointLineIsRemovedAndALineStopsAt150Points) {
    ConnectionBoard b;
    ASSERT_TRUE(b.draw);
    b.down(vec2(-3, 0));
    ASSERT_TRUE(b.draw->currentLine);
    EXPECT_EQ(b.draw->kena_warna_apa, "biru");
    GameObject* line = &b.draw->currentLine->game_object();
    EXPECT_EQ(line->name, "garis_biru");
    EXPECT_EQ(line->parent(), &b.draw->game_object());
    // Released without a move, the line has only the point of the press. The removal is looked for
    // one frame later.
    b.up();
    b.t.frames(1);
    EXPECT_TRUE(b.scene->find_all("garis_biru").empty()) << "a line of one point is removed";

    // A long scribble away from the holes.
    b.down(vec2(-3, 0));
    // The height jumps between 2 and 2.5, so neighbouring points lie about 0.5 apart, ten times
    // the minimum distance of 0.05. No point is dropped for being too close, and only the limit
    // can hold 400 moves to 150 points.
    for (int i = 0; i < 400; ++i) b.move(vec2(-3 + 0.02f * float(i), 2 + 0.5f * float(i % 2)));
    ASSERT_TRUE(b.draw->currentLine);
    EXPECT_EQ(b.draw->currentLine->point_count(), sc_drawmanager_koneksi::max_points);
    EXPECT_EQ(b.draw->currentLine->lineRenderer->position_count(), sc_drawmanager_koneksi::max_points);
    b.up();
    // Every ended line is judged wrong: the blue line goes.
    b.t.frames(1);
    EXPECT_TRUE(b.scene->find_all("garis_biru").empty());
    EXPECT_TRUE(b.draw->sekali2);
}

TEST(ConnectionDrawing, ALinePointCloserThanTheMinimumIsLeftOut) {
    ConnectionBoard b;
    ASSERT_TRUE(b.draw);
    b.down(vec2(-3, 0));
    ASSERT_TRUE(b.draw->currentLine);
    Line_koneksi& line = *b.draw->currentLine;
    // The press gave the first point and (5, 5) is the second. The next try is only 0.01 away,
    // under the 0.05 of the board, so it is dropped. (6, 5) becomes the third, at index 2. The
    // edge collider must hold as many points as the line, or what is drawn and what can be touched
    // would differ.
    line.add_point(vec2(5, 5));
    line.add_point(vec2(5.01f, 5));
    EXPECT_EQ(line.point_count(), 2);
    EXPECT_EQ(line.edgeCollider->points.size(), 2u);
    line.add_point(vec2(6, 5));
    EXPECT_EQ(line.point_count(), 3);
    EXPECT_EQ(line.lineRenderer->get_position(2), vec3(6, 5, 0));
}

}  // namespace
}  // namespace vid
