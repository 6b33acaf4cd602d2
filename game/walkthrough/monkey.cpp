#include "game/walkthrough/monkey.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/script/script_runner.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/script_pointer.h"
#include "engine/ui/ui_events.h"
#include "game/flow/sc_script_utama.h"
#include "game/interaction/sc_raycast.h"

namespace vid {
namespace {

Monkey* current = nullptr;

const bool watching = [] {
    register_script_line_watch([](ScriptContext& ctx, int number) {
        if (current) current->before_line(ctx, number);
    });
    return true;
}();

// How often a line gets a burst, and how much one holds.
constexpr double burst_chance = 0.3;
constexpr int most_actions = 5;
// The monkey's own finger: far above the ids the walkthrough's fingers get.
constexpr int monkey_finger = 40;
constexpr int languages = 7;
// Back within this many metres of where it stood, at a marker it puts there for the walk.
constexpr float walked_back = 0.1f;
constexpr const char* home_marker = "monkey_tempat_berdiri";
constexpr const char* sight_marker = "monkey_arah_pandang";

GameObject* named(Engine& engine, const std::string& name) {
    std::string error;
    GameObject* o = script_named_object(engine, name, error);
    return is_active(o) ? o : nullptr;
}

// A field of the one component of a type in the scene, when there is exactly one.
bool read_field(Engine& engine, const char* type, const char* field, nlohmann::json& value) {
    std::string error;
    Component* c = script_component(engine, type, error);
    return c && get_field(*c, field, value, error);
}

sc_script_utama* director(Engine& engine) {
    std::string error;
    return static_cast<sc_script_utama*>(script_component(engine, "sc_script_utama", error));
}

bool conversation_open(Engine& engine) {
    const sc_script_utama* d = director(engine);
    return d && is_active(d->Panel_dialog);
}

// A line still being typed takes Space as the wish to read on, not as reading on.
bool line_typing(Engine& engine) {
    const sc_script_utama* d = director(engine);
    return d && is_active(d->Panel_dialog) && d->Text_next_dialog && d->Text_next_dialog->text.empty();
}

bool question_open(Engine& engine) {
    const sc_script_utama* d = director(engine);
    return d && is_active(d->Panel_pilihan_2);
}

// The execution panel takes H, L, M and X as the story's own moves (strike, laugh, skip).
bool execution_panel_up(Engine& engine) {
    nlohmann::json up;
    return read_field(engine, "sc_gerakan_the_davide_voda", "kemunculan_panel_eksekusi", up) && up.is_boolean() &&
           up.get<bool>();
}

// E with something in reach uses it: that is the walkthrough's business. The raycaster's own
// answer is a frame old; a thing a scenario has just handed back (shown and tagged in the frame
// before) is met by the ray already.
bool something_in_reach(Engine& engine) {
    nlohmann::json target;
    if (read_field(engine, "sc_raycast", "nama_interact", target) && target.is_string() &&
        !target.get<std::string>().empty())
        return true;
    std::string error;
    const auto* ray = static_cast<const sc_raycast*>(script_component(engine, "sc_raycast", error));
    Scene* scene = engine.scenes().active();
    PhysicsWorld* world = scene ? scene->find_service<PhysicsWorld>() : nullptr;
    if (!ray || !world || !ray->game_object().active_in_hierarchy() || ray->maxDistance <= 0) return false;
    const Transform& eye = ray->game_object().transform;
    RaycastHit hit;
    if (!world->raycast(eye.position(), glm::normalize(eye.forward()), hit, ray->maxDistance)) return false;
    return hit.game_object->tag != "Untagged" && hit.game_object->tag != "rumah";
}

// Widgets a random press may land on. The rest leave, skip, start or answer something.
bool harmless_widget(const std::string& name) {
    static const char* names[] = {"TouchScreen", "analog", "analog_pegangan", "Button_run"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// What a press at `p` reaches: the press handler there, else the drag handler, as the UI finds them.
const Component* reached_at(Engine& engine, vec2 p) {
    const Scene* scene = engine.scenes().active();
    const UiEvents* events = scene ? scene->find_service<UiEvents>() : nullptr;
    GameObject* hit = events ? events->hit_test(p) : nullptr;
    if (!hit) return nullptr;
    if (const Component* c = find_press_handler(hit)) return c;
    return find_drag_handler(hit);
}

// True when a press at `p` would reach a widget the monkey keeps away from.
bool lands_on_something(Engine& engine, vec2 p) {
    const Component* c = reached_at(engine, p);
    return c && !harmless_widget(c->game_object().name);
}

std::string trimmed_command(std::string line) {
    const auto hash = line.find('#');
    if (hash != std::string::npos && (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1]))))
        line.resize(hash);
    const auto a = line.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return line.substr(a, line.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

// Where the player stands and looks, when the scene has a rig to walk with.
std::optional<Monkey::Stance> Monkey::stance(Engine& engine) {
    const GameObject* rig = named(engine, on_desktop() ? "PlayerGame_PC" : "PlayerGame_HP");
    const GameObject* eyes = named(engine, "raycastnya");
    if (!rig || !eyes) return std::nullopt;
    return Stance{rig->transform.position(), eyes->transform.position(), eyes->transform.forward()};
}

namespace {

std::string first_word(const std::string& line) { return line.substr(0, line.find_first_of(" \t")); }

}  // namespace

Monkey::Monkey(std::uint32_t seed) : rng_(seed) { current = this; }

Monkey::~Monkey() {
    if (current == this) current = nullptr;
}

void Monkey::set_walkthrough(const std::string& text) {
    lines_.clear();
    refusals_ = Engine::exists() ? Engine::get().scenes().refusals().size() : 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines_.push_back(trimmed_command(line));
}

bool Monkey::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
int Monkey::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
double Monkey::between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

// Reads on from the line about to run to the first one that settles what may change now.
Monkey::Ahead Monkey::look_ahead(int line_number) const {
    Ahead ahead;
    for (std::size_t i = std::size_t(std::max(line_number - 1, 0)); i < lines_.size(); ++i) {
        const std::string word = first_word(lines_[i]);
        if (word.empty() || word == "until" || word == "wait" || word == "frames" || word == "expect" ||
            word == "print" || word == "dialog" || word == "choose")
            continue;
        if (word == "walk" || word == "drive") return ahead;
        // look at, interact, tap, hold, drag, click and the raw input and game commands: as it
        // stands. A look at turns from the aim it is given and can lose a target half hidden
        // behind a chair when it comes from elsewhere, where a player would lean: it gets the aim
        // the walkthrough left.
        return Ahead{false, false};
    }
    return ahead;
}

void Monkey::before_line(ScriptContext& ctx, int line_number) {
    if (walking_back_ || lines_.empty() || ctx.engine.quit_requested() || !ctx.engine.scenes().active()) return;
    if (!chance(burst_chance)) return;
    ++bursts_;
    line_ = line_number;
    const Ahead ahead = look_ahead(line_number);
    const Scene* scene = ctx.engine.scenes().active();
    const int language = ctx.engine.store().get_int("id_bahasa");
    moved_ = false;
    const std::optional<Stance> was = stance(ctx.engine);
    const int actions = 1 + pick(most_actions);
    for (int i = 0; i < actions && ctx.engine.scenes().active() == scene && !ctx.engine.quit_requested(); ++i)
        act(ctx, ahead);
    if (ctx.engine.scenes().active() == scene) tidy_up(ctx, language);
    if (moved_ && was && ctx.engine.scenes().active() == scene) come_back(ctx, *was);
}

// A restless player wanders off and comes back to where they stood and looks where they looked:
// the walkthrough's next walk then starts as it would have, and a walk that ends "near enough"
// ends on the same side of a wall and of a chair as without the monkey.
void Monkey::come_back(ScriptContext& ctx, const Stance& was) {
    const std::optional<Stance> now = stance(ctx.engine);
    Scene* scene = ctx.engine.scenes().active();
    if (!now || !scene) return;
    // A scene that could not load is the walkthrough's to check; a script of the monkey's own
    // would count it as seen.
    if (ctx.engine.scenes().refusals().size() != refusals_) return;
    std::string script;
    GameObject& spot = scene->create_object(home_marker);
    spot.transform.set_position(was.body);
    if (glm::length(vec2(now->body.x - was.body.x, now->body.z - was.body.z)) >= walked_back)
        script += "walk to " + std::string(home_marker) + " within " + std::to_string(walked_back) + "\n";
    GameObject& sight = scene->create_object(sight_marker);
    // Far off, so that where it stands again, a step from where it stood, hardly changes the aim.
    sight.transform.set_position(was.eye + was.looking * 50.0f);
    if (glm::dot(now->looking, was.looking) < 0.9995f || !script.empty())
        script += "look at " + std::string(sight_marker) + "\n";
    if (!script.empty()) {
        log("monkey in ", scene->name(), " before line ", line_, ": comes back to where it stood and looked");
        std::istringstream lines(script);
        std::ostringstream quiet, complaints;
        std::streambuf* cerr_was = std::cerr.rdbuf(complaints.rdbuf());
        walking_back_ = true;
        run_script(ctx.engine, lines, "monkey (coming back)", quiet, ctx.frame_dt);
        walking_back_ = false;
        std::cerr.rdbuf(cerr_was);
    }
    if (ctx.engine.scenes().active() != scene) return;
    scene->destroy(spot);
    scene->destroy(sight);
}

void Monkey::act(ScriptContext& ctx, const Ahead& ahead) {
    Engine& engine = ctx.engine;
    const std::string scene = engine.scenes().active_name();
    std::vector<std::function<void()>> moves;
    auto add = [&](int weight, const std::function<void()>& move) {
        for (int i = 0; i < weight; ++i) moves.push_back(move);
    };
    // Keys that change nothing the walkthrough is about to need.
    std::vector<Key> keys = {Key::F11, Key::F12, Key::F1, Key::LeftShift};
    if (scene != "scene_menu_utama") {
        if (!conversation_open(engine) || line_typing(engine)) keys.push_back(Key::Space);
        if (!question_open(engine)) {
            keys.push_back(Key::G);
            keys.push_back(Key::J);
        }
        if (!execution_panel_up(engine))
            for (Key k : {Key::H, Key::L, Key::M, Key::X}) keys.push_back(k);
        if (!something_in_reach(engine)) keys.push_back(Key::E);
    }
    add(2, [&] { idle(ctx, between(0.1, 1.5)); });
    add(3, [&] {
        const Key k = keys[std::size_t(pick(int(keys.size())))];
        const long frames = 1 + pick(8);
        // E is read while held: held on, it would use what a scenario hands back meanwhile.
        tap_key(ctx, k, k == Key::E ? 1 : frames);
    });
    if (scene == "scene_menu_utama") {
        add(2, [&] { menu_language(ctx); });
    } else if (scene == "splash_screen") {
        add(2, [&] { random_point(ctx, ahead); });
    } else {
        if (ahead.may_move) add(2, [&] { hold_movement(ctx); });
        if (ahead.may_look) add(2, [&] { turn_view(ctx); });
        add(2, [&] { random_point(ctx, ahead); });
        add(1, [&] { pause_and_resume(ctx); });
        add(1, [&] { other_language(ctx); });
    }
    moves[std::size_t(pick(int(moves.size())))]();
}

void Monkey::note(const std::string& what) {
    ++inputs_;
    log("monkey in ", Engine::get().scenes().active_name(), " before line ", line_, ": ", what);
}

void Monkey::tap_key(ScriptContext& ctx, Key k, long frames) {
    note("key " + std::string(key_name(k)));
    ctx.engine.input().press_key(k);
    ctx.run_frames(frames);
    ctx.engine.input().release_key(k);
    ctx.run_frames(1);
}

void Monkey::hold_movement(ScriptContext& ctx) {
    const long frames = 6 + pick(30);
    moved_ = true;
    note("moves for " + std::to_string(frames) + " frames");
    if (on_desktop()) {
        static const Key keys[] = {Key::W, Key::A, Key::S, Key::D};
        const Key k = keys[pick(4)];
        const bool run = chance(0.3);
        Input& in = ctx.engine.input();
        if (run) in.press_key(Key::LeftShift);
        in.press_key(k);
        ctx.run_frames(frames);
        in.release_key(k);
        if (run) in.release_key(Key::LeftShift);
        ctx.run_frames(1);
        return;
    }
    // A thumb on the joystick, pushed one way.
    GameObject* stick = named(ctx.engine, "analog");
    vec2 at;
    std::string error;
    if (!stick || !script_screen_point(ctx.engine, *stick, at, error)) return;
    const float angle = float(between(0, 6.2832));
    Input& in = ctx.engine.input();
    in.touch_down(monkey_finger, at);
    ctx.run_frames(1);
    in.touch_move(monkey_finger, at + vec2(std::cos(angle), std::sin(angle)) * 60.0f);
    ctx.run_frames(frames);
    in.touch_up(monkey_finger);
    ctx.run_frames(1);
}

void Monkey::turn_view(ScriptContext& ctx) {
    const long frames = 3 + pick(20);
    const vec2 step(float(between(-25, 25)), float(between(-8, 8)));
    moved_ = true;
    note("turns the view for " + std::to_string(frames) + " frames");
    Input& in = ctx.engine.input();
    if (on_desktop()) {
        for (long i = 0; i < frames; ++i) {
            in.add_mouse_delta(step);
            ctx.run_frames(1);
        }
        return;
    }
    // A swipe on the look field.
    GameObject* field = named(ctx.engine, "TouchScreen");
    bool found = false;
    if (!field) return;
    const ScreenRect rect = object_screen_rect(*field, found);
    if (!found) return;
    vec2 at(float(between(rect.min.x, rect.max.x)), float(between(rect.min.y, rect.max.y)));
    // Where the joystick or a button lies over the field, the swipe would be something else.
    const Component* reached = reached_at(ctx.engine, at);
    if (!reached || &reached->game_object() != field) return;
    in.touch_down(monkey_finger, at);
    ctx.run_frames(1);
    for (long i = 0; i < frames; ++i) {
        at = glm::clamp(at + step, rect.min, rect.max);
        in.touch_move(monkey_finger, at);
        ctx.run_frames(1);
    }
    in.touch_up(monkey_finger);
    ctx.run_frames(1);
}

void Monkey::press_at(ScriptContext& ctx, vec2 at, long frames) {
    note("presses at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    Input& in = ctx.engine.input();
    if (on_desktop()) {
        // The pointer is put there, not swept there: sweeping a locked pointer would turn the view.
        in.set_mouse_position(at);
        in.press_mouse(0);
        ctx.run_frames(frames);
        in.release_mouse(0);
    } else {
        in.touch_down(monkey_finger, at);
        ctx.run_frames(frames);
        in.touch_up(monkey_finger);
    }
    ctx.run_frames(1);
}

// A press somewhere on the screen that meets no widget it should leave alone. On a handheld the
// look field and the joystick are most of the screen, so it waits until it may move and look.
void Monkey::random_point(ScriptContext& ctx, const Ahead& ahead) {
    if (!on_desktop() && !(ahead.may_move && ahead.may_look)) return;
    const vec2 size = ui_screen_size();
    const vec2 at(float(between(0, size.x - 1)), float(between(0, size.y - 1)));
    if (lands_on_something(ctx.engine, at)) return;
    press_at(ctx, at, 1 + pick(12));
}

// A widget pressed where it shows, when it is what a press there reaches (not under a panel).
bool Monkey::press_widget(ScriptContext& ctx, const std::string& name) {
    GameObject* o = named(ctx.engine, name);
    vec2 at;
    std::string error;
    if (!o || !script_screen_point(ctx.engine, *o, at, error)) return false;
    const Component* reached = reached_at(ctx.engine, at);
    if (!reached || &reached->game_object() != o) return false;
    note("presses " + name);
    return script_press(ctx, at, 6, 1, "'" + name + "'", error);
}

void Monkey::pause_and_resume(ScriptContext& ctx) {
    if (on_desktop())
        tap_key(ctx, chance(0.8) ? Key::Escape : Key::O, 1);
    else if (!press_widget(ctx, "Button_pause"))
        return;
    const int while_paused = pick(4);
    for (int i = 0; i < while_paused && named(ctx.engine, "setting_player.panel_pause"); ++i) {
        switch (pick(4)) {
        case 0: idle(ctx, between(0.1, 1.0)); break;
        case 1: settings_round(ctx); break;
        case 2: press_widget(ctx, "Button_reset_sensitivity"); break;
        default: tap_key(ctx, chance(0.5) ? Key::Space : Key::Escape, 1); break;
        }
    }
    press_widget(ctx, "Button_back_pause");
}

void Monkey::settings_round(ScriptContext& ctx) {
    if (!press_widget(ctx, "Button_settings_pause")) return;
    switch (pick(3)) {
    case 0:  // inverted and straight again
        press_widget(ctx, "Button_invert_look");
        press_widget(ctx, "Button_invert_look");
        break;
    case 1: press_widget(ctx, "Button_window_mode"); break;
    default: idle(ctx, between(0.1, 0.8)); break;
    }
    if (on_desktop() && chance(0.5))
        tap_key(ctx, Key::Escape, 1);
    else
        press_widget(ctx, "Button_back_settings");
}

// Another language for a moment, then the one played: the texts the walkthrough waits for are
// in that one.
void Monkey::other_language(ScriptContext& ctx) {
    Store& store = ctx.engine.store();
    const int was = store.get_int("id_bahasa");
    const int other = (was + 1 + pick(languages - 1)) % languages;
    note("plays in language " + std::to_string(other) + " for a moment");
    store.set_int("id_bahasa", other);
    idle(ctx, between(0.1, 1.5));
    store.set_int("id_bahasa", was);
}

// The main menu's language panel: another language, a look at the menu in it, and back.
void Monkey::menu_language(ScriptContext& ctx) {
    const int was = ctx.engine.store().get_int("id_bahasa");
    const int other = (was + 1 + pick(languages - 1)) % languages;
    if (!press_widget(ctx, "Button_pilih_bahasa")) return;
    if (!press_widget(ctx, "Button_bahasa_" + std::to_string(other))) {
        press_widget(ctx, "Button_bahasa_back");
        return;
    }
    idle(ctx, between(0.1, 1.0));
    if (press_widget(ctx, "Button_pilih_bahasa")) press_widget(ctx, "Button_bahasa_" + std::to_string(was));
}

void Monkey::idle(ScriptContext& ctx, double seconds) {
    log("monkey in ", ctx.engine.scenes().active_name(), " before line ", line_, ": stands still ", seconds, " s");
    ctx.run_frames(std::max(1L, long(seconds / ctx.frame_dt)));
}

// Whatever the burst left open is closed the way a player closes it, before the walkthrough's
// next line; a pause menu that will not close is left for that line to meet.
void Monkey::tidy_up(ScriptContext& ctx, int language) {
    Engine& engine = ctx.engine;
    if (named(engine, "Button_back_settings")) press_widget(ctx, "Button_back_settings");
    if (named(engine, "setting_player.panel_pause")) press_widget(ctx, "Button_back_pause");
    if (engine.scenes().active_name() != "scene_menu_utama") return;
    if (named(engine, "Button_bahasa_back")) press_widget(ctx, "Button_bahasa_back");
    if (engine.store().get_int("id_bahasa") != language && press_widget(ctx, "Button_pilih_bahasa"))
        press_widget(ctx, "Button_bahasa_" + std::to_string(language));
}

}  // namespace vid
