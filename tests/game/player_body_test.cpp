// Vidiru's body: the W and S push rule, the head direction that keeps zeroing on an unknown id,
// and the five slots through the body variants and the wound steps of each leg.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/material.h"
#include "engine/render/multi_part_renderer.h"
#include "game/player/sc_gerakan_player.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

std::string fixture() { return std::string(VIDIRU_TEST_DIR) + "/fixtures/player_body.json"; }

// Every test loads the same body fixture, under a scene name of its choice, because the body picks
// its starting clothes, pose and head direction by that name. Until load has run, body is null and
// the helpers can't be used.
struct BodyTest : ::testing::Test {
    test::TestEngine t;
    Scene* scene = nullptr;
    sc_gerakan_player* body = nullptr;
    void load(const std::string& name) {
        std::ifstream in(fixture());
        std::stringstream s;
        s << in.rdbuf();
        scene = t.load_text(s.str(), name);
        ASSERT_NE(scene, nullptr);
        body = &probe<sc_gerakan_player>(scene, "Player_body");
        // One frame lets the body start up and apply what the scene name asks for before a test
        // reads it.
        t.frames(1);
    }
    // The five material names in slot order: 0 the clothes, 1 the right leg, 2 the left leg, 3 the
    // right stump, 4 the left stump. A leg that is gone reads "invisible" in its own slot and
    // "flesh_cut" in its stump's.
    std::vector<std::string> slots() const {
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) names.push_back(body->mesh_render_anak->materials[std::size_t(i)]->name);
        return names;
    }
    int aksi() const { return body->anim_cc_player_duduk->get_integer("aksi"); }
    // The key stays down until it is released by another call, so two calls can hold W and S
    // together. The frame lets the body see each change by itself.
    void key(Key k, bool down) {
        down ? input().press_key(k) : input().release_key(k);
        t.frames(1);
    }
};

TEST_F(BodyTest, BothDriveKeysHeldAndOneReleasedKeepsPushingUntilTheOtherIsReleased) {
    load("player_body");
    key(Key::W, true);
    EXPECT_EQ(aksi(), 0) << "not in the wheelchair: the keys do nothing";
    key(Key::W, false);
    // Sitting in the wheelchair is what makes the keys count: aksi goes to 1 at rest and 2 while
    // pushing.
    body->lg_di_kursi_roda = true;
    t.frames(1);
    EXPECT_EQ(aksi(), 1);
    EXPECT_EQ(body->anim_cc_player_duduk->get_integer("aksi2"), 1);
    key(Key::W, true);
    EXPECT_EQ(aksi(), 2);
    // S goes down while W is still held, then W goes up. The push passes to S without falling back
    // to rest, and status_pencetan names the key that now keeps it going.
    key(Key::S, true);
    key(Key::W, false);
    EXPECT_EQ(aksi(), 2) << "S is still held";
    EXPECT_EQ(body->status_pencetan, "S");
    key(Key::S, false);
    EXPECT_EQ(aksi(), 1);
    EXPECT_EQ(body->status_pencetan, "");
}

TEST_F(BodyTest, AnUnknownHeadDirectionKeepsZeroingTheWeightsEveryFrame) {
    load("player_body");
    // Directions count from 1 and the aims from 0, so direction 2 raises head_aim[1] and direction
    // 3 head_aim[2].
    body->ganti_arah_kepala(2);
    EXPECT_EQ(body->head_aim[1]->weight, 1.0f);
    // No aim belongs to direction 4, so the request is never met and its flag stays up. That is
    // why the weights are zeroed again in each frame, until a known direction is reached and
    // clears the flag.
    body->id_arah_kepala = 4;
    body->gantikan_arah_kepala = true;
    for (int i = 0; i < 3; ++i) {
        body->head_aim[0]->weight = 0.5f;  // an animation pulling at it
        t.frames(1);
        for (HeadAim* aim : body->head_aim) EXPECT_EQ(aim->weight, 0.0f);
        EXPECT_TRUE(body->gantikan_arah_kepala);
    }
    body->id_arah_kepala = 3;
    t.frames(1);
    EXPECT_EQ(body->head_aim[2]->weight, 1.0f);
    EXPECT_FALSE(body->gantikan_arah_kepala);
}

TEST_F(BodyTest, InTheHouseItStartsInWhiteWithTheCutLegsHiddenAndLooksAhead) {
    // The same fixture as elsewhere; only the scene name brings the white clothes and hides the
    // cut leg and its blood.
    load("scene_game_rumah_vidiru");
    EXPECT_EQ(slots(), (std::vector<std::string>{"cloth_shirt_white", "cloth_shirt_white", "cloth_shirt_white",
                                                 "invisible", "invisible"}));
    EXPECT_FALSE(body->kaki_kanan_dah_putus->active_self());
    EXPECT_FALSE(body->efek_darah_kaki_kanan->active_self());
    EXPECT_FALSE(body->gantikan_arah_kepala) << "direction 0 was asked for and reached";
}

TEST_F(BodyTest, AtRizudsHouseItSitsForTheVisitLookingTowardTheFirstTarget) {
    load("scene_rumah_rizud");
    EXPECT_EQ(aksi(), 0);
    EXPECT_EQ(body->anim_cc_player_duduk->get_integer("aksi2"), 6);
    EXPECT_EQ(body->head_aim[0]->weight, 1.0f);
}

TEST_F(BodyTest, VariantSixThenSevenLeavesBothLegsHiddenWithBothStumps) {
    load("player_body");
    // The variants build on each other: after 6 and then 7 both legs are gone, so the later one
    // must not bring back what the earlier one hid.
    body->ganti_material(0);
    body->ganti_material(6);
    body->ganti_material(7);
    EXPECT_EQ(slots(),
              (std::vector<std::string>{"vidiru_clothes_normal", "invisible", "invisible", "flesh_cut", "flesh_cut"}));
    body->ganti_material(10);
    body->ganti_material(11);
    body->ganti_material(-1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"vidiru_grimace", "invisible", "invisible", "flesh_cut", "flesh_cut"}))
        << "only slot 0 changes with 10; other ids change nothing";
}

TEST_F(BodyTest, TheRightLegThroughItsWoundSteps) {
    load("player_body");
    auto& pool = probe<MultiPartRenderer>(scene, "genangan_darah_kaki_kanan");
    // The first hit on the right leg marks both legs with the same wound; only at step 8 do the
    // two part.
    body->ganti_material_luka_kanan(1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"vidiru_shirt_bloodied_1", "vidiru_leg_wound_1", "vidiru_leg_wound_1",
                                                 "invisible", "invisible"}));
    EXPECT_EQ(body->anim_genangan_darah_kaki_kanan->get_integer("aksi"), 1) << "the pool spreads";
    body->ganti_material_luka_kanan(4);
    // Kept as the measure for the next steps: 6 must leave the slots as they are, and 7 may change
    // the pool's material but not the body's.
    const auto at_4 = slots();
    EXPECT_EQ(at_4[1], "vidiru_leg_wound_4");
    body->ganti_material_luka_kanan(6);
    body->ganti_material_luka_kiri(6);
    EXPECT_EQ(slots(), at_4) << "step 6 changes nothing on either leg";
    EXPECT_EQ(pool.materials[0]->name, "blood_pool");
    body->ganti_material_luka_kanan(7);
    EXPECT_EQ(pool.materials[0]->name, "blood") << "element 2 of the pool materials";
    EXPECT_EQ(slots(), at_4);
    body->ganti_material_luka_kanan(8);
    EXPECT_EQ(slots(), (std::vector<std::string>{"vidiru_shirt_bloodied_5", "invisible", "vidiru_leg_wound_5",
                                                 "flesh_cut", "invisible"}));
}

TEST_F(BodyTest, TheLeftLegThroughItsWoundStepsWithTheRightAlreadyGone) {
    load("player_body");
    auto& pool = probe<MultiPartRenderer>(scene, "genangan_darah_kaki_kiri");
    // No step of the right leg is played here, yet it is already gone: slot 1 is invisible and
    // slot 3 shows the stump. The left leg's steps set the right side themselves.
    body->ganti_material_luka_kiri(2);
    EXPECT_EQ(slots(), (std::vector<std::string>{"vidiru_shirt_bloodied_2", "invisible", "vidiru_leg_wound_2",
                                                 "flesh_cut", "invisible"}));
    EXPECT_EQ(body->anim_genangan_darah_kaki_kiri->get_integer("aksi"), 0) << "only the first hit spreads the pool";
    // Step 1 after step 2 still spreads the pool, so the pool follows the step asked for and not
    // the order of the steps.
    body->ganti_material_luka_kiri(1);
    EXPECT_EQ(body->anim_genangan_darah_kaki_kiri->get_integer("aksi"), 1);
    body->ganti_material_luka_kiri(7);
    EXPECT_EQ(pool.materials[0]->name, "blood");
    for (int step : {8, 1000}) {
        // Variant 0 goes on before each step, so 1000 is judged from that outfit and not from what
        // step 8 left behind. Both must end with the two legs gone.
        body->ganti_material(0);
        body->ganti_material_luka_kiri(step);
        EXPECT_EQ(slots(), (std::vector<std::string>{"vidiru_shirt_bloodied_5", "invisible", "invisible", "flesh_cut",
                                                     "flesh_cut"}));
    }
}

}  // namespace
}  // namespace vid
