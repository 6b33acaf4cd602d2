// Rizud's mother's places, the legless Rizud's materials, Vedez's drink bar and the props.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/actors/sc_ganti_material.h"
#include "game/actors/sc_gerakan_ibu_rizud.h"
#include "game/actors/sc_gerakan_lampu_natal.h"
#include "game/actors/sc_gerakan_rizud_buntung.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/actors/sc_move_ke_target.h"
#include "game/minigames/press_bar.h"
#include "game/player/sc_camera_bergetar.h"
#include "tests/support/test_engine.h"

namespace vid::test {
namespace {

// Components name the scene objects they work on, so a test finds its parts already wired. Some
// values matter to the tests: titik_0 is turned by 90 degrees to show that a place gives its
// rotation too, and kado starts kinematic so that its release can be seen.
const char* props = R"({"objects": [
    {"name": "ibu_rizud", "position": [1, 0, 1], "components": [{"type": "sc_gerakan_ibu_rizud",
      "arah_panah_ibu_rizud_depan_kamar_mandi": "titik_0", "arah_panah_ibu_rizud_depan_kamar_mandi_2": "titik_1"}]},
    {"name": "titik_0", "position": [3, 0, 0], "rotation": [0, 90, 0]},
    {"name": "titik_1", "position": [0, 0, 3]},
    {"name": "rizud_buntung", "components": [{"type": "MultiPartRenderer"},
      {"type": "Animator", "controller": "anim_rizud_legless"}, {"type": "sc_gerakan_rizud_buntung",
      "mesh_render_anak": "rizud_buntung", "anim_cc_rizud_buntung": "rizud_buntung",
      "kotak_kado_natal_di_tangan_rizud_buntung": "kado", "Camera_ngeliatin_ibu_dan_anak_4": "kamera_4"}]},
    {"name": "kado", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]},
      {"type": "Rigidbody", "is_kinematic": true}]},
    {"name": "kamera_4", "components": [{"type": "Camera"}, {"type": "sc_camera_bergetar"}]},
    {"name": "vedez", "components": [{"type": "Animator", "controller": "anim_vedez_stitched"},
      {"type": "sc_gerakan_vedez_habis_dijahit", "anim_cc_vedez": "vedez", "Image_progressbar": "bar",
       "panel_eksekusi_minum": "panel"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}]},
    {"name": "panel", "parent": "Canvas", "components": [{"type": "RectLayout"}]},
    {"name": "bar", "parent": "panel", "components": [{"type": "RectLayout"}, {"type": "Image"}]},
    {"name": "mobil", "position": [0, 0, 0], "components": [{"type": "sc_move_ke_target",
      "target1": "tujuan_1", "target2": "tujuan_2"}]},
    {"name": "tujuan_1", "position": [0, 0, 1]},
    {"name": "tujuan_2", "position": [0, 0, 1]},
    {"name": "tempe", "components": [{"type": "MultiPartRenderer"}, {"type": "sc_ganti_material", "meshRenderer": "tempe"}]},
    {"name": "lampu", "components": [{"type": "MultiPartRenderer"}, {"type": "sc_gerakan_lampu_natal", "meshRenderer": "lampu"}]}]})";

struct Props : ::testing::Test {
    // No frame runs here. A test that relies on what a component does at its start, such as hiding
    // the gift, steps one frame itself first.
    void SetUp() override {
        scene = t.load_text(props, "scene_rumah_rizud");
        ASSERT_TRUE(scene);
        for (int i = 0; i < 8; ++i) m[i].name = "m" + std::to_string(i);
    }
    template <class T>
    T& get() {
        // There is no null check, so the type asked for has to be in the scene text above. Each
        // type the tests ask for stands there once, so the order of the search does not matter.
        return *scene->find_component<T>();
    }
    vec3 at(const char* name) { return scene->find(name)->transform.position(); }

    TestEngine t;
    Scene* scene = nullptr;
    Material m[8];
};

TEST_F(Props, RizudsMotherTakesTheFirstOrSecondBathroomPlaceAndIgnoresOthers) {
    auto& mother = get<sc_gerakan_ibu_rizud>();
    // The places are 0 and 1, so 2 has to leave her alone. It is asked first, while she still
    // stands at her authored position, and the comparison can be exact.
    mother.pindahkan_lokasinya(2);
    EXPECT_EQ(at("ibu_rizud"), vec3(1, 0, 1));
    mother.pindahkan_lokasinya(0);
    EXPECT_LT(glm::length(at("ibu_rizud") - vec3(3, 0, 0)), 1e-4f);
    EXPECT_NEAR(scene->find("ibu_rizud")->transform.euler_angles().y, 90, 1e-2f);
    mother.pindahkan_lokasinya(1);
    EXPECT_LT(glm::length(at("ibu_rizud") - vec3(0, 0, 3)), 1e-4f);
}

TEST_F(Props, LeglessRizudsDamageRowsAndAnUnknownVariantWritesBackUnchanged) {
    auto& r = get<sc_gerakan_rizud_buntung>();
    auto& body = *r.mesh_render_anak;
    r.material_rizud_buntung = {&m[0], &m[1], &m[2]};
    r.material_tangan_kanan = {&m[3], &m[4], &m[5]};
    r.material_tangan_kiri = {&m[6], &m[7]};
    r.material_daging = {&m[6], &m[2]};
    const std::vector<Material*> before = {&m[7], &m[7], &m[7], &m[7], &m[7], &m[7]};
    body.materials = before;
    r.ganti_material(4);
    EXPECT_EQ(body.materials, before);
    r.ganti_material(2);
    // The variant number is not an index into the lists. Variant 2 puts m1 and m4 in the first two
    // slots, the second entries of material_rizud_buntung and material_tangan_kanan; variant 0
    // below takes their first entries, m0 and m3.
    EXPECT_EQ(body.materials, (std::vector<Material*>{&m[1], &m[4], &m[6], &m[2], &m[6], &m[7]}));
    r.ganti_material(0);
    EXPECT_EQ(body.materials, (std::vector<Material*>{&m[0], &m[3], &m[6], &m[6], &m[6], &m[7]}));
}

TEST_F(Props, RizudThrowsTheGiftAfterTheCameraShakes) {
    auto& r = get<sc_gerakan_rizud_buntung>();
    t.frames(1);
    EXPECT_FALSE(scene->find("kado")->active_self()) << "hidden at start";
    scene->find("kado")->set_active(true);
    auto& shake = *scene->find("kamera_4")->get_component<sc_camera_bergetar>();
    auto& gift = *scene->find("kado")->get_component<Rigidbody>();
    // The call starts a timed sequence whose steps come as time passes. The checks bracket them:
    // the shake begins between 0.2 and 0.3 s, and the gift is let go after that, by 0.55 s.
    r.proses_lempar_kado();
    t.seconds(0.2);
    EXPECT_EQ(shake.shakeDuration, 0);
    t.seconds(0.1);
    EXPECT_GT(shake.shakeDuration, 0);
    EXPECT_TRUE(gift.is_kinematic);
    t.seconds(0.25);
    EXPECT_FALSE(gift.is_kinematic) << "it falls free";
    EXPECT_EQ(r.anim_cc_rizud_buntung->get_integer("aksi"), 2);
    EXPECT_EQ(r.anim_cc_rizud_buntung->get_integer("aksi2"), 0);
}

TEST_F(Props, VedezsDrinkBarFillsOnTheTwentyFifthPress) {
    auto& v = get<sc_gerakan_vedez_habis_dijahit>();
    t.frames(1);
    Image& bar = *scene->find("bar")->get_component<Image>();
    // Each press adds 0.04, so 24 give 0.96 and the next reaches 1. No frame runs between the
    // presses, so the colour and the width checked below were set by the presses themselves.
    for (int i = 0; i < 24; ++i) v.fungsi_tekan_tombol_minum();
    EXPECT_NEAR(v.angka_proses_tekan_H, 0.96f, 1e-4f);
    EXPECT_EQ(bar.color, bar_colour::red);
    EXPECT_NEAR(bar.transform().local_scale.x, 0.96f, 1e-4f);
    EXPECT_FALSE(v.kapak_kena_kaki);
    v.fungsi_tekan_tombol_minum();
    EXPECT_TRUE(v.kapak_kena_kaki);
    EXPECT_FALSE(v.bs_tekan_H);
    EXPECT_FALSE(scene->find("panel")->active_self());
    EXPECT_EQ(bar.transform().local_scale, vec3(1, 1, 1));
    // Read back instead of written as 1, since 25 additions of 0.04 need not sum to exactly one.
    // The exact match afterwards would catch even a short drain: five frames at 0.0005 would take
    // off 0.0025.
    const float full = v.angka_proses_tekan_H;
    v.fungsi_tekan_tombol_minum();
    v.fungsi_lepas_tombol_minum();
    t.frames(5);
    EXPECT_EQ(v.angka_proses_tekan_H, full) << "later presses and releases are ignored";
    // The drink: he puts the can down after the gulps and sits back.
    t.seconds(10.6);
    EXPECT_EQ(v.anim_cc_vedez->get_integer("aksi"), 4);
}

TEST_F(Props, AReleasedBarDrainsAndTheBandsFollowIt) {
    auto& v = get<sc_gerakan_vedez_habis_dijahit>();
    t.frames(1);                                                 // armed at start
    for (int i = 0; i < 15; ++i) v.fungsi_tekan_tombol_minum();  // 0.6: yellow
    EXPECT_EQ(v.anim_cc_vedez->get_integer("aksi"), 1);
    v.fungsi_lepas_tombol_minum();
    t.frames(300);  // 0.0005 a frame
    // 300 frames at 0.0005 take 0.15 from 0.6. The colour is worked out again on the way down, so
    // the yellow of 0.6 has become green at 0.45.
    EXPECT_NEAR(v.angka_proses_tekan_H, 0.45f, 1e-3f);
    EXPECT_EQ(v.anim_cc_vedez->get_integer("aksi"), 0);
    EXPECT_EQ(scene->find("bar")->get_component<Image>()->color, bar_colour::green);
}

TEST_F(Props, AMoverWithBothTargetsAtOnePointStopsAsItArrives) {
    auto& mover = get<sc_move_ke_target>();
    t.frames(1);
    mover.isMoving = true;
    int frames = 0;
    // The cap of 60 frames keeps a mover that never arrives from hanging the test; the assertion
    // after the loop then fails. No frame runs after the arrival, so a stop that came one frame
    // late would be caught.
    while (glm::length(at("mobil") - vec3(0, 0, 1)) >= 0.1f && frames < 60) {
        t.frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 60);
    EXPECT_FALSE(mover.isMoving) << "on the frame it got there";
    EXPECT_EQ(mover.currentTarget, scene->find("tujuan_2"));
}

TEST_F(Props, TheTempehPileChangesOnlyForItsOwnId) {
    auto& s = get<sc_ganti_material>();
    s.mat_pengganti = {&m[1], &m[2]};
    s.meshRenderer->materials = {&m[5], &m[5]};
    // Id 1 would fit the two-entry list, yet it changes nothing: the id is not used to pick a
    // material. Id 0 then puts the first replacement, m1, into slot 1 and leaves slot 0 as it was.
    s.ganti_mat_kumpulan_tempe(1);
    EXPECT_EQ(s.meshRenderer->materials, (std::vector<Material*>{&m[5], &m[5]}));
    s.ganti_mat_kumpulan_tempe(0);
    EXPECT_EQ(s.meshRenderer->materials, (std::vector<Material*>{&m[5], &m[1]}));
}

TEST_F(Props, OneLightMaterialFillsAllThreeLightSlots) {
    auto& lights = get<sc_gerakan_lampu_natal>();
    lights.mat_lampu = {&m[3]};
    lights.meshRenderer->materials = {&m[0], &m[1], &m[1], &m[1]};
    lights.mulai = true;
    t.frames(1);
    // One entry serves slots 1 to 3, so the list may be shorter than the row of lights. Slot 0 is
    // not a light and keeps m0.
    EXPECT_EQ(lights.meshRenderer->materials, (std::vector<Material*>{&m[0], &m[3], &m[3], &m[3]}));
    EXPECT_FALSE(lights.mulai) << "waiting half a second before the next blink";
}

}  // namespace
}  // namespace vid::test
