// Play-script commands that act like a player in a story scene, each through the input a player
// gives on the device class being played:
//   interact          E on a desktop; the on-screen interact button on a handheld
//   dialog through    every line of the open conversation, as soon as it offers its next control:
//                     Space on a desktop ("Space >>"), the next button on a handheld
//   choose N          the answer N (1 or 2) of the two-choice panel: G or J, or its button
// They read what is on screen to know when a player would act, and never call the game.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/script/script_runner.h"
#include "engine/ui/script_pointer.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"

namespace vid {
namespace {

// A press as a player makes it: down a tenth of a second.
constexpr long press_frames = 6;
// How long a line may keep its next control hidden before the run gives up on it.
constexpr double line_budget = 60;
constexpr double prompt_wait = 0.5;  // seconds a hand waits for the interact prompt to show

// The scene's one director. A conversation looks it up every frame: the scene's own list of
// directors answers that, and only a scene with none or several goes the long way for its error.
sc_script_utama* director(ScriptContext& ctx, std::string& error) {
    if (const Scene* s = ctx.engine.scenes().active()) {
        const std::vector<sc_script_utama*>& all = s->components_of<sc_script_utama>();
        if (all.size() == 1) return all.front();
    }
    Component* c = script_component(ctx.engine, "sc_script_utama", error);
    return static_cast<sc_script_utama*>(c);
}

void press_key(ScriptContext& ctx, Key k, long frames) {
    ctx.engine.input().press_key(k);
    ctx.run_frames(frames);
    ctx.engine.input().release_key(k);
    ctx.run_frames(1);
}

bool press_widget(ScriptContext& ctx, const GameObject& button, std::string& error) {
    vec2 at;
    if (!script_screen_point(ctx.engine, button, at, error)) return false;
    return script_press(ctx, at, 1, 1, "'" + button.path() + "'", error);
}

std::string on_screen_line(const sc_script_utama& d) {
    std::string line;
    if (d.Text_nama_orang) line = d.Text_nama_orang->text + " ";
    if (d.Text_dialognya) line += d.Text_dialognya->text;
    return script_format(line);
}

bool interact(ScriptContext& ctx, std::string& error) {
    if (ctx.words.size() != 1) {
        error = "usage: interact";
        return false;
    }
    // A player presses once the prompt shows. Someone passing through the view for a moment (Mom
    // walking out past the player's face) hides it, and the hand waits for it to come back.
    const long wait_frames = std::lround(prompt_wait / ctx.frame_dt);
    std::string why;
    for (long n = 0;; ++n) {
        Component* ray = script_component(ctx.engine, "sc_raycast", error);
        if (!ray) return false;
        nlohmann::json target;
        if (!get_field(*ray, "nama_interact", target, why) || !target.is_string() || !target.get<std::string>().empty())
            break;
        if (n >= wait_frames) {
            error = "the interaction ray meets nothing a player could use";
            return false;
        }
        ctx.run_frames(1);
    }
    if (on_desktop()) {
        press_key(ctx, Key::E, press_frames);
        return true;
    }
    GameObject* button = script_named_object(ctx.engine, "sc_raycast.Button_interact", why);
    if (!button) button = script_named_object(ctx.engine, "Button_interact", error);
    if (!button) return false;
    if (!is_active(button)) {
        error = "'" + button->path() + "' is not shown: there is nothing to interact with";
        return false;
    }
    vec2 at;
    if (!script_screen_point(ctx.engine, *button, at, error)) return false;
    return script_press(ctx, at, press_frames, 1, "'" + button->path() + "'", error);
}

bool dialog_through(ScriptContext& ctx, std::string& error) {
    if (ctx.words.size() != 2 || ctx.words[1] != "through") {
        error = "usage: dialog through";
        return false;
    }
    sc_script_utama* d = director(ctx, error);
    if (!d) return false;
    if (!is_active(d->Panel_dialog)) {
        error = "no conversation is open";
        return false;
    }
    const long budget = std::lround(line_budget / ctx.frame_dt);
    const Scene* scene = ctx.engine.scenes().active();
    std::string line;
    long waited = 0;  // frames the current line has been on screen
    bool offered = false;
    std::string now;  // the line on screen: conversation, line and text (one buffer for the whole run)
    for (;;) {
        // Frames may load the next scene: look the director up again each time.
        if (ctx.engine.scenes().active() != scene) return true;
        d = director(ctx, error);
        if (!d) return false;
        if (!is_active(d->Panel_dialog)) return true;
        if (ctx.engine.quit_requested()) {
            error = "the game quit during the conversation";
            return false;
        }
        now.clear();
        if (d->sc_Isi_Dialog) {
            now += std::to_string(d->sc_Isi_Dialog->id_dialog);
            now += '/';
            now += std::to_string(d->sc_Isi_Dialog->dialog_ke);
            now += '/';
        }
        now += d->textToWrite;
        if (now != line) {
            line = now;
            waited = 0;
            offered = false;
        }
        if (waited > budget) {
            const std::string control = on_desktop() ? "\"Space >>\"" : "the next button";
            error = "the line \"" + on_screen_line(*d) + "\" " +
                    (offered ? "offered " + control + " but did not move on" : "showed no " + control) + " in " +
                    std::to_string(long(line_budget)) + " s";
            return false;
        }
        const bool ready =
            on_desktop() ? d->Text_next_dialog && !d->Text_next_dialog->text.empty() : is_active(d->Button_next_dialog);
        if (ready) {
            offered = true;
            if (on_desktop()) {
                press_key(ctx, Key::Space, 1);
            } else if (!press_widget(ctx, *d->Button_next_dialog, error)) {
                return false;
            }
            waited += 2;
            continue;
        }
        ctx.run_frames(1);
        ++waited;
    }
}

bool choose(ScriptContext& ctx, std::string& error) {
    if (ctx.words.size() != 2 || (ctx.words[1] != "1" && ctx.words[1] != "2")) {
        error = "usage: choose 1|2";
        return false;
    }
    const int answer = ctx.words[1] == "1" ? 1 : 2;
    sc_script_utama* d = director(ctx, error);
    if (!d) return false;
    if (!is_active(d->Panel_pilihan_2)) {
        error = "the two-choice panel is not shown";
        return false;
    }
    if (on_desktop()) {
        press_key(ctx, answer == 1 ? Key::G : Key::J, press_frames);
    } else {
        GameObject* button = answer == 1 ? d->Button_pilihan_1 : d->Button_pilihan_2;
        if (!is_active(button)) {
            error = "the choice button " + std::to_string(answer) + " is not shown";
            return false;
        }
        if (!press_widget(ctx, *button, error)) return false;
    }
    d = director(ctx, error);
    if (d && is_active(d->Panel_pilihan_2)) {
        error = std::string("the two-choice panel did not take the answer (") +
                (on_desktop() ? (answer == 1 ? "G" : "J") : "its button") + ")";
        return false;
    }
    return true;
}

const bool player_commands_registered = [] {
    register_script_command("interact", interact);
    register_script_command("dialog", dialog_through);
    register_script_command("choose", choose);
    return true;
}();

}  // namespace
}  // namespace vid
