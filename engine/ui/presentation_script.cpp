// Headless script commands for what the player sees and hears:
//   click NAME               press and release the pointer at the centre of that widget
//   finger down ID NAME      put touch ID down at the centre of that widget and keep it there;
//   finger up ID             lift it: a pedal held while the other thumb steers
//   print text NAME          the text of that label (or of the label inside that widget)
//   print anim NAME PARAM    an animator's integer parameter
//   print state NAME         an animator's current state
//   print playing NAME       whether that audio source is sounding
// NAME is an object's unique name or path, a component type one object carries, or
// TYPE.field for an object a component's field refers to ("sc_script_utama.anim_cc_panel_hitam").
#include <algorithm>
#include <cctype>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/script/script_runner.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/script_pointer.h"
#include "engine/ui/text.h"

namespace vid {
namespace {

template <class T>
T* named_component(Engine& engine, const std::string& name, const char* what, std::string& error) {
    GameObject* o = script_named_object(engine, name, error);
    if (!o) return nullptr;
    T* c = o->get_component_in_children<T>();
    if (!c) error = "'" + o->path() + "' has no " + what;
    return c;
}

const bool presentation_script_registered = [] {
    register_script_command("finger", [](ScriptContext& ctx, std::string& error) {
        const auto& w = ctx.words;
        const bool down = w.size() == 4 && w[1] == "down", up = w.size() == 3 && w[1] == "up";
        const std::string id_word = w.size() >= 3 ? w[2] : "";
        if ((!down && !up) || id_word.empty() || id_word.size() > 3 ||
            !std::all_of(id_word.begin(), id_word.end(), [](unsigned char c) { return std::isdigit(c); })) {
            error = "usage: finger down ID NAME | finger up ID (ID a small number)";
            return false;
        }
        if (up) {
            ctx.engine.input().touch_up(std::stoi(id_word));
            return true;
        }
        GameObject* o = script_named_object(ctx.engine, ctx.words[3], error);
        vec2 at;
        if (!o || !script_screen_point(ctx.engine, *o, at, error)) return false;
        ctx.engine.input().touch_down(std::stoi(id_word), at);
        return true;
    });
    register_script_command("click", [](ScriptContext& ctx, std::string& error) {
        if (ctx.words.size() != 2) {
            error = "usage: click NAME";
            return false;
        }
        GameObject* o = script_named_object(ctx.engine, ctx.words[1], error);
        if (!o) return false;
        bool found = false;
        const ScreenRect rect = object_screen_rect(*o, found);
        if (!found) {
            error = "'" + o->path() + "' is not on a canvas";
            return false;
        }
        return script_press(ctx, rect.center(), 1, 1, "'" + o->path() + "'", error);
    });
    register_script_print("text", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                     std::string& error) {
        if (!script_args(args, 1, "print text NAME", error)) return false;
        Text* t = named_component<Text>(ctx.engine, args[0], "text", error);
        if (!t) return false;
        value = script_format(t->text);
        return true;
    });
    register_script_print("anim", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                     std::string& error) {
        if (!script_args(args, 2, "print anim NAME PARAMETER", error)) return false;
        Animator* a = named_component<Animator>(ctx.engine, args[0], "animator", error);
        if (!a) return false;
        if (!a->has_parameter(args[1])) {
            error = "the animator of '" + a->game_object().path() + "' has no parameter " + args[1];
            return false;
        }
        value = std::to_string(a->get_integer(args[1]));
        return true;
    });
    register_script_print("state", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                      std::string& error) {
        if (!script_args(args, 1, "print state NAME", error)) return false;
        Animator* a = named_component<Animator>(ctx.engine, args[0], "animator", error);
        if (!a) return false;
        value = a->current_state_name();
        return true;
    });
    register_script_print("playing", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                        std::string& error) {
        if (!script_args(args, 1, "print playing NAME", error)) return false;
        AudioSource* s = named_component<AudioSource>(ctx.engine, args[0], "audio source", error);
        if (!s) return false;
        value = s->is_playing() ? "true" : "false";
        return true;
    });
    return true;
}();

}  // namespace
}  // namespace vid
