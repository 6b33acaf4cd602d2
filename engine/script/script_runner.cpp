/*
 * Plays a text script against the engine, one command a line, and stops at the first line that
 * fails. Commands, print kinds and watches live in tables, filled by builtin_commands_registered
 * before main and by the register functions. ScriptReader turns the stream into numbered lines;
 * run_script looks up each line's first word and hands the command a ScriptContext. Commands that
 * take game time go through run_frames, which calls the frame watches around each frame. print and
 * expect share print_value, so both see the same text. refusals_checked links the print kinds that
 * look at scene refusals with run_script, which fails on one left unchecked.
 */
#include "engine/script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace vid {

using Json = nlohmann::json;

namespace {

// The table is a static inside a function so that it is built on first use. Static initialisers
// such as builtin_commands_registered can then register into it whatever order they run in; the
// lists below do the same.
std::map<std::string, ScriptCommand>& commands() {
    static std::map<std::string, ScriptCommand> table;
    return table;
}
std::map<std::string, ScriptPrinter>& printers() {
    static std::map<std::string, ScriptPrinter> table;
    return table;
}
std::vector<ScriptFrameWatch>& frame_watches() {
    static std::vector<ScriptFrameWatch> list;
    return list;
}
std::vector<ScriptFrameWatch>& frame_start_watches() {
    static std::vector<ScriptFrameWatch> list;
    return list;
}
std::vector<ScriptLineWatch>& line_watches() {
    static std::vector<ScriptLineWatch> list;
    return list;
}

// A word that opens with a quote runs to the next quote and loses both, so print active "Big Door"
// gives three words, and "" gives an empty one. There is no escape, and a quote left open takes
// the rest of the line. ScriptContext::rest_after repeats these steps to count words, so a change
// here has to be made there too.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') w += line[i++];
            ++i;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
        }
        words.push_back(w);
    }
    return words;
}

// The "\r" is in the set for scripts with Windows line endings, since read_line cuts only at "\n".
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole word has to be the number: "3x" and an empty word fail, and so does a leading plus.
// from_chars ignores the locale, so the decimal sign is a point everywhere. After a false return
// `out` is not to be used, as "3x" has already written 3 to it.
bool parse_double(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// Stricter than parse_double: "5.0" and a number too large for a long both fail here.
bool parse_long(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// Arguments nest no deeper than content files may: deeper ones would be copied recursively.
constexpr int max_argument_depth = 256;

// Counts brackets in a plain loop, so that the depth is known before anything recursive touches
// the text. Brackets inside strings don't count: [[1], {"a": "[["}] is 2 deep.
int nesting_depth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// A script word as the JSON value a parameter of `type` takes.
bool word_value_of(const std::string& word, const std::string& type, Json& out, std::string& error) {
    // These types take the word as it is: "12" or "true" given to a string parameter stays text.
    if (type == "string" || type == "object" || type == "component") {
        out = word;
        return true;
    }
    long l;
    double d;
    if (word == "true" || word == "false") {
        out = word == "true";
    } else if (parse_long(word, l)) {
        out = l;
    } else if (parse_double(word, d)) {
        out = d;
    } else if (nesting_depth(word) > max_argument_depth) {
        error = "the value nests more than " + std::to_string(max_argument_depth) + " deep";
        return false;
    } else {
        // The last argument turns exceptions off: text that is not JSON comes back as discarded,
        // and the word itself is then the value. So [1,2] gives an array and a bare red gives the
        // string "red".
        Json parsed = Json::parse(word, nullptr, false);
        out = parsed.is_discarded() ? Json(word) : std::move(parsed);
    }
    return true;
}

// The first word picks the printer and the others are its arguments. False means that no value
// could be had, with the reason in `error`; it says nothing about what the value is.
bool print_value(ScriptContext& ctx, const std::vector<std::string>& words, std::string& value, std::string& error) {
    if (words.empty()) {
        error = "print what?";
        return false;
    }
    auto it = printers().find(words[0]);
    if (it == printers().end()) {
        error = "unknown print kind \"" + words[0] + "\"";
        return false;
    }
    // The words after the kind, in a list kept from the last print (an `until` prints every frame);
    // a print inside a print gets a list of its own.
    thread_local std::vector<std::string> spare;
    std::vector<std::string> args = std::move(spare);
    // assign writes over the strings already in the list and so can reuse their memory, which is
    // the point of keeping it between prints.
    args.assign(words.begin() + 1, words.end());
    const bool ok = it->second(ctx, args, value, error);
    // A print inside this one has left its own list in `spare`; that one is dropped for the outer
    // list.
    spare = std::move(args);
    return ok;
}

// How many of the run's scene refusals a script line has looked at ("print refused").
std::size_t refusals_checked = 0;

// One command advances the game by an hour at most: a longer count is a typo, not a test.
constexpr double max_script_seconds = 3600;

// `n` counts the command word too: "call TYPE.operation" needs 2.
bool need(const ScriptContext& ctx, std::size_t n, const char* usage, std::string& error) {
    if (ctx.words.size() >= n) return true;
    error = std::string("usage: ") + usage;
    return false;
}

// -1 stands for an unknown name, which the mouse command tests for before it passes a button on.
int mouse_button(const std::string& name) {
    if (name == "left" || name == "0") return 0;
    if (name == "right" || name == "1") return 1;
    if (name == "middle" || name == "2") return 2;
    return -1;
}

// The bool is there only so that its initialiser runs the lambda, which registers the built-in
// commands and print kinds before main.
bool builtin_commands_registered = [] {
    register_script_command("wait", [](ScriptContext& ctx, std::string& error) {
        double seconds;
        // "nan" and "inf" would round to nothing and pass unnoticed; past an hour a run is stuck.
        if (ctx.words.size() != 2 || !parse_double(ctx.words[1], seconds) || !(seconds >= 0) ||
            !(seconds <= max_script_seconds)) {
            error = "usage: wait SECONDS (0 to " + std::to_string(int(max_script_seconds)) + ")";
            return false;
        }
        // Time passes in whole frames, rounded to the nearest count. With a frame_dt of 0.02,
        // "wait 0.5" runs 25 frames, while "wait 0.005" comes to 0.25 and runs none.
        ctx.run_frames(std::lround(seconds / ctx.frame_dt));
        return true;
    });
    register_script_command("frames", [](ScriptContext& ctx, std::string& error) {
        long n;
        // The same hour as for wait, counted in frames: 180000 at a frame_dt of 0.02. The usage
        // text gives this figure, so it changes with the frame length.
        const long most = std::lround(max_script_seconds / ctx.frame_dt);
        if (ctx.words.size() != 2 || !parse_long(ctx.words[1], n) || n < 0 || n > most) {
            error = "usage: frames N (0 to " + std::to_string(most) + ")";
            return false;
        }
        ctx.run_frames(n);
        return true;
    });
    register_script_command("key", [](ScriptContext& ctx, std::string& error) {
        if (ctx.words.size() != 3 || (ctx.words[1] != "down" && ctx.words[1] != "up")) {
            error = "usage: key down|up KEY";
            return false;
        }
        auto k = key_from_name(ctx.words[2]);
        if (!k) {
            error = "unknown key \"" + ctx.words[2] + "\"";
            return false;
        }
        // No frame runs here: the key stays down over the following lines until a "key up" or a
        // "press" of the same key releases it.
        if (ctx.words[1] == "down")
            ctx.engine.input().press_key(*k);
        else
            ctx.engine.input().release_key(*k);
        return true;
    });
    register_script_command("press", [](ScriptContext& ctx, std::string& error) {
        if (ctx.words.size() != 2) {
            error = "usage: press KEY";
            return false;
        }
        auto k = key_from_name(ctx.words[1]);
        if (!k) {
            error = "unknown key \"" + ctx.words[1] + "\"";
            return false;
        }
        // Down for one frame, released before the next.
        ctx.engine.input().press_key(*k);
        // The frame has to run between the press and the release, or the game would get no frame
        // with the key down. So press also moves the game on by a frame, which "key" does not.
        ctx.run_frames(1);
        ctx.engine.input().release_key(*k);
        return true;
    });
    register_script_command("mouse", [](ScriptContext& ctx, std::string& error) {
        Input& in = ctx.engine.input();
        const auto& w = ctx.words;
        double x, y;
        if (w.size() == 4 && (w[1] == "move" || w[1] == "delta") && parse_double(w[2], x) && parse_double(w[3], y)) {
            if (w[1] == "move") {
                // The delta is taken from the old position, so it must come before the position is
                // set. With the pointer at 100 50, "mouse move 130 40" adds a delta of 30 -10; the
                // other way round it would be zero.
                in.add_mouse_delta(vec2(x, y) - in.mouse_position());
                in.set_mouse_position(vec2(x, y));
            } else {
                // Adds movement without setting a position, as a locked pointer would give it.
                in.add_mouse_delta(vec2(x, y));
            }
            return true;
        }
        // The button name is tested as part of the form, so an unknown one ends in the usage text
        // below.
        if (w.size() == 3 && (w[1] == "down" || w[1] == "up") && mouse_button(w[2]) >= 0) {
            if (w[1] == "down")
                in.press_mouse(mouse_button(w[2]));
            else
                in.release_mouse(mouse_button(w[2]));
            return true;
        }
        error = "usage: mouse move X Y | mouse delta DX DY | mouse down|up left|right|middle";
        return false;
    });
    // The ID ties the down, the moves and the up of one finger together, so a script can hold
    // several touches at once.
    register_script_command("touch", [](ScriptContext& ctx, std::string& error) {
        Input& in = ctx.engine.input();
        const auto& w = ctx.words;
        long id;
        double x, y;
        if (w.size() == 5 && (w[1] == "down" || w[1] == "move") && parse_long(w[2], id) && parse_double(w[3], x) &&
            parse_double(w[4], y)) {
            if (w[1] == "down")
                in.touch_down(int(id), vec2(x, y));
            else
                in.touch_move(int(id), vec2(x, y));
            return true;
        }
        if (w.size() == 3 && w[1] == "up" && parse_long(w[2], id)) {
            in.touch_up(int(id));
            return true;
        }
        error = "usage: touch down|move ID X Y | touch up ID";
        return false;
    });
    // Switches an object on or off as a scene's own code would (a panel a rig would show).
    for (const char* verb : {"show", "hide"}) {
        // The lambda keeps the pointer `verb`, not the text. That works because it points to a
        // string literal, which lasts as long as the program.
        register_script_command(verb, [verb](ScriptContext& ctx, std::string& error) {
            if (ctx.words.size() != 2) {
                error = std::string("usage: ") + verb + " NAME";
                return false;
            }
            GameObject* o = script_object(ctx.engine, ctx.words[1], error);
            if (!o) return false;
            o->set_active(std::string(verb) == "show");
            return true;
        });
    }
    register_script_command("call", [](ScriptContext& ctx, std::string& error) {
        if (!need(ctx, 2, "call TYPE.operation [ARGS...]", error)) return false;
        const std::string& member_path = ctx.words[1];
        // Split at the last dot, so the part before it may itself be OBJECT.TYPE: "Gate.Door.open"
        // looks up the component "Gate.Door" and its operation "open".
        const auto dot = member_path.rfind('.');
        if (dot == std::string::npos) {
            error = "usage: call TYPE.operation [ARGS...]";
            return false;
        }
        Component* c = script_component(ctx.engine, member_path.substr(0, dot), error);
        if (!c) return false;
        const std::string op_name = member_path.substr(dot + 1);
        const OpInfo* op = c->type().find_op(op_name);
        if (!op) {
            error = c->type().name + " has no operation " + op_name;
            return false;
        }
        // Word i is argument i - 2, read as the type the operation declares for that place. Words
        // past the last parameter get an empty type name, are read as plain literals and still go
        // to op->call.
        std::vector<Json> args(ctx.words.size() - 2);
        for (std::size_t i = 2; i < ctx.words.size(); ++i)
            if (!word_value_of(ctx.words[i], i - 2 < op->params.size() ? op->params[i - 2] : "", args[i - 2], error))
                return false;
        return op->call(*c, args, SceneResolver(c->scene()), error);
    });
    register_script_command("set", [](ScriptContext& ctx, std::string& error) {
        if (!need(ctx, 3, "set TYPE.field VALUE", error)) return false;
        const std::string& member_path = ctx.words[1];
        const auto dot = member_path.rfind('.');
        if (dot == std::string::npos) {
            error = "usage: set TYPE.field VALUE";
            return false;
        }
        Component* c = script_component(ctx.engine, member_path.substr(0, dot), error);
        if (!c) return false;
        const FieldInfo* f = c->type().find_field(member_path.substr(dot + 1));
        if (!f) {
            error = c->type().name + " has no field " + member_path.substr(dot + 1);
            return false;
        }
        // The value is the whole rest of the line, not one word. So "set Sign.text Keep out" needs
        // no quotes, and an array may have spaces after its commas.
        Json value;
        if (f->type_name == "string")
            value = ctx.rest_after(2);
        else if (!word_value_of(ctx.rest_after(2), f->type_name, value, error))
            return false;
        return f->set(*c, value, SceneResolver(c->scene()), error);
    });
    register_script_command("store", [](ScriptContext& ctx, std::string& error) {
        Store& s = ctx.engine.store();
        const auto& w = ctx.words;
        long v;
        // The range is tested before the cast, as a long may be wider than an int: "store set
        // coins int 3000000000" gets the usage text instead of a wrapped number.
        if (w.size() == 5 && w[1] == "set" && w[3] == "int" && parse_long(w[4], v) && v >= INT_MIN && v <= INT_MAX) {
            s.set_int(w[2], int(v));
            return true;
        }
        // Four words are enough: with nothing after "string" the key is set to an empty text.
        if (w.size() >= 4 && w[1] == "set" && w[3] == "string") {
            s.set_string(w[2], ctx.rest_after(4));
            return true;
        }
        if (w.size() == 3 && w[1] == "delete") {
            s.delete_key(w[2]);
            return true;
        }
        if (w.size() == 2 && w[1] == "clear") {
            s.delete_all();
            return true;
        }
        error = "usage: store set KEY int N | store set KEY string TEXT | store delete KEY | store clear";
        return false;
    });
    register_script_command("load", [](ScriptContext& ctx, std::string& error) {
        if (ctx.words.size() != 2) {
            error = "usage: load SCENE";
            return false;
        }
        std::string why;
        // Loads at once, not at the end of a frame, and goes round SceneManager::refuse. A failure
        // is therefore this line's own error and adds nothing to the refusals that run_script
        // keeps count of.
        if (!ctx.engine.scenes().load_now(ctx.words[1], &why)) {
            error = "scene \"" + ctx.words[1] + "\" could not be loaded: " + why;
            return false;
        }
        return true;
    });
    register_script_command("print", [](ScriptContext& ctx, std::string& error) {
        std::string value;
        if (!print_value(ctx, std::vector<std::string>(ctx.words.begin() + 1, ctx.words.end()), value, error))
            return false;
        ctx.out << value << '\n';
        // Flushed line by line, so that whoever follows the output sees each value as it is
        // printed, even if the run later stops short.
        ctx.out.flush();
        return true;
    });
    register_script_command("expect", [](ScriptContext& ctx, std::string& error) {
        // "expect quit": the game has quit (the script's last check).
        if (ctx.words.size() == 2 && ctx.words[1] == "quit") {
            if (!ctx.engine.quit_requested()) error = "expected the game to have quit; it runs on";
            return ctx.engine.quit_requested();
        }
        // expect KIND ARGS... OP VALUE, OP one of == != < > <= >=
        const std::size_t at = script_find_operator(ctx.words, 1);
        if (at == std::string::npos) {
            error = "usage: expect KIND ARGS... ==|!=|<|>|<=|>= VALUE";
            return false;
        }
        std::string actual;
        if (!print_value(ctx, std::vector<std::string>(ctx.words.begin() + 1, ctx.words.begin() + long(at)), actual,
                         error))
            return false;
        const std::string& op = ctx.words[at];
        // Taken from the line, not from the words, so a value with spaces needs no quotes. It may
        // be empty: "expect refused ==" holds while there has been no refusal.
        const std::string wanted = ctx.rest_after(at + 1);
        bool ok;
        // Two kinds of failure: false here means that the two could not be compared, while `ok`
        // false means that they were and the check did not hold.
        if (!script_compare(actual, op, wanted, ok, error)) return false;
        if (!ok) error = "expected " + op + " \"" + wanted + "\", got \"" + actual + "\"";
        return ok;
    });

    register_script_print("scene", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                      std::string& error) {
        if (!script_args(args, 0, "print scene", error)) return false;
        // Empty while no scene is active.
        value = ctx.engine.scenes().active_name();
        return true;
    });
    // The last scene asked for, even one that could not load (chapters not built yet).
    register_script_print("requested", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                          std::string& error) {
        if (!script_args(args, 0, "print requested", error)) return false;
        value = ctx.engine.scenes().last_requested();
        // A script that waited for this very request (a walkthrough ends at the next scene's
        // request) is done with it: whether that scene loads is the next one's business.
        const auto& refusals = ctx.engine.scenes().refusals();
        // Only when the newest refusal is of this very scene; it then marks the earlier refusals
        // as looked at as well.
        if (!refusals.empty() && refusals.back().scene == value) refusals_checked = refusals.size();
        return true;
    });
    // The last scene the game asked for that could not load ("" when none could not). Reading it
    // is how a script says it expected that: a refusal no line looked at fails the run.
    register_script_print("refused", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                        std::string& error) {
        if (!script_args(args, 0, "print refused", error)) return false;
        const auto& refusals = ctx.engine.scenes().refusals();
        value = refusals.empty() ? std::string() : refusals.back().scene;
        // Marks every refusal so far, though the value names only the last. After two of them, one
        // "expect refused" line answers for both.
        refusals_checked = refusals.size();
        return true;
    });
    register_script_print("pointer", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                        std::string& error) {
        if (!script_args(args, 0, "print pointer", error)) return false;
        const Input& in = ctx.engine.input();
        const PointerLock lock = in.pointer_lock;
        // Always two words, such as "hidden locked", which "expect pointer == hidden locked" can
        // match as it stands.
        value = std::string(in.pointer_visible ? "visible" : "hidden") + " " +
                (lock == PointerLock::Locked     ? "locked"
                 : lock == PointerLock::Confined ? "confined"
                                                 : "free");
        return true;
    });
    register_script_print("active", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                       std::string& error) {
        if (!script_args(args, 1, "print active NAME", error)) return false;
        GameObject* o = script_object(ctx.engine, args[0], error);
        if (!o) return false;
        value = o->active_self() ? "true" : "false";
        return true;
    });
    register_script_print("visible", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                        std::string& error) {
        if (!script_args(args, 1, "print visible NAME", error)) return false;
        GameObject* o = script_object(ctx.engine, args[0], error);
        if (!o) return false;
        // Asks active_in_hierarchy where "active" asks active_self, so the two kinds can differ
        // for one object.
        value = o->active_in_hierarchy() ? "true" : "false";
        return true;
    });
    register_script_print("tag", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                    std::string& error) {
        if (!script_args(args, 1, "print tag NAME", error)) return false;
        GameObject* o = script_object(ctx.engine, args[0], error);
        if (!o) return false;
        value = o->tag;
        return true;
    });
    register_script_print("field", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                      std::string& error) {
        // The dot is required here, because the lookup below cuts the name at it without a further
        // test.
        if (args.size() != 1 || args[0].rfind('.') == std::string::npos) {
            error = "usage: print field TYPE.field";
            return false;
        }
        const auto dot = args[0].rfind('.');
        Component* c = script_component(ctx.engine, args[0].substr(0, dot), error);
        if (!c) return false;
        Json j;
        if (!get_field(*c, args[0].substr(dot + 1), j, error)) return false;
        value = script_format(j);
        return true;
    });
    register_script_print("store", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                      std::string& error) {
        if (!script_args(args, 1, "print store KEY", error)) return false;
        Store& s = ctx.engine.store();
        // The key's stored kind decides how it is read. Text goes through script_format, so a line
        // break in it prints as \n and the value stays on one line.
        value = s.holds_int(args[0]) ? std::to_string(s.get_int(args[0])) : script_format(s.get_string(args[0]));
        return true;
    });
    register_script_print("time", [](ScriptContext& ctx, const std::vector<std::string>& args, std::string& value,
                                     std::string& error) {
        if (!script_args(args, 0, "print time", error)) return false;
        value = script_format(ctx.engine.clock().time);
        return true;
    });
    return true;
}();

}  // namespace

// Registering a name that is already in the table replaces what was there; the same holds for
// print kinds.
void register_script_command(const std::string& name, ScriptCommand command) { commands()[name] = std::move(command); }
void register_script_print(const std::string& kind, ScriptPrinter printer) { printers()[kind] = std::move(printer); }

// The count must match exactly, so an extra word is an error and is not dropped unnoticed. The
// kind itself is not in `args`.
bool script_args(const std::vector<std::string>& args, std::size_t count, const char* usage, std::string& error) {
    if (args.size() == count) return true;
    error = std::string("usage: ") + usage;
    return false;
}
// Watches are appended and called in the order they were registered. Nothing in these functions
// removes one, so what a watch captures has to live as long as scripts may run.
void register_script_frame_watch(ScriptFrameWatch watch) { frame_watches().push_back(std::move(watch)); }
void register_script_frame_start_watch(ScriptFrameWatch watch) { frame_start_watches().push_back(std::move(watch)); }
void register_script_line_watch(ScriptLineWatch watch) { line_watches().push_back(std::move(watch)); }

bool script_print_value(ScriptContext& ctx, const std::vector<std::string>& words, std::string& value,
                        std::string& error) {
    return print_value(ctx, words, value, error);
}

// Gives the first word from `from` on that is an operator as a whole; "a<b" written without spaces
// is not found. Quotes are gone by now, so a quoted "<" counts as an operator too.
std::size_t script_find_operator(const std::vector<std::string>& words, std::size_t from) {
    static const char* ops[] = {"==", "!=", "<=", ">=", "<", ">"};
    for (std::size_t i = from; i < words.size(); ++i)
        for (const char* o : ops)
            if (words[i] == o) return i;
    return std::string::npos;
}

bool script_compare(const std::string& actual, const std::string& op, const std::string& wanted, bool& holds,
                    std::string& error) {
    double a, b;
    if (op == "==" || op == "!=") {
        // Equal text is enough; otherwise both sides must be numbers of the same value, so "1"
        // equals "1.0" but "one" does not. `a` and `b` are read only once both parses have
        // succeeded.
        const bool same = actual == wanted || (parse_double(actual, a) && parse_double(wanted, b) && a == b);
        // For "!=" the left side is false, so it holds exactly when `same` is false.
        holds = (op == "==") == same;
        return true;
    }
    if (op != "<" && op != ">" && op != "<=" && op != ">=") {
        error = "unknown comparison \"" + op + "\"";
        return false;
    }
    // Ordering is for numbers only: text is refused here, not compared by its letters.
    if (!parse_double(actual, a) || !parse_double(wanted, b)) {
        error = "expected numbers to compare, got \"" + actual + "\" and \"" + wanted + "\"";
        return false;
    }
    // The last branch can only be ">=", since other operators were turned away above.
    holds = op == "<" ? a < b : op == ">" ? a > b : op == "<=" ? a <= b : a >= b;
    return true;
}

bool script_seconds(const std::string& word, double& seconds) {
    // "nan" fails the first comparison and "inf" the second. `seconds` may already hold the
    // refused number after a false return.
    return parse_double(word, seconds) && seconds >= 0 && seconds < 1e12;
}

// The line's text after its first `n` words, with the spacing inside it kept, which joining the
// words would lose. For set Sign.text "Keep  out" and n = 2 it gives Keep  out, both spaces
// included. It relies on `line` being the text that `words` was split from.
std::string ScriptContext::rest_after(std::size_t n) const {
    // Walk the line word by word the way split_words does.
    std::size_t i = 0, count = 0;
    while (count < n && i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') ++i;
            ++i;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        }
        ++count;
    }
    std::string rest = trim(i < line.size() ? line.substr(i) : std::string());
    // Only one outer pair of quotes is taken off, and only when both ends have one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

void ScriptContext::run_frames(long n) {
    // A quit is looked for before each frame, so the frame that quits still gets its watches
    // afterwards and the remaining ones are dropped. A command may thus return after fewer frames
    // than it asked for.
    for (long i = 0; i < n && !engine.quit_requested(); ++i) {
        for (auto& watch : frame_start_watches()) watch(*this);
        engine.frame(frame_dt);
        for (auto& watch : frame_watches()) watch(*this);
    }
}

// Looks in the active scene at the time of the call. The pointer belongs to that scene, so it must
// not be kept over frames or loads.
GameObject* script_object(Engine& engine, const std::string& name, std::string& error) {
    Scene* s = engine.scenes().active();
    if (!s) {
        error = "no scene is loaded";
        return nullptr;
    }
    return SceneResolver(*s).find_object(name, error);
}

Component* script_component(Engine& engine, const std::string& name, std::string& error) {
    Scene* s = engine.scenes().active();
    if (!s) {
        error = "no scene is loaded";
        return nullptr;
    }
    // "TYPE": the one component of that type; "OBJECT.TYPE": that object's.
    const auto dot = name.rfind('.');
    // The last dot again separates the type, so the object's own name may contain dots.
    if (dot != std::string::npos) {
        GameObject* o = script_object(engine, name.substr(0, dot), error);
        if (!o) return nullptr;
        Component* c = o->get_component(name.substr(dot + 1));
        if (!c) error = "'" + o->path() + "' has no component " + name.substr(dot + 1);
        return c;
    }
    const TypeInfo* type = TypeRegistry::instance().find(name);
    if (!type) {
        error = "unknown component type \"" + name + "\"";
        return nullptr;
    }
    // Counted rather than listed: walkthroughs look their director up every frame.
    Component* found = nullptr;
    for (Component* c : s->components()) {
        // Tested with is_a, not by comparing names, so the type's relations count towards the one
        // match allowed.
        if (!c->type().is_a(*type)) continue;
        // A second match is an error, because taking the first would let the order of components
        // decide which one a script acts on.
        if (found) {
            error = "more than one " + name + " in the scene; name it OBJECT." + name;
            return nullptr;
        }
        found = c;
    }
    if (!found) error = "no " + name + " in scene \"" + s->name() + "\"";
    return found;
}

// Gives the text that print shows and expect compares, so a change to a format here changes what
// existing scripts must say.
std::string script_format(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) {
        const double d = value.get<double>();
        char buf[64];
        // Most fields are floats: print the shortest text that reads back as the same float.
        const float f = float(d);
        auto res = double(f) == d ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed)
                                  : std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        return std::string(buf, res.ptr);
    }
    if (value.is_string()) {
        std::string out;
        // A line break becomes the two characters \n, which keeps the value on one output line and
        // lets a script write it in an expect.
        for (char c : value.get<std::string>()) {
            if (c == '\n')
                out += "\\n";
            else
                out += c;
        }
        return out;
    }
    if (value.is_null()) return "null";
    if (value.is_array()) {
        std::string out = "[";
        // Each element is formatted by the same rules, so strings in a list stand without quotes:
        // [1, red]. Objects go to dump() below and keep theirs.
        for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + script_format(value[i]);
        return out + "]";
    }
    return value.dump();
}

namespace {

// No script line is anywhere near this long; a longer one is refused rather than read whole.
constexpr std::size_t max_line_length = 64 * 1024;

// TooLong is kept apart from End because both stop the reading, but only one of them is an error.
enum class LineRead { Line, End, TooLong };

// Reads character by character so that an endless line stops at the limit instead of filling
// memory. A last line without "\n" still counts: "ab" at the end of the file gives Line, and the
// next call gives End.
LineRead read_line(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const int c = buf ? buf->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        // Tested after the line break, so a line of exactly 65536 characters passes. The rest of a
        // longer one stays in the stream, so a caller must not go on reading.
        if (line.size() >= max_line_length) return LineRead::TooLong;
        line += char(c);
    }
}

std::string strip_comment(std::string text) {
    // A '#' starts a comment unless it is inside quotes.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        // The '#' must also be first or follow a space: "Lamp#2" stays whole, while "Lamp # left"
        // is cut after the space.
        if (text[i] == '#' && !quoted && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

// Fills `line` with the next line that has a command and returns true. False means either the end
// or a failure, told apart only by `error`, so callers pass it in empty.
bool ScriptReader::next(ScriptLine& line, std::string& error) {
    std::string raw;
    for (;;) {
        const LineRead got = read_line(in_, raw);
        if (got == LineRead::End) {
            if (in_.bad()) error = "the script cannot be read past this line";
            return false;
        }
        // Blank and comment lines count too, so the numbers agree with what an editor shows.
        ++number_;
        if (got == LineRead::TooLong) {
            error = "the line is longer than " + std::to_string(max_line_length) + " characters";
            return false;
        }
        // A file saved with a byte-order mark starts with one; it is not part of the command.
        if (number_ == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
        // The comment goes first, as cutting it can leave spaces at the end for trim. Words are
        // split from this same text, which rest_after depends on.
        line.text = trim(strip_comment(raw));
        line.words = split_words(line.text);
        // A line of nothing but spacing (a form feed, a vertical tab) is as blank as an empty one.
        if (line.words.empty()) continue;
        line.number = number_;
        return true;
    }
}

bool script_value(const std::string& word, const std::string& type, Json& out, std::string& error) {
    return word_value_of(word, type, out, error);
}

bool script_command_known(const std::string& name) { return commands().count(name) != 0; }

// Runs one command given as text, for code that wants a command inside another. It shares the
// engine, output and frame length of `ctx` but has its own line and words. Only the first line
// with a command in it is run, and the line watches are not called.
bool run_script_command(ScriptContext& ctx, const std::string& line, std::string& error) {
    std::istringstream in(line + "\n");
    ScriptReader reader(in);
    ScriptLine parsed;
    if (!reader.next(parsed, error)) {
        // The reader sets no error at a plain end, so blank text or a lone comment gets its
        // message here.
        if (error.empty()) error = "an empty command";
        return false;
    }
    ScriptContext sub{ctx.engine, ctx.out, ctx.frame_dt, parsed.text, std::move(parsed.words)};
    auto it = commands().find(sub.words[0]);
    if (it == commands().end()) {
        error = "unknown command \"" + sub.words[0] + "\"";
        return false;
    }
    if (it->second(sub, error)) return true;
    // The command is put in front of the message, since the caller's own line may read quite
    // differently.
    error = line + ": " + error;
    return false;
}

// Checks a whole script without running it. Only the command names are looked up; arguments are
// first checked when a command runs. On failure `lines` keeps the lines before the bad one.
bool parse_script(std::istream& in, std::vector<ScriptLine>& lines, int& error_line, std::string& error) {
    ScriptReader reader(in);
    ScriptLine line;
    while (reader.next(line, error)) {
        if (!script_command_known(line.words[0])) {
            error_line = line.number;
            error = "unknown command \"" + line.words[0] + "\"";
            return false;
        }
        lines.push_back(line);
    }
    // Reached at the end of the script or on a line that could not be read; in the second case
    // this is that line's number.
    error_line = reader.number();
    return error.empty();
}

// Returns 0 when every line succeeded and no refusal was left unchecked, otherwise 1. A failure
// goes to the log and to std::cerr, so `out` holds only what the commands write.
int run_script(Engine& engine, std::istream& in, const std::string& label, std::ostream& out, float frame_dt) {
    ScriptReader reader(in);
    ScriptLine line;
    int number = 0;
    int quit_at = 0;  // the line during which the game quit
    // Takes `number` by reference, so it reports whatever line that holds at the time of the call;
    // the code below sets it first where another line is meant.
    auto fail = [&](const std::string& text, const std::string& error) {
        log(label, ":", number, ": ", error);
        std::cerr << label << ":" << number << ": " << text << "\n  " << error << "\n";
        return 1;
    };
    // A scene the game asked for that could not load is a failure unless the script checks for it.
    const auto& refusals = engine.scenes().refusals();
    // Refusals from before this run are not the script's doing, so both counts start past them.
    refusals_checked = refusals.size();
    std::size_t refusals_noted = refusals.size();
    int refused_at = 0;
    std::string refused_text;
    auto note_refusals = [&](const std::string& text) {
        for (; refusals_noted < refusals.size(); ++refusals_noted) {
            const SceneRefusal& r = refusals[refusals_noted];
            std::cerr << label << ":" << number << ": scene \"" << r.scene << "\" cannot be played: " << r.error
                      << "\n";
        }
        if (refusals_checked == refusals.size()) {
            refused_at = 0;
        } else if (!refused_at) {
            refused_at = number;
            refused_text = text;
        }
    };
    // Blames the line during which the refusal came, not the last line of the script. It needs a
    // refusal left unchecked, as it reads the first one past refusals_checked.
    auto unchecked_refusal = [&]() {
        const SceneRefusal& r = refusals[refusals_checked];
        number = refused_at;
        return fail(refused_text, "scene \"" + r.scene + "\" cannot be played: " + r.error +
                                      "\n  (a script that means it checks with \"expect refused == " + r.scene + "\")");
    };
    std::string read_error;
    while (reader.next(line, read_error)) {
        number = line.number;
        const std::string& text = line.text;
        ScriptContext ctx{engine, out, frame_dt, text, std::move(line.words)};
        // Once the game has quit nothing more can run: a script that means to end there says
        // "expect quit", anything else after the quit is a failure, not lines quietly skipped.
        if (engine.quit_requested() && !(ctx.words.size() == 2 && ctx.words[0] == "expect" && ctx.words[1] == "quit"))
            return fail(text, "the game quit at line " + std::to_string(quit_at) +
                                  "; this line and those after it cannot run");
        // Called before the command is looked up, so the watches see a line even if it then fails.
        for (auto& watch : line_watches()) watch(ctx, number);
        auto it = commands().find(ctx.words[0]);
        std::string error;
        if (it == commands().end()) {
            error = "unknown command \"" + ctx.words[0] + "\"";
        } else if (it->second(ctx, error)) {
            // Only the first such line is kept, for the message above that names where the game
            // quit.
            if (engine.quit_requested() && !quit_at) quit_at = number;
            note_refusals(text);
            continue;
        }
        // Also on failure, so that a refusal during the failing command is printed ahead of the
        // command's own error.
        note_refusals(text);
        return fail(text, error);
    }
    if (!read_error.empty()) {
        number = reader.number();
        return fail("", read_error);
    }
    // Left to the end, because a later line may still check for the refusal.
    if (refusals_checked < refusals.size()) return unchecked_refusal();
    return 0;
}

}  // namespace vid
