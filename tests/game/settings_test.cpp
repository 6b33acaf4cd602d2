// The player's settings: kept in the store under their own keys, each bad value falling back on
// its own, and each one reaching what it changes (the sound, the window mode, the look).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <variant>

#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/settings/localised_label.h"
#include "tests/game/menu_fixture.h"
#include "tests/game/player_room.h"

namespace vid {
namespace {

using test::MenuFixture;
using test::PlayerRoom;

// Remembers each voice's clip and the volume last sent to it.
struct RecordingBackend : HeadlessAudioBackend {
    // The backend installs itself for as long as it lives and puts null back when destroyed, so
    // sources that use it must be gone before it is.
    RecordingBackend() { install_audio_backend(this); }
    ~RecordingBackend() override { install_audio_backend(nullptr); }
    void play(VoiceId v, const AudioClip& clip, double position) override {
        // The clip is remembered by address, so volume_of must be asked with the very same clip
        // object. A voice that plays again replaces its earlier clip.
        clips[v] = &clip;
        HeadlessAudioBackend::play(v, clip, position);
    }
    void set_volume(VoiceId v, float volume) override {
        volumes[v] = volume;
        HeadlessAudioBackend::set_volume(v, volume);
    }
    // The volume of the last voice that played `clip`.
    std::optional<float> volume_of(const AudioClip* clip) const {
        // The map runs in ascending voice order and later matches overwrite earlier ones, so the
        // highest voice id holding the clip wins. A clip never played, or played on a voice that
        // was sent no volume, gives an empty result.
        std::optional<float> found;
        for (const auto& [v, c] : clips)
            if (c == clip && volumes.count(v)) found = volumes.at(v);
        return found;
    }
    std::map<VoiceId, const AudioClip*> clips;
    std::map<VoiceId, float> volumes;
};

void write_all(Store& s, const UserSettings& v) { write_user_settings(s, v); }

// Every value here differs from its default (100 for the volumes, windowed, 1280 by 720, 25, not
// inverted), so a setting that was lost or reset cannot pass for one that was kept.
UserSettings chosen() {
    UserSettings s;
    s.master_volume = 70;
    s.music_volume = 30;
    s.effects_volume = 55;
    s.fullscreen = true;
    s.window_size = {1600, 900};
    s.look_sensitivity = 60;
    s.invert_look = true;
    return s;
}

// The comparison lists its fields by hand: a setting added to UserSettings goes unchecked by these
// tests until it is added here too.
bool same(const UserSettings& a, const UserSettings& b) {
    return a.master_volume == b.master_volume && a.music_volume == b.music_volume &&
           a.effects_volume == b.effects_volume && a.fullscreen == b.fullscreen && a.window_size == b.window_size &&
           a.look_sensitivity == b.look_sensitivity && a.invert_look == b.invert_look;
}

TEST(StoredSettings, SurviveARestartAndABadValueFallsBackAlone) {
    const std::string path = test::temp_dir() + "/progress.json";
    {
        // The braces end the first engine before the second opens the same file, so the values
        // have to travel through the store and not through memory.
        test::TestEngine t(path);
        t.engine.change_settings(chosen());
    }
    {
        test::TestEngine t(path);
        EXPECT_TRUE(same(t.engine.settings(), chosen())) << "kept across a restart";
    }

    // `bad` holds either an int or a string, so a row can spoil a key with a number out of range
    // or with the wrong type. The check is a plain function pointer, so the lambdas below must
    // capture nothing.
    struct Row {
        std::string key;
        std::variant<int, std::string> bad;
        void (*expect_default)(const UserSettings&);
    };
    const UserSettings d;
    // Type counts as well as range: the string "50" is refused although it reads as a valid
    // volume. Width and height fall back as a pair: with width 100 and height 900 stored, the
    // result is 1280 by 720, not 1280 by 900.
    const Row rows[] = {
        {settings_key::master_volume, 101, [](const UserSettings& s) { EXPECT_EQ(s.master_volume, 100); }},
        {settings_key::master_volume, "loud", [](const UserSettings& s) { EXPECT_EQ(s.master_volume, 100); }},
        {settings_key::music_volume, -1, [](const UserSettings& s) { EXPECT_EQ(s.music_volume, 100); }},
        {settings_key::effects_volume, "50", [](const UserSettings& s) { EXPECT_EQ(s.effects_volume, 100); }},
        {settings_key::fullscreen, 2, [](const UserSettings& s) { EXPECT_FALSE(s.fullscreen); }},
        {settings_key::window_width, 100, [](const UserSettings& s) { EXPECT_EQ(s.window_size, ivec2(1280, 720)); }},
        {settings_key::window_height, "tall",
         [](const UserSettings& s) { EXPECT_EQ(s.window_size, ivec2(1280, 720)); }},
        {settings_key::look_sensitivity, 500, [](const UserSettings& s) { EXPECT_EQ(s.look_sensitivity, 25); }},
        {settings_key::invert_look, "yes", [](const UserSettings& s) { EXPECT_FALSE(s.invert_look); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        {
            // This store goes out of scope before the engine opens the same path, so the engine
            // reads the spoiled value at its start.
            Store s(path);
            // Writing the full set first clears away whatever the previous row left, so each row
            // has exactly one bad key.
            write_all(s, chosen());
            if (auto* i = std::get_if<int>(&row.bad))
                s.set_int(row.key, *i);
            else
                s.set_string(row.key, std::get<std::string>(row.bad));
        }
        test::TestEngine t(path);
        const UserSettings got = t.engine.settings();
        row.expect_default(got);
        // Every other value is still the player's.
        UserSettings rest = got;
        // The field that fell back is overwritten with the player's value, so same() judges the
        // remaining ones. For a master volume of 101, `got` holds 100, `rest` gets 70, and any
        // other difference still fails.
        const UserSettings mine = chosen();
        if (row.key == settings_key::master_volume) rest.master_volume = mine.master_volume;
        if (row.key == settings_key::music_volume) rest.music_volume = mine.music_volume;
        if (row.key == settings_key::effects_volume) rest.effects_volume = mine.effects_volume;
        if (row.key == settings_key::fullscreen) rest.fullscreen = mine.fullscreen;
        if (row.key == settings_key::window_width || row.key == settings_key::window_height)
            rest.window_size = mine.window_size;
        if (row.key == settings_key::look_sensitivity) rest.look_sensitivity = mine.look_sensitivity;
        if (row.key == settings_key::invert_look) rest.invert_look = mine.invert_look;
        EXPECT_TRUE(same(rest, mine));
        // The store is mended too, so the game's own readers ("mouse_sensitivity") agree.
        EXPECT_TRUE(t.engine.store().holds_int(row.key));
    }
    {
        // No path is passed here, so the file spoiled by the rows above plays no part.
        test::TestEngine t;
        EXPECT_TRUE(same(t.engine.settings(), d)) << "a fresh store reads the defaults";
        EXPECT_FALSE(t.engine.store().has_key(settings_key::master_volume)) << "and writes nothing";
    }
}

struct SettingsMenu : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        seed_first_run();
        open_menu();
        t.seconds(1);
    }
    // The scene's voices go before the backend that made them.
    void TearDown() override {
        t.engine.scenes().unload();
        MenuFixture::TearDown();
    }
    // Dereferences unchecked, so the name must belong to an object that carries a Slider.
    Slider& slider(const std::string& name) { return *object(name)->get_component<Slider>(); }
    // The held key goes down first, so both are down when the frame runs. Both are released before
    // a second frame, so the next press of the same key counts as new.
    void press(Key k, std::optional<Key> held = std::nullopt) {
        if (held) t.engine.input().press_key(*held);
        t.engine.input().press_key(k);
        t.frames(1);
        t.engine.input().release_key(k);
        if (held) t.engine.input().release_key(*held);
        t.frames(1);
    }
    // As a member of the derived fixture it is built before SetUp opens the menu, so the menu's
    // sounds reach it. It is also destroyed before the base fixture's engine, which is why
    // TearDown unloads the scene first.
    RecordingBackend audio;
};

// The sliders are set directly and the result is read at both ends: the integers in the store and
// the volume the backend was last sent.
TEST_F(SettingsMenu, VolumesReachTheSoundAsTheyAreDragged) {
    click("Button_settings");
    ASSERT_TRUE(visible("panel_settings"));
    AudioSource& music = *object("audioSource_musik")->get_component<AudioSource>();
    ASSERT_TRUE(music.is_playing());

    slider("slider_master_volume").set_value(50);
    slider("slider_music_volume").set_value(40);
    slider("slider_effects_volume").set_value(80);
    t.frames(2);
    EXPECT_EQ(store().get_int(settings_key::master_volume), 50);
    EXPECT_EQ(store().get_int(settings_key::music_volume), 40);
    EXPECT_EQ(store().get_int(settings_key::effects_volume), 80);
    ASSERT_TRUE(audio.volume_of(music.clip));
    // Stored values are percentages: 50 and 40 become 0.5 x 0.4 = 0.2 of the source's own volume.
    // That own volume enters as a factor, so a fade on the source and the player's setting work
    // together.
    EXPECT_NEAR(*audio.volume_of(music.clip), music.volume * 0.5f * 0.4f, 1e-5f) << "music: master x music";

    click("Button_back_settings");
    EXPECT_FALSE(visible("panel_settings"));
    const AudioClip* klik = menu->suara_klik;
    ASSERT_TRUE(audio.volume_of(klik));
    // The click answers to the effects slider and not to the music one: 0.5 x 0.8 = 0.4, where the
    // music's 40 would have given 0.2.
    EXPECT_NEAR(*audio.volume_of(klik), 0.5f * 0.8f, 1e-5f) << "the click is an effect: master x effects";

    click("Button_settings");
    EXPECT_FLOAT_EQ(slider("slider_master_volume").value, 50) << "the panel opens on what is kept";
    slider("slider_master_volume").set_value(0);
    t.frames(1);
    // Exact equality is meant here: a master volume of zero has to silence the music completely,
    // not merely make it faint.
    EXPECT_EQ(*audio.volume_of(music.clip), 0);
}

// The switches form one chain, each starting from the state the last one left: the button turns
// fullscreen on, F11 off, Alt+Enter on, and Enter alone leaves it on. Reordering the steps changes
// what every later line expects.
TEST_F(SettingsMenu, WindowModeFollowsTheButtonF11AndAltEnter) {
    click("Button_settings");
    EXPECT_EQ(text("Text_window_mode_value"), "Windowed");
    click("Button_window_mode");
    EXPECT_TRUE(t.engine.settings().fullscreen);
    EXPECT_EQ(store().get_int(settings_key::fullscreen), 1);
    EXPECT_EQ(text("Text_window_mode_value"), "Fullscreen");
    press(Key::F11);
    EXPECT_FALSE(t.engine.settings().fullscreen);
    EXPECT_EQ(text("Text_window_mode_value"), "Windowed");
    press(Key::Enter, Key::LeftAlt);
    EXPECT_TRUE(t.engine.settings().fullscreen);
    press(Key::Enter);
    EXPECT_TRUE(t.engine.settings().fullscreen) << "Enter alone is not the switch";
}

TEST_F(SettingsMenu, LabelsFollowTheLanguage) {
    const struct {
        int language;
        const char* title;
        const char* invert;
    } rows[] = {{0, "Settings", "Invert vertical look"},
                {2, "Настройки", "Инверсия по вертикали"},
                {6, "设置", "反转垂直视角"}};
    for (const auto& row : rows) {
        // The language is changed in the store while the menu is already open, and a single frame
        // must be enough for the labels to follow.
        store().set_int("id_bahasa", row.language);
        t.frames(1);
        EXPECT_EQ(text("Text_tombol_settings"), row.title);
        click("Button_settings");
        EXPECT_EQ(text("Text_judul_settings"), row.title);
        EXPECT_EQ(text("Text_invert_look"), row.invert);
        // Closing the panel brings the menu back to where the next row's click on the settings
        // button starts.
        click("Button_back_settings");
    }
    // Covers languages 0 to 6, more than the three rows spelled out above. A text equal to its own
    // key counts as a missing translation.
    for (int language = 0; language < 7; ++language) {
        for (const char* key : {"settings_title", "settings_master_volume", "settings_fullscreen", "settings_back"})
            EXPECT_NE(localised_text(key, language), key) << key << " in language " << language;
    }
}

TEST_F(SettingsMenu, WipingTheStoryKeepsThePlayersSettings) {
    t.engine.change_settings(chosen());
    // The first call asks for the reset and the second confirms it, so they have to come in this
    // order.
    menu->fungsi_tombol_mau_reset();
    menu->fungsi_tombol_delete();
    EXPECT_EQ(store().get_string("id_player"), "") << "the story's progress is gone";
    t.seconds(0.6);
    UserSettings kept = t.engine.settings();
    EXPECT_EQ(kept.look_sensitivity, 25) << "the sensitivity is the story's key: seeded afresh";
    // The wipe turned the chosen 60 into 25. Putting 60 back lets same() check that all the other
    // settings came through untouched.
    kept.look_sensitivity = chosen().look_sensitivity;
    EXPECT_TRUE(same(kept, chosen()));
}

// These tests run in the player's room on a desktop device, where the settings are reached through
// the pause menu instead of the main menu.
struct PauseSettings : ::testing::Test {
    PlayerRoom r{DeviceClass::Desktop};
    void SetUp() override {
        ASSERT_TRUE(r.loaded());
        r.rig->pindahkan_player_ke_lokasi(0);
        r.seconds(0.6);
    }
    float pitch() {
        // Euler angles may come back in the range 0 to 360, so 350 is read as -10. Without this, a
        // small move across level would look like a jump of nearly 360 degrees.
        float x = r.object("PlayerCameraRoot").transform.local_euler_angles().x;
        return x > 180 ? x - 360 : x;
    }
    // The pointer is placed on the widget's centre, and press and release get a frame each so that
    // the interface sees both.
    void click(const char* widget) {
        r.in().set_mouse_position(r.centre_of(widget));
        r.in().press_mouse(0);
        r.frames(1);
        r.in().release_mouse(0);
        r.frames(1);
    }
};

TEST_F(PauseSettings, InvertedLookFlipsThePitch) {
    const float start = pitch();
    r.in().add_mouse_delta(vec2(0, 40));
    r.frames(1);
    const float normal = pitch() - start;
    // Without a real movement the final check would compare zero with zero and pass for nothing.
    ASSERT_NE(normal, 0);

    // A copy of the current settings is changed and handed back, so everything but the inversion
    // stays as it was.
    UserSettings s = r.t.engine.settings();
    s.invert_look = true;
    r.t.engine.change_settings(s);
    // The pitch is read afresh because the first movement has already turned the camera; the same
    // 40 units must now move it equally far the other way.
    const float before = pitch();
    r.in().add_mouse_delta(vec2(0, 40));
    r.frames(1);
    EXPECT_NEAR(pitch() - before, -normal, 1e-3f);
}

// The same value is shown in two places, the settings panel and the pause menu's own slider, and
// both stand for one stored key. The test changes it in the first and follows it to the second and
// to the player's turning speed.
TEST_F(PauseSettings, ReachedFromThePauseMenuAndSharesItsSensitivity) {
    r.in().press_key(Key::Escape);
    r.frames(1);
    r.in().release_key(Key::Escape);
    ASSERT_TRUE(r.rig->lg_pause);
    click("Button_settings_pause");
    ASSERT_TRUE(r.object("panel_settings").active_in_hierarchy());
    EXPECT_FLOAT_EQ(r.component<Slider>("slider_look_sensitivity").value, 25);
    r.component<Slider>("slider_look_sensitivity").set_value(60);
    r.frames(1);
    EXPECT_EQ(r.t.engine.store().get_int("mouse_sensitivity"), 60);

    // Escape closes the settings, not the pause.
    r.in().press_key(Key::Escape);
    r.frames(1);
    r.in().release_key(Key::Escape);
    EXPECT_FALSE(r.object("panel_settings").active_in_hierarchy());
    EXPECT_TRUE(r.rig->lg_pause);
    // The two sliders use different scales: 60 in the settings panel is 0.6 on the pause slider.
    EXPECT_FLOAT_EQ(r.component<Slider>("slider").value, 0.6f) << "the pause slider shows the same value";

    click("Button_back_pause");
    EXPECT_FALSE(r.rig->lg_pause);
    // Resuming must not write an old slider value back over the new one, so the key is read again
    // after the pause has closed.
    EXPECT_EQ(r.t.engine.store().get_int("mouse_sensitivity"), 60);
    // 60 is 2.4 times the default sensitivity of 25.
    EXPECT_FLOAT_EQ(r.fps().RotationSpeed, 2.4f);
}

TEST_F(PauseSettings, ThePauseMenuSpeaksThePlayersLanguage) {
    const auto text = [&](const char* name) { return r.component<Text>(name).text; };
    const struct {
        int language;
        const char* title;
        const char* resume;
        const char* menu;
    } rows[] = {{0, "PAUSED", "Resume", "Main Menu"},
                {2, "ПАУЗА", "Продолжить", "Главное меню"},
                {6, "已暂停", "继续", "主菜单"}};
    for (const auto& row : rows) {
        r.t.engine.store().set_int("id_bahasa", row.language);
        r.in().press_key(Key::Escape);
        r.frames(1);
        r.in().release_key(Key::Escape);
        ASSERT_TRUE(r.rig->lg_pause);
        // One more frame after the pause opens, so that the labels have taken on the language
        // before they are read.
        r.frames(1);
        EXPECT_EQ(text("Text_judul_pause"), row.title);
        EXPECT_EQ(text("Text_back_pause"), row.resume);
        EXPECT_EQ(text("Text_ke_main_menu"), row.menu);
        // The pause must be closed again before the next row, whose Escape is expected to open it.
        click("Button_back_pause");
        ASSERT_FALSE(r.rig->lg_pause);
    }
    for (int language = 0; language < 7; ++language)
        for (const char* key : {"pause_title", "pause_reset", "pause_resume", "pause_main_menu", "game_over"})
            EXPECT_NE(localised_text(key, language), key) << key << " in language " << language;
}

// No key is pressed: the loss of focus alone must bring up the panel, stop the clock and pause the
// sound, all within one frame.
TEST_F(PauseSettings, LosingFocusPausesAsTheMenuDoes) {
    r.in().lose_focus();
    r.frames(1);
    EXPECT_TRUE(r.rig->lg_pause);
    EXPECT_TRUE(r.object("panel_pause").active_self());
    EXPECT_EQ(r.t.engine.clock().time_scale, 0);
    EXPECT_TRUE(audio_listener_paused());
    r.frames(5);
    EXPECT_TRUE(r.rig->lg_pause) << "it stays paused until the player resumes";
    // The clock's scale is still zero here, so the resume button has to work without game time
    // passing.
    click("Button_back_pause");
    EXPECT_FALSE(r.rig->lg_pause);
}

}  // namespace
}  // namespace vid
