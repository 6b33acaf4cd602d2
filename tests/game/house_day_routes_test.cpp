// The house by day on its own navigation mesh: Mom comes round the table to Vidiru and goes out
// through the front door, and Rizud runs off across the yard, each getting where the story needs.
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "tests/support/test_engine.h"

namespace vid::test {
namespace {

struct HouseByDay {
    HouseByDay() {
        t.engine.store().set_string("demo", "no");
        EXPECT_TRUE(t.engine.scenes().load_now("scene_game_rumah_vidiru"));
        scene = t.engine.scenes().active();
        if (!scene) return;
        ibu = scene->find_component<sc_gerakan_ibu>();
        rizud = scene->find_component<sc_gerakan_rizud>();
        director = scene->find_component<sc_script_utama>();
        dialog = scene->find_component<sc_isi_dialog>();
        t.seconds(3);  // past the opening's black screen
    }
    vec3 at(const char* name) const { return scene->find(name)->transform.position(); }

    TestEngine t;
    Scene* scene = nullptr;
    sc_gerakan_ibu* ibu = nullptr;
    sc_gerakan_rizud* rizud = nullptr;
    sc_script_utama* director = nullptr;
    sc_isi_dialog* dialog = nullptr;
};

float route_flat_distance(vec3 a, vec3 b) { return glm::length(vec2(a.x - b.x, a.z - b.z)); }

TEST(HouseByDay, MomComesFromTheCounterToTheTableAndThenGoesOutOfTheFrontDoor) {
    HouseByDay h;
    ASSERT_TRUE(h.ibu && h.ibu->agent && h.dialog);
    h.ibu->ganti_animasi(3);  // the plate is empty
    ASSERT_TRUE(h.t.until([&] { return h.ibu->game_object().tag == "dialog"; }, 20)) << "she never reached the table";
    EXPECT_LT(route_flat_distance(h.at("ibu"), h.at("lokasi_target_ibu_1")), 0.4f);
    EXPECT_EQ(h.dialog->id_dialog, 2) << "she has something to say";

    h.ibu->ganti_animasi(5);  // after conversation 2: to the market
    bool went_through_the_door = false;
    const bool outside = h.t.until(
        [&] {
            const vec3 p = h.at("ibu");
            if (p.z < -2.4f && std::fabs(p.x - h.at("pintu_depan").x) < 0.5f) went_through_the_door = true;
            return route_flat_distance(p, h.at("lokasi_ibu_ke_keluar_2")) < 0.5f;
        },
        40);
    EXPECT_TRUE(went_through_the_door) << "out by the front door, not through a wall";
    EXPECT_TRUE(outside) << "she is still at " << h.at("ibu").x << ", " << h.at("ibu").z;
}

TEST(HouseByDay, RizudRunsOffAcrossTheYardAndTheStoryGoesBackToTheBedroom) {
    HouseByDay h;
    ASSERT_TRUE(h.rizud && h.rizud->agent && h.director);
    h.director->rizud_muncul();
    h.rizud->gerak = true;
    ASSERT_TRUE(h.t.until([&] { return h.director->menuju7; }, 20)) << "he never got to the end of the yard";
    EXPECT_LT(route_flat_distance(h.at("rizud"), h.at("lokasi_rizud_lari")), 1.0f);
}

}  // namespace
}  // namespace vid::test
