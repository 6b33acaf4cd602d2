// The dark street as the game ships it: the moment Vidiru answers Vedez's prayer, and the green
// boxes in the shop that take the player where the story goes next.
#include <gtest/gtest.h>

#include "engine/anim/head_aim.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"
#include "game/player/setting_player.h"
#include "tests/support/scene_probe.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

using test::probe;

struct DarkStreet {
    explicit DarkStreet(DeviceClass device = DeviceClass::Desktop) : t({}, device) {
        t.engine.input().device_class = device;
        t.engine.store().set_string("id_player", "asd");
        if (!t.engine.scenes().load_now("scene_ketemu_gembel")) return;
        scene = t.engine.scenes().active();
        director = scene->find_component<sc_script_utama>();
        dialog = scene->find_component<sc_isi_dialog>();
        raycaster = scene->find_component<sc_raycast>();
        t.seconds(3);  // the street has faded in
    }
    bool loaded() const { return scene && director && dialog && raycaster; }
    // The conversation opened, then shown from one of its lines.
    void show_line(int id, int line) {
        dialog->id_dialog = id;
        dialog->dialog_ke = 0;
        director->munculkan_dialognya();
        dialog->dialog_ke = line;
        director->isi_dialognya();
    }
    GameObject& object(const char* name) { return probe(scene, name); }
    Text& label(const char* name) { return probe<Text>(scene, name); }

    test::TestEngine t;
    Scene* scene = nullptr;
    sc_script_utama* director = nullptr;
    sc_isi_dialog* dialog = nullptr;
    sc_raycast* raycaster = nullptr;
};

TEST(DarkStreet, TonightTheOneWhoAnswersSpeaksInRed) {
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        DarkStreet s(device);
        ASSERT_TRUE(s.loaded());
        GameObject& rig = s.object(device == DeviceClass::Desktop ? "PlayerGame_PC" : "PlayerGame_HP");
        GameObject& antagonist = s.object("the_davide_voda");
        ASSERT_FALSE(antagonist.active_self());

        s.show_line(39, 25);  // "Tonight, I'm the one who answers."
        s.t.seconds(2.3);
        EXPECT_EQ(s.label("Text_nama_orang").text, "Me:") << "the name changes only once the screen is back";
        EXPECT_FALSE(rig.active_self()) << "Vidiru is no longer the one we see through";
        EXPECT_TRUE(antagonist.active_self());
        EXPECT_LT(glm::distance(antagonist.transform.position(),
                                s.object("arah_panah_the_davide_voda_kapak_kaki_kanan").transform.position()),
                  0.01f);
        EXPECT_TRUE(s.object("Camera_ngeliatin_ibu_dan_anak_1").active_self());
        EXPECT_EQ(s.scene->find_component<setting_player>()->kaki_yg_dipilih, "kanan");

        s.t.seconds(0.3);
        const Color red{0.7921569f, 0.15686275f, 0.15686275f, 1};
        EXPECT_EQ(s.label("Text_nama_orang").text, "Dediror Voravi:");
        EXPECT_EQ(s.label("Text_nama_orang").color, red);
        EXPECT_EQ(s.label("Text_dialognya").color, red);
        EXPECT_FLOAT_EQ(probe<HeadAim>(s.scene, "vedez_gembel/look_2").weight, 1) << "Vedez looks up at him";
    }
}

// Each green box names, by its digit, the marker the player is taken to while time passes in the
// dark; then Vedez can be spoken to again.
TEST(DarkStreet, TheGreenBoxesTakeThePlayerToTheirMarker) {
    struct Case {
        const char* box;
        const char* marker;
        bool box_goes;  // the first box is the director's door group, which the rule switches off
    };
    for (const Case& c : {Case{"cube_pagar_rumah_1", "penanda_dekat_vedez", true},
                          Case{"cube_pagar_rumah_2", "penanda_pintu_toko", false}}) {
        DarkStreet s;
        ASSERT_TRUE(s.loaded());
        GameObject& vedez = s.object("orang_vedez_gembel_habis_digergaji");
        vedez.set_active(true);
        vedez.tag = "Untagged";
        GameObject& box = s.object(c.box);
        box.set_active(true);
        s.t.frames(1);

        s.raycaster->nama_interact = c.box;
        s.raycaster->aksi_interactnya();
        EXPECT_EQ(s.director->bolanya, &s.object(c.marker)) << c.box;
        EXPECT_EQ(box.active_self(), !c.box_goes) << c.box;
        s.t.seconds(1);
        EXPECT_LT(glm::distance(s.object("PlayerGame_PC").transform.position(),
                                s.object(c.marker).transform.position()),
                  0.05f)
            << c.box;
        EXPECT_TRUE(s.object("piring_makan_vedez").active_self()) << "food by Vedez while it is dark";
        s.t.seconds(5.6);
        EXPECT_EQ(vedez.tag, "Untagged") << "until the screen is back";
        s.t.seconds(0.3);
        EXPECT_EQ(vedez.tag, "benda") << c.box;
    }
}

}  // namespace
}  // namespace vid
