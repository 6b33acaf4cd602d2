// The care home: its opening, the head and material it changes for the conversation, and the
// game-over button that fades the music and returns to the main menu once.
#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/render/multi_part_renderer.h"
#include "game/minigames/sc_skenario_panti.h"
#include "tests/game/minigames/minigame_scene.h"

namespace vid {
namespace {

using test::MinigameScene;

// Loads the care home for a chosen device and drives its controller by elapsed time, by setting
// its request fields, or by calling its functions directly. A head turn is a request that a later
// frame carries out, while a material change shows as soon as the call returns. The game-over
// button starts a fade and a delayed scene change, so its test follows the engine's clock past the
// switch. The controller pointer may be null and is asserted before use.
struct CareHome : MinigameScene {
    explicit CareHome(DeviceClass device = DeviceClass::Desktop)
        : MinigameScene("care_home/scene_panti.json", "scene_panti", device) {
        home = get<sc_skenario_panti>();
    }
    sc_skenario_panti* home = nullptr;
};

TEST(CareHome, TheOpeningPlaysSixteenSecondsBeforeConversation54) {
    CareHome s;
    ASSERT_TRUE(s.home);
    EXPECT_FALSE(s.t.engine.input().pointer_visible);
    EXPECT_EQ(s.t.engine.input().pointer_lock, PointerLock::Locked);
    EXPECT_TRUE(s.home->audio_ss_suasana_malam->is_playing());
    EXPECT_TRUE(s.active("camera_cutscene_1"));
    EXPECT_FALSE(s.active("camera_cutscene_2"));
    EXPECT_FALSE(s.active("camera_cutscene_3"));
    // Each event is pinned between two readings 0.2 s apart: the first camera's move between 4.9
    // and 5.1 s, and the conversation between 15.9 and 16.1 s.
    s.seconds(4.9);
    EXPECT_EQ(s.anim("camera_cutscene_1", "aksi"), 0);
    s.seconds(0.2);
    EXPECT_EQ(s.anim("camera_cutscene_1", "aksi"), 1);
    s.seconds(10.8);
    EXPECT_FALSE(s.director->ada_dialog);
    s.seconds(0.2);
    EXPECT_TRUE(s.director->ada_dialog);
    EXPECT_EQ(s.dialog->id_dialog, 54);
}

TEST(CareHome, OnATouchDeviceThePointerIsLeftAlone) {
    CareHome s(DeviceClass::Handheld);
    ASSERT_TRUE(s.home);
    EXPECT_TRUE(s.t.engine.input().pointer_visible);
    EXPECT_EQ(s.t.engine.input().pointer_lock, PointerLock::None);
}

TEST(CareHome, TheHeadTurnsAtOnceAndAnUnknownDirectionKeepsAsking) {
    CareHome s;
    ASSERT_TRUE(s.home);
    ASSERT_EQ(s.home->head_aim.size(), 2u);
    const auto weights = [&] { return vec2(s.home->head_aim[0]->weight, s.home->head_aim[1]->weight); };
    // The weights must be exactly 0 or 1 after a single frame, so a gradual blend would fail here.
    // The flag drops once the request has been carried out.
    for (auto [id, expected] : {std::pair{2, vec2(0, 1)}, std::pair{1, vec2(1, 0)}, std::pair{0, vec2(0, 0)}}) {
        s.home->id_arah_kepala = id;
        s.home->gantikan_arah_kepala = true;
        s.frames(1);
        EXPECT_EQ(weights(), expected) << id;
        EXPECT_FALSE(s.home->gantikan_arah_kepala) << id;
    }
    s.home->ganti_arah_kepala(1);
    // No frame runs between the two requests, so the 1 is overwritten before it can reach the
    // weights. Direction 3 matches none of the known ones, and the flag is still up two frames
    // later.
    s.home->id_arah_kepala = 3;
    s.home->gantikan_arah_kepala = true;
    s.frames(2);
    EXPECT_EQ(weights(), vec2(0, 0));
    EXPECT_TRUE(s.home->gantikan_arah_kepala);
}

TEST(CareHome, VedezGetsTheMaterialVariantInSlotZero) {
    CareHome s;
    ASSERT_TRUE(s.home && s.home->mesh_render_vedez);
    // A copy, so it keeps the old pointers while the list below is read live by reference. The
    // sizes must match before the loop may index both.
    const std::vector<Material*> before = s.home->mesh_render_vedez->materials;
    s.home->ganti_material(1);
    const std::vector<Material*>& after = s.home->mesh_render_vedez->materials;
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], s.home->material_vedez[1]);
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
    s.home->ganti_material(7);  // beyond the variants: slot 0 keeps what it has
    EXPECT_EQ(s.home->mesh_render_vedez->materials[0], s.home->material_vedez[1]);
}

TEST(CareHome, TheGameOverButtonPressedTwiceSoundsOnceAndLoadsTheMenuOnce) {
    CareHome s;
    ASSERT_TRUE(s.home);
    set_active(s.find("Panel_tamat"), true);
    // Voices can be counted only on the headless backend, so the test stops if another one is in
    // use.
    auto* audio = dynamic_cast<HeadlessAudioBackend*>(&audio_backend());
    ASSERT_TRUE(audio);
    const std::size_t voices = audio->voice_count();
    s.home->fungsi_tombol_ke_menu_utama();
    EXPECT_EQ(audio->voice_count(), voices + 1);
    EXPECT_FALSE(s.active("button_game_over"));
    EXPECT_TRUE(s.director->fade_out_musik);
    EXPECT_FLOAT_EQ(s.director->kec_fade_out, 0.005f);
    s.frames(1);
    // Counted afresh, since the frame in between may have changed the number of voices.
    const std::size_t after_first = audio->voice_count();
    // Calling the function directly bypasses the hidden button, so the function itself has to
    // ignore the second press.
    s.home->fungsi_tombol_ke_menu_utama();
    EXPECT_EQ(audio->voice_count(), after_first) << "the second press plays nothing";
    // With the one frame above this is about 3.92 s after the first press, and the next wait takes
    // it to 4.12 s, so the menu loads at about four seconds. After that only the engine is asked,
    // because home was looked up in the scene that has been left.
    s.seconds(3.9);
    EXPECT_EQ(s.t.engine.scenes().active_name(), "scene_panti");
    EXPECT_EQ(s.t.engine.scenes().last_requested(), "");
    s.seconds(0.2);
    EXPECT_EQ(s.t.engine.scenes().active_name(), "scene_menu_utama");
    s.seconds(5);
    EXPECT_EQ(s.t.engine.scenes().active_name(), "scene_menu_utama");
    EXPECT_EQ(s.t.engine.scenes().last_requested(), "scene_menu_utama");
}

}  // namespace
}  // namespace vid
