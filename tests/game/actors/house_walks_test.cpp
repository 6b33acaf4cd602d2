// The mother and Rizud walking the house fixture's navigation mesh (a sofa between the door and
// the dining chair), and the rules of their walks.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/flow/sc_script_utama.h"
#include "tests/game/dialog_story_scene.h"
#include "tests/support/test_engine.h"

namespace vid::test {
namespace {

// Loads the house and keeps the two actors at hand after one frame has run. If the scene does not
// load, all the pointers stay null. The scene name is a parameter because the actors' behaviour
// depends on it.
struct House {
    explicit House(const std::string& name = "scene_game_rumah_vidiru") {
        // Set before the scene loads, so that whatever reads the edition while starting finds
        // "no".
        t.engine.store().set_string("demo", "no");
        scene = t.load_text(fixture_text("actors_house.json"), name);
        if (!scene) return;
        ibu = scene->find_component<sc_gerakan_ibu>();
        rizud = scene->find_component<sc_gerakan_rizud>();
        t.frames(1);
    }
    // The name must exist in the fixture, since the result is used without a null check.
    GameObject& object(const char* name) { return *scene->find(name); }
    vec3 at(const char* name) { return object(name).transform.position(); }
    int aksi() { return ibu->anim_cc_ibu->get_integer("aksi"); }

    TestEngine t;
    Scene* scene = nullptr;
    sc_gerakan_ibu* ibu = nullptr;
    sc_gerakan_rizud* rizud = nullptr;
};

// Leaves out height, so a marker placed above or below the floor does not count as distance.
float flat_distance(vec3 a, vec3 b) { return glm::length(vec2(a.x - b.x, a.z - b.z)); }

TEST(MotherWalks, FromTheDoorAroundTheSofaToTheChairAndSits) {
    House h;
    ASSERT_TRUE(h.ibu && h.ibu->agent);
    EXPECT_EQ(h.aksi(), 1) << "her pose at home";
    h.ibu->ganti_animasi(3);
    EXPECT_EQ(h.aksi(), 0);
    EXPECT_TRUE(h.ibu->nengok);
    // Stops short of the moment she sets off, while she is still only turning her head.
    h.t.seconds(0.9);
    EXPECT_FALSE(h.ibu->gerak) << "she looks first, then walks";
    bool through_sofa = false, walked = false;
    const bool arrived = h.t.until(
        [&] {
            const vec3 p = h.at("ibu");
            // The sofa's footprint is x -1.45 to 0.45 and z -2.62 to -1.78, and she is inside it
            // only when both hold. The flag stays set, so a single frame inside is enough to fail.
            if (std::abs(p.x + 0.5f) < 0.95f && std::abs(p.z + 2.2f) < 0.42f) through_sofa = true;
            if (h.ibu->gerak) walked = walked || h.aksi() == 2;
            // gerak is also false before she sets off, so its being false would end the wait at
            // once. Having seen her walk first makes it mean arrival.
            return walked && !h.ibu->gerak;
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(through_sofa);
    EXPECT_LT(flat_distance(h.at("ibu"), h.at("lokasi_target_ibu_1")), 0.3f);
    EXPECT_EQ(h.aksi(), 0) << "standing once there";
    EXPECT_EQ(h.object("ibu").tag, "dialog") << "she can be talked to";
    EXPECT_TRUE(h.ibu->nengok) << "she turns toward the chair";

    h.ibu->ibu_duduk();
    EXPECT_EQ(h.aksi(), 4);
    EXPECT_LT(glm::length(h.at("ibu") - h.at("lokasi_ibu_duduk")), 1e-4f);
    h.t.seconds(1);
    // Checked again after a second, because an agent still steering would have moved her by then.
    EXPECT_LT(glm::length(h.at("ibu") - h.at("lokasi_ibu_duduk")), 1e-4f)
        << "her agent does not pull her off the chair";
}

TEST(MotherWalks, SheOpensTheFrontDoorAndWalksOut) {
    House h;
    Animator& door = *h.object("pintu_depan").get_component<Animator>();
    h.ibu->ganti_animasi(5);
    EXPECT_EQ(h.ibu->target_lihat, &h.object("lokasi_ibu_ke_pintu_luar"));
    ASSERT_TRUE(h.t.until([&] { return h.ibu->gerak; }, 1));
    ASSERT_TRUE(h.t.until([&] { return !h.ibu->gerak; }, 20)) << "she reaches the door";
    EXPECT_EQ(door.get_integer("aksi"), 1) << "and opens it";
    EXPECT_LT(flat_distance(h.at("ibu"), h.at("lokasi_ibu_ke_pintu_luar")), 0.3f);
    // The waits add up from her arrival at the door: she walks on by 1.55 s, the door's value is 2
    // at 4.55 s and back to 0 at 6.55 s.
    h.t.seconds(1.55);
    EXPECT_TRUE(h.ibu->gerak);
    EXPECT_EQ(h.ibu->target, &h.object("lokasi_ibu_ke_keluar_1"));
    EXPECT_EQ(h.aksi(), 2);
    h.t.seconds(3);
    EXPECT_EQ(door.get_integer("aksi"), 2);
    h.t.seconds(2);
    EXPECT_EQ(door.get_integer("aksi"), 0);
    // The sequence moves on to movement 6 by itself; the test asked only for 5.
    EXPECT_EQ(h.ibu->id_gerak_ibu, 6);
    EXPECT_EQ(h.ibu->target, &h.object("lokasi_ibu_ke_keluar_2"));
    ASSERT_TRUE(h.t.until([&] { return !h.ibu->gerak; }, 20));
    EXPECT_LT(flat_distance(h.at("ibu"), h.at("lokasi_ibu_ke_keluar_2")), 0.3f);
    EXPECT_FALSE(h.ibu->nengok);
    h.t.seconds(2);
    EXPECT_EQ(door.get_integer("aksi"), 0) << "the door sequence ran once";
}

TEST(MotherWalks, AWalkThatNeverHasAWayToGoNeverEnds) {
    House h;
    // The fields are set directly, without ganti_animasi, so that she has a target at no distance
    // at all. mulai_bergerak then never turns true, and without it the arrival does not run.
    h.ibu->id_gerak_ibu = 3;
    h.ibu->target = &h.object("ibu");  // where she already stands
    h.ibu->gerak = true;
    h.t.seconds(2);
    EXPECT_TRUE(h.ibu->gerak);
    EXPECT_FALSE(h.ibu->mulai_bergerak);
    EXPECT_NE(h.object("ibu").tag, "dialog") << "the arrival never ran";
}

TEST(MotherWalks, LookingAtSomeoneOutweighsTheWaySheWalks) {
    House h;
    GameObject& behind = h.object("pintu_kamar");
    h.ibu->target_lihat = &behind;
    h.ibu->nengok = true;
    h.ibu->target = &h.object("lokasi_target_ibu_1");
    h.ibu->gerak = true;
    h.t.seconds(1.5);
    ASSERT_TRUE(h.ibu->mulai_bergerak);
    vec3 to_door = behind.transform.position() - h.at("ibu");
    to_door.y = 0;
    vec3 facing = h.object("ibu").transform.forward();
    facing.y = 0;
    // Both directions are flattened to the floor, so only her heading counts. A dot product above
    // 0.95 means within about 18 degrees of the bedroom door.
    EXPECT_GT(glm::dot(glm::normalize(facing), glm::normalize(to_door)), 0.95f);
}

TEST(MotherWalks, WhichMovementsResetHerPose) {
    struct Case {
        int id;
        int aksi_after;
    };
    // Each case gets a fresh house, so no pose or timer carries over. The 7 is put in beforehand
    // as a mark: movements 1 and 3 overwrite it with 0, while 2 and 6 leave it alone.
    for (Case c : {Case{1, 0}, Case{2, 7}, Case{3, 0}, Case{6, 7}}) {
        House h;
        h.ibu->anim_cc_ibu->set_integer("aksi", 7);
        const vec3 before = h.at("ibu");
        h.ibu->ganti_animasi(c.id);
        EXPECT_EQ(h.aksi(), c.aksi_after) << "movement " << c.id;
        EXPECT_EQ(h.ibu->id_gerak_ibu, c.id);
        if (c.id == 6) {
            h.t.seconds(1.5);
            EXPECT_FALSE(h.ibu->gerak) << "movement 6 starts nothing from here";
            EXPECT_EQ(h.aksi(), 7);
            EXPECT_LT(glm::length(h.at("ibu") - before), 1e-4f);
        }
    }
}

TEST(RizudWalks, HeChasesAPlayerWhoStandsStillAndReachesHim) {
    House h("actors_house");
    ASSERT_TRUE(h.rizud && h.rizud->agent);
    h.rizud->anim_cc_rizud->set_integer("aksi", 2);
    h.rizud->gerak = true;
    h.rizud->tambah_kec = true;
    ASSERT_TRUE(h.t.until([&] { return !h.rizud->gerak; }, 20));
    // He stops short by the agent's own stopping distance, so the limit is built on that, with 0.3
    // to spare.
    EXPECT_LT(flat_distance(h.at("rizud"), h.at("PlayerGame_PC")), h.rizud->agent->stopping_distance + 0.3f);
    EXPECT_FALSE(h.rizud->mulai_bergerak);
    EXPECT_TRUE(h.rizud->agent->is_stopped);
}

TEST(RizudWalks, AChaseSpeedsUpBySixTenthsEveryFourSeconds) {
    House h("actors_house");
    NavMeshAgent& agent = *h.rizud->agent;
    agent.speed = 0.2f;
    agent.acceleration = 0.1f;  // slow enough that the chase lasts
    h.rizud->target = &h.object("pintu_kamar");
    h.rizud->gerak = true;
    h.rizud->tambah_kec = true;
    h.t.frames(1);
    EXPECT_NEAR(agent.speed, 0.8f, 1e-4f) << "first frame";
    h.t.seconds(3.8);
    EXPECT_NEAR(agent.speed, 0.8f, 1e-4f);
    h.t.seconds(0.3);
    // The first step comes at once and the next ones every four seconds: 0.2 + 0.6 = 0.8 on the
    // first frame, 1.4 after 4 s and 2.0 after 8 s. The checks at about 3.8 and 4.1 s close in on
    // the second step.
    EXPECT_NEAR(agent.speed, 1.4f, 1e-4f);
    h.t.seconds(4);
    ASSERT_TRUE(h.rizud->gerak) << "still chasing";
    EXPECT_NEAR(agent.speed, 0.2f + 1.8f, 1e-4f) << "after 8 s";
}

// A bare room with a director, Rizud and the point he walks to.
const char* small_room = R"({"objects": [
    {"name": "lantai", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "size": [10, 0.2, 10]}]},
    {"name": "Director", "components": [{"type": "sc_script_utama"}]},
    {"name": "tujuan", "position": [2, 0, 0]},
    {"name": "iphone_rizud", "position": [-3, 0, -3]},
    {"name": "rizud", "position": [-2, 0, 0], "components": [
      {"type": "NavMeshAgent", "speed": 3, "stopping_distance": 0.3},
      {"type": "sc_gerakan_rizud", "sc_Script_Utama": "Director", "target_1": "tujuan", "target_2": "tujuan", "iphone_rizud": "iphone_rizud"}]}]})";

TEST(RizudWalks, TheDemoEditionShowsNoScenarioWhenHeReachesTheHouse) {
    for (const char* demo : {"ya", "no"}) {
        TestEngine t;
        t.engine.store().set_string("demo", demo);
        Scene* scene = t.load_text(small_room, "scene_game_rumah_vidiru");
        ASSERT_TRUE(scene);
        t.engine.store().set_string("demo", demo);  // whatever the director's start made of it
        auto* rizud = scene->find_component<sc_gerakan_rizud>();
        auto* director = scene->find_component<sc_script_utama>();
        rizud->gerak = true;
        // He has 4 units to go at speed 3, so four seconds leave ample time to arrive.
        t.seconds(4);
        ASSERT_FALSE(rizud->gerak) << demo;
        EXPECT_EQ(director->menuju7, std::string(demo) == "no") << demo;
    }
}

TEST(RizudWalks, OnlyHisFirstArrivalInTheSchoolHandsOver) {
    TestEngine t;
    Scene* scene = t.load_text(small_room, "scene_dibully_di_awal");
    ASSERT_TRUE(scene);
    auto* rizud = scene->find_component<sc_gerakan_rizud>();
    GameObject& him = *scene->find("rizud");
    rizud->gerak = true;
    t.seconds(4);
    ASSERT_TRUE(rizud->yy);
    // His first arrival moves him to the phone's place and switches his agent off, so he ends far
    // from the target he walked to.
    EXPECT_LT(glm::length(him.transform.position() - scene->find("iphone_rizud")->transform.position()), 1e-4f);
    EXPECT_FALSE(rizud->agent->enabled());

    // The first arrival left the agent disabled and stopped, so it has to be enabled and resumed
    // before he can walk again. yy stays set, which is what makes this the second arrival.
    rizud->agent->set_enabled(true);
    rizud->agent->resume();
    rizud->gerak = true;
    t.seconds(4);
    ASSERT_FALSE(rizud->gerak);
    // The 0.5 leaves room for his stopping distance of 0.3. Being moved to the phone again would
    // put him nearly 6 units away.
    EXPECT_LT(glm::length(him.transform.position() - vec3(2, 0, 0)), 0.5f) << "stays where he got to";
    EXPECT_TRUE(rizud->agent->enabled());
}

}  // namespace
}  // namespace vid::test
