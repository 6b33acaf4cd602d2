// The look-at raycaster in a small room (tests/fixtures/interaction_room.json: a wall, a box, a
// door with its handle, a table with a plate, a spoon and a fork, a food cover), played with the
// player's own mouse, keys and touches.
#include <gtest/gtest.h>

#include "game/flow/sc_script_utama.h"
#include "tests/game/interaction_room.h"

namespace vid {
namespace {

using test::Room;

TEST(LookAtRaycaster, LookingAtTaggedThingsShowsTheirNameAndThePromptOnEachDevice) {
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        Room room(device);
        ASSERT_TRUE(room.ray);
        const bool desk = device == DeviceClass::Desktop;
        ASSERT_EQ(room.play("look at sendok_di_meja\n"), 0) << room.last_error;
        room.t.frames(2);
        EXPECT_EQ(room.label(), "sendok_di_meja");
        EXPECT_EQ(room.prompt(), desk ? "[E] Interact" : "Interact");
        EXPECT_FALSE(room.crosshair());
        EXPECT_EQ(room.object("Button_interact").active_self(), !desk);

        // A "rumah" wall and an untagged box give the plain crosshair back.
        for (const char* plain : {"dinding", "kardus"}) {
            ASSERT_EQ(room.play(std::string("look at ") + plain + "\n"), 0) << room.last_error;
            room.t.frames(2);
            EXPECT_TRUE(room.crosshair()) << plain;
            EXPECT_EQ(room.prompt(), "") << plain;
            EXPECT_EQ(room.ray->nama_interact, "") << plain;
            EXPECT_FALSE(room.object("Button_interact").active_self());
        }
    }
}

// The prompt speaks the player's language, with the key's name on a desktop.
TEST(LookAtRaycaster, ThePromptIsInThePlayersLanguage) {
    struct Case {
        int language;
        const char* desktop;
        const char* handheld;
    };
    const Case cases[] = {{0, "[E] Interact", "Interact"},
                          {1, "[E] Interaksi", "Interaksi"},
                          {2, "[E] Взаимодействовать", "Взаимодействовать"},
                          {6, "[E] 互动", "互动"}};
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld}) {
        Room room(device);
        for (const Case& c : cases) {
            room.t.engine.store().set_int("id_bahasa", c.language);
            ASSERT_EQ(room.play("look at dinding\nlook at sendok_di_meja\n"), 0) << room.last_error;
            room.t.frames(2);
            EXPECT_EQ(room.prompt(), device == DeviceClass::Desktop ? c.desktop : c.handheld) << c.language;
        }
    }
}

TEST(LookAtRaycaster, AnOpenDialogKeepsThePromptAsItIs) {
    Room room;
    ASSERT_EQ(room.play("look at garpu_di_meja\n"), 0) << room.last_error;
    room.t.frames(2);
    room.scene->find_component<sc_script_utama>()->ada_dialog = true;
    ASSERT_EQ(room.play("look at dinding\n"), 0) << room.last_error;
    room.t.frames(2);
    EXPECT_FALSE(room.crosshair());
    EXPECT_EQ(room.prompt(), "[E] Interact");
    EXPECT_EQ(room.ray->nama_interact, "garpu_di_meja");
}

// Spoon and fork in either order: the fried rice becomes usable with the second, on both devices.
TEST(LookAtRaycaster, CutleryInEitherOrderMakesTheRiceUsable) {
    const std::pair<const char*, const char*> orders[] = {{"sendok_di_meja", "garpu_di_meja"},
                                                          {"garpu_di_meja", "sendok_di_meja"}};
    for (DeviceClass device : {DeviceClass::Desktop, DeviceClass::Handheld})
        for (auto [first, second] : orders) {
            Room room(device);
            ASSERT_EQ(room.play(std::string("look at ") + first + "\ninteract\n"), 0) << room.last_error;
            room.t.frames(40);
            EXPECT_FALSE(room.object(first).active_self());
            EXPECT_EQ(room.object("nasi_goreng").tag, "Untagged");
            ASSERT_EQ(room.play(std::string("look at ") + second + "\ninteract\n"), 0) << room.last_error;
            room.t.frames(2);
            EXPECT_EQ(room.ray->jml_sendok_garpu, 2);
            EXPECT_EQ(room.object("nasi_goreng").tag, "benda") << first << " then " << second;
            EXPECT_TRUE(room.object("sendok_di_tangan").active_self());
            EXPECT_TRUE(room.object("garpu_di_tangan").active_self());
        }
}

// The food cover keeps its tag, so E held down runs its rule again every half second.
TEST(LookAtRaycaster, HoldingEOnTheFoodCoverRepeatsEveryHalfSecond) {
    Room room;
    ASSERT_EQ(room.play("look at tudung_saji\n"), 0) << room.last_error;
    room.t.frames(2);
    int runs = 0;
    GameObject& fork = room.object("garpu_di_tangan");
    room.t.engine.input().press_key(Key::E);
    for (int frame = 0; frame < 66; ++frame) {  // 1.1 s
        fork.set_active(false);
        room.t.frames(1);
        if (fork.active_self()) ++runs;
    }
    room.t.engine.input().release_key(Key::E);
    EXPECT_EQ(runs, 3) << "at 0, 0.5 and 1.0 s";
}

// A door pressed twice opens and then closes; inside its 0.325 s the handle is not usable. The
// room's own door carries its handle; the kit's door has it on the swinging leaf.
TEST(LookAtRaycaster, DoorOpensThenClosesAndIgnoresAPressInItsQuarterSecond) {
    const std::pair<const char*, const char*> doors[] = {{"handle_pintu_kamar", "pintu_kamar"},
                                                         {"handle", "pintu_lemari"}};
    for (const auto& [handle_name, door_name] : doors) {
        SCOPED_TRACE(door_name);
        const std::string handle_named = handle_name;
        Room room(DeviceClass::Desktop, "scene_game_rumah_vidiru");
        ASSERT_TRUE(room.ray);
        GameObject& handle = room.object(handle_name);
        Animator& door = *room.object(door_name).get_component<Animator>();
        auto press = [&] {
            room.ray->nama_interact = handle_named;
            room.ray->aksi_interactnya();
        };
        press();
        EXPECT_EQ(door.get_integer("aksi"), 1);
        EXPECT_EQ(handle.tag, "Untagged");
        room.t.seconds(0.2);
        room.ray->sekali_aksi = false;  // even without the lock the untagged handle matches no rule
        press();
        EXPECT_EQ(door.get_integer("aksi"), 1);
        room.t.seconds(0.2);
        EXPECT_EQ(handle.tag, "pintu");
        room.t.seconds(0.2);
        press();
        EXPECT_EQ(door.get_integer("aksi"), 2);
        room.t.seconds(0.4);
        EXPECT_EQ(door.get_integer("aksi"), 0) << "closed and at rest";
    }
}

}  // namespace
}  // namespace vid
