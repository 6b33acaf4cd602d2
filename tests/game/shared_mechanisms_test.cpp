// The mechanisms every actor and panel shares: head direction, material variants, the
// press-to-fill bar, the music fade and the two-pass caption.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/reflection.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/actors/head_direction.h"
#include "game/actors/material_variants.h"
#include "game/actors/sc_gerakan_cowok_gembel.h"
#include "game/actors/sc_gerakan_ibu.h"
#include "game/actors/sc_gerakan_ibu_rizud.h"
#include "game/actors/sc_gerakan_rizud.h"
#include "game/actors/sc_gerakan_rizud_buntung.h"
#include "game/actors/sc_gerakan_the_davide_voda.h"
#include "game/actors/sc_gerakan_vedez_habis_dijahit.h"
#include "game/dialog/caption.h"
#include "game/flow/music_fade.h"
#include "game/minigames/press_bar.h"
#include "game/player/sc_gerakan_player.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

// A plain struct with just the fields and the method the head helpers work on, so they can be
// tested without a scene or a real actor. The 3 passed to turn_head is its number of directions.
struct ThreeHeads {
    std::vector<HeadAim*> head_aim;
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;
    void ganti_arah_kepala(int id) { turn_head(*this, id, 3); }
};

// Id k turns on element k - 1 and id 0 turns everything off; both settle the request. Any other id
// also zeroes every element but leaves the request pending.
TEST(HeadDirection, TurnsOneElementOnAndKeepsAskingForUnknownIds) {
    HeadAim a, b, c;
    ThreeHeads actor{{&a, &b, &c}};
    struct Case {
        int id;
        float a, b, c;
        bool still_pending;
    };
    // The order matters: id 4 follows id 2, which left the second weight at 1, so its row of zeros
    // proves that an unknown id clears what was there. In the same way id 0 follows id 3.
    for (const Case& k : {Case{1, 1, 0, 0, false}, Case{3, 0, 0, 1, false}, Case{0, 0, 0, 0, false},
                          Case{2, 0, 1, 0, false}, Case{4, 0, 0, 0, true}, Case{-1, 0, 0, 0, true}}) {
        ask_head_direction(actor, k.id);
        retry_head_direction(actor);
        EXPECT_EQ(a.weight, k.a) << "id " << k.id;
        EXPECT_EQ(b.weight, k.b) << "id " << k.id;
        EXPECT_EQ(c.weight, k.c) << "id " << k.id;
        EXPECT_EQ(actor.gantikan_arah_kepala, k.still_pending) << "id " << k.id;
    }
    // An unknown id keeps zeroing every frame, whatever else set a weight in between.
    b.weight = 1;
    retry_head_direction(actor);
    EXPECT_EQ(b.weight, 0);
    EXPECT_TRUE(actor.gantikan_arah_kepala);
}

TEST(HeadDirection, AMissingConstraintLeavesTheRequestPending) {
    HeadAim a;
    EXPECT_FALSE(aim_head({&a, nullptr}, 2, 3));
    EXPECT_FALSE(aim_head({&a}, 3, 3)) << "direction 3 with no third element";
    // Direction 0 needs no element, so it succeeds even on an empty list.
    EXPECT_TRUE(aim_head({}, 0, 3));
}

// Each actor's head turns toward as many targets as it has directions; one more id only zeroes.
template <class Actor>
void check_directions(int directions) {
    Actor actor;
    // One element more than the actor has directions, so that the first id beyond them does have
    // an element it could wrongly turn on. The vector gets its full size at once, which keeps the
    // addresses stored below valid.
    std::vector<HeadAim> aims(std::size_t(directions) + 1);
    for (HeadAim& aim : aims) actor.head_aim.push_back(&aim);
    for (int id = 0; id <= directions + 1; ++id) {
        // The flag is raised by hand because the method is called directly here, without the ask
        // that would normally raise it.
        actor.gantikan_arah_kepala = true;
        actor.ganti_arah_kepala(id);
        // With 3 directions, id 2 expects weights 0, 1, 0, 0 and a settled request. Id 4 expects
        // four zeros although element 3 exists, and the flag stays up.
        for (int k = 0; k <= directions; ++k)
            EXPECT_EQ(aims[std::size_t(k)].weight, k == id - 1 && id <= directions ? 1 : 0)
                << registered_type<Actor>->name << " id " << id << " element " << k;
        EXPECT_EQ(actor.gantikan_arah_kepala, id > directions) << registered_type<Actor>->name << " id " << id;
    }
}

TEST(HeadDirection, EveryActorTurnsItsHeadThroughTheOneHelper) {
    // The number is how many directions each actor is expected to have; a changed count in an
    // actor has to be changed here as well.
    check_directions<sc_gerakan_ibu>(4);
    check_directions<sc_gerakan_ibu_rizud>(3);
    check_directions<sc_gerakan_rizud>(3);
    check_directions<sc_gerakan_rizud_buntung>(3);
    check_directions<sc_gerakan_the_davide_voda>(2);
    check_directions<sc_gerakan_vedez_habis_dijahit>(2);
    check_directions<sc_gerakan_cowok_gembel>(3);
    check_directions<sc_gerakan_player>(3);

    // A pending request is retried on the actor's frame; Rizud without legs keeps any id he is given.
    sc_gerakan_rizud_buntung rizud;
    HeadAim a, b, c;
    rizud.head_aim = {&a, &b, &c};
    rizud.ganti_arah_kepala(7);
    EXPECT_TRUE(rizud.gantikan_arah_kepala);
    EXPECT_EQ(rizud.id_arah_kepala, 7);
    a.weight = 1;
    rizud.update();
    EXPECT_EQ(a.weight, 0) << "zeroed again every frame";
    // A new request replaces the one still pending: 7 gives way to 2, which this actor knows, so
    // the next update settles it.
    ask_head_direction(rizud, 2);
    rizud.update();
    EXPECT_EQ(b.weight, 1);
    EXPECT_FALSE(rizud.gantikan_arah_kepala);
}

TEST(MaterialVariants, PutsEntryVIntoItsSlotsAndLeavesTheRest) {
    // The materials are never looked into; their six distinct addresses are enough to tell which
    // one ended up in which slot.
    Material m[6];
    const std::vector<Material*> trousers{&m[0], &m[1]};
    const std::vector<Material*> head{&m[2]};
    std::vector<Material*> slots{&m[5], &m[5], &m[5]};
    // Each part names a slot and a list, and entry v of the list goes into the slot. With v = 1
    // the trousers put m[1] into slot 0, while the head's list has only entry 0, so slot 1 keeps
    // m[5].
    put_material_variant(slots, 1, {{0, trousers}, {1, head}});
    EXPECT_EQ(slots, (std::vector<Material*>{&m[1], &m[5], &m[5]})) << "variant 1 is beyond the head's list";
    // With v = 0 the head puts m[2] into slot 1 and the trousers m[0] into slot 4. Growing from
    // three slots to five leaves slot 3 null, since nothing was given for it.
    put_material_variant(slots, 0, {{1, head}, {4, trousers}});
    EXPECT_EQ(slots, (std::vector<Material*>{&m[1], &m[2], &m[5], nullptr, &m[0]})) << "slot 4 grows the list";
    // A negative slot is skipped: m[4] goes nowhere and the list keeps its five entries.
    put_materials(slots, {{2, &m[3]}, {-1, &m[4]}});
    EXPECT_EQ(slots[2], &m[3]);
    EXPECT_EQ(slots.size(), 5u);
    set_material_variant(static_cast<MeshRenderer*>(nullptr), 0, {{0, trousers}});  // a missing renderer
}

// Just the fields the press bar functions work on. The image stays null, so this also runs them
// without a bar to draw.
struct Drink {
    float angka_proses_tekan_H = 0;
    bool bs_tekan_H = true;
    bool lepas_tekan_H = false;
    bool kapak_kena_kaki = false;
    Image* Image_progressbar = nullptr;
};

TEST(PressBar, PressesFillDrainStopsWhileHeldAndFastDrainEndsAtZero) {
    Drink d;
    // Added up in float, forty steps of 0.025 end slightly under 1, so a 41st press is still
    // accepted and crosses the limit. The press after that is refused and ends the loop.
    int steps = 0;
    while (press_bar_press(d, 0.025f)) ++steps;
    EXPECT_EQ(steps, 41) << "40 steps of 0.025 stay just below 1";
    EXPECT_GE(d.angka_proses_tekan_H, 1.0f);

    // Released before the fill: slow drain each frame until the next press.
    d = Drink{};
    d.angka_proses_tekan_H = 0.6f;
    press_bar_release(d);
    EXPECT_TRUE(press_bar_drain(d, 0.0015f));
    EXPECT_FLOAT_EQ(d.angka_proses_tekan_H, 0.5985f);
    // Pressing again cancels the release, so the drain right after it does nothing and the bar
    // stands at 0.5985 + 0.15 = 0.7485.
    EXPECT_TRUE(press_bar_press(d, 0.15f));
    EXPECT_FALSE(d.lepas_tekan_H);
    EXPECT_FALSE(press_bar_drain(d, 0.0015f));

    // After a strike the bar drains fast to exactly 0; a disarmed button ignores presses.
    d.kapak_kena_kaki = true;
    d.bs_tekan_H = false;
    d.lepas_tekan_H = true;
    EXPECT_FALSE(press_bar_press(d, 0.15f));
    // The bar starts from 0.7485. At the slow rate of 0.0015 it would take 499 frames to empty, so
    // a count of 22 shows that the fast drain took over.
    int frames = 0;
    while (press_bar_drain(d, 0.0015f)) ++frames;
    EXPECT_EQ(d.angka_proses_tekan_H, 0.0f);
    EXPECT_EQ(frames, 22);
    // Released while filled or disarmed does not start a drain.
    d.lepas_tekan_H = false;
    press_bar_release(d);
    EXPECT_FALSE(d.lepas_tekan_H);
}

TEST(PressBar, TheImageShowsProgressAsItsWidthAndThePhaseAsItsColour) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [{"name": "Bar", "components": [{"type": "Image"}]}]})");
    ASSERT_TRUE(scene);
    Image* bar = &probe<Image>(scene, "Bar");
    show_press_bar(bar, 0.4f, bar_colour::yellow);
    EXPECT_EQ(bar->transform().local_scale, vec3(0.4f, 1, 1));
    EXPECT_EQ(bar->color, bar_colour::yellow);
    // Called without a colour, so the yellow from before must stay while the width goes to zero.
    // Height and depth keep their scale of 1 in both calls.
    show_press_bar(bar, 0);
    EXPECT_EQ(bar->transform().local_scale, vec3(0, 1, 1));
    EXPECT_EQ(bar->color, bar_colour::yellow);
}

// The steps act on this struct through the view that fade() returns, and the tests read the
// results back from these fields. The view is filled by position, so its order must match
// MusicFade. A step is due every 0.1 seconds and adds 0.5 or takes away 0.25.
struct Fader {
    bool fade_in_musik = false, fade_out_musik = false;
    float volume_musik = 0, timer_musik = 0, time_peralpa = 0.1f, kec_fade_in = 0.5f, kec_fade_out = 0.25f;
    MusicFade fade() {
        return {fade_in_musik, fade_out_musik, volume_musik, timer_musik, time_peralpa, kec_fade_in, kec_fade_out};
    }
};

TEST(MusicFade, StepsOnTheTimerEndsPastTheLimitsAndKeepsTheSourceInRange) {
    AudioSource music;
    Fader f;
    f.fade_in_musik = true;
    step_music_fade(f.fade(), &music, 0.016f);
    EXPECT_FLOAT_EQ(music.volume, 0.5f) << "the first step comes with the first frame";
    // Half of the 0.1 second interval passes here, and the next call uses up the rest. That brings
    // the second step, from 0.5 to 1.0, which ends the fade-in.
    step_music_fade(f.fade(), &music, 0.05f);
    EXPECT_FLOAT_EQ(music.volume, 0.5f) << "no step before the timer runs out";
    step_music_fade(f.fade(), &music, 0.05f);
    EXPECT_FLOAT_EQ(f.volume_musik, 1.0f);
    EXPECT_FALSE(f.fade_in_musik);

    f.fade_out_musik = true;
    // From 1.0 the steps give 0.75, 0.5, 0.25, 0 and -0.25, and the fade ends below zero, not at
    // it. The counter goes negative while the source is held at 0. The limit of 60 keeps a fade
    // that never ends from hanging the test.
    for (int i = 0; i < 60 && f.fade_out_musik; ++i) step_music_fade(f.fade(), &music, 0.1f);
    EXPECT_FLOAT_EQ(f.volume_musik, -0.25f);
    EXPECT_EQ(music.volume, 0.0f);
}

// A fade-in that has finished, then a new track while the step timer is still running: the new
// track is silent until the next step, then plays at the old volume plus one step.
TEST(MusicFade, ANewTrackAfterAFinishedFadeInIsNotLeftSilent) {
    AudioSource music;
    Fader f;
    f.volume_musik = 0.8f;
    // Half a step interval is still left over from the finished fade, so the next 0.016 seconds
    // bring no step.
    f.timer_musik = 0.05f;
    music.volume = 0;  // what a new track starts at
    f.fade_in_musik = true;
    step_music_fade(f.fade(), &music, 0.016f);
    EXPECT_TRUE(f.fade_in_musik) << "the end is only tested after a step";
    EXPECT_EQ(music.volume, 0.0f);
    // About 0.034 seconds were left, so 0.05 brings the step: 0.8 + 0.5 = 1.3 passes the limit and
    // ends the fade. The counter keeps 1.3 while the source is held at 1.
    step_music_fade(f.fade(), &music, 0.05f);
    EXPECT_FALSE(f.fade_in_musik);
    EXPECT_FLOAT_EQ(music.volume, 1.0f) << "0.8 plus one step of 0.5, within range";
    EXPECT_FLOAT_EQ(f.volume_musik, 1.3f);
}

TEST(Caption, TableFirstThenTheCallersWordsForLanguagesZeroToThree) {
    test::TestEngine t;
    Scene* scene = t.load_text(R"({"objects": [{"name": "Label", "components": [{"type": "Text", "text": "old"}]}]})");
    ASSERT_TRUE(scene);
    Text* label = &probe<Text>(scene, "Label");
    // Indexed by language number, 0 to 3. The loop below tries both ends of that range, and
    // language 5 lies beyond it.
    const OwnWords own{"Execution", "Eksekusi", "Исполнение", "Execução"};
    for (int language : {0, 3}) {
        t.engine.store().set_int("id_bahasa", language);
        EXPECT_EQ(localised_caption(nullptr, 20, own), own[std::size_t(language)]);
    }
    t.engine.store().set_int("id_bahasa", 5);
    EXPECT_EQ(localised_caption(nullptr, 20, own), "") << "no table, no own words above language 3";
    // localised_caption has just given an empty text for this case; the label must not be blanked
    // with it.
    set_caption(label, nullptr, 20, own);
    EXPECT_EQ(label->text, "old") << "without a table a label keeps its words";
}

}  // namespace
}  // namespace vid
