// Player-paced pointer commands:
//   tap NAME N     press a button (or a key) N times, about five times a second
//   hold NAME S    hold a button (or a key) down for S seconds
//                  (NAME may be KEY|BUTTON: the key on a desktop, the button on a handheld)
//   drag through NAME NAME ...   one stroke through widgets or world objects, in order
#include "engine/ui/script_pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/script/script_runner.h"
#include "engine/ui/rect_layout.h"

namespace vid {
namespace {

// A player's pace: a tap is down a tenth of a second and up a tenth (60 frames a second).
constexpr long tap_down_frames = 6;
constexpr long tap_up_frames = 6;
// A quick, steady stroke: about 900 pixels a second.
constexpr float stroke_step = 15;

// The lowest touch id not in use, as a new finger would get.
int free_touch_id(const Input& in) {
    int id = 0;
    while (in.touch(id)) ++id;
    return id;
}

bool pointer_free(const Input& in, const std::string& what, std::string& error) {
    if (on_handheld() || in.pointer_lock != PointerLock::Locked) return true;
    error = "the pointer is locked: a player could not reach " + what + " now";
    return false;
}

void move_mouse(Input& in, vec2 to) {
    in.add_mouse_delta(to - in.mouse_position());
    in.set_mouse_position(to);
}

bool parse_count(const std::string& word, long& n) {
    char* end = nullptr;
    n = std::strtol(word.c_str(), &end, 10);
    return !word.empty() && *end == 0 && n >= 0 && n <= 100000;
}

// Holds a key or presses a widget for `down` frames, then lets go for `up` frames. "DESKTOP|HANDHELD"
// names what a player uses on each device class ("H|Button_tebas": the key, or the button).
bool press_key_or_widget(ScriptContext& ctx, const std::string& either, long down, long up, std::string& error) {
    const auto bar = either.find('|');
    const std::string name = bar == std::string::npos ? either
                             : on_desktop()           ? either.substr(0, bar)
                                                      : either.substr(bar + 1);
    if (auto k = key_from_name(name)) {
        ctx.engine.input().press_key(*k);
        ctx.run_frames(down);
        ctx.engine.input().release_key(*k);
        ctx.run_frames(up);
        return true;
    }
    GameObject* o = script_named_object(ctx.engine, name, error);
    if (!o) {
        error += " (and \"" + name + "\" is no key)";
        return false;
    }
    vec2 at;
    if (!script_screen_point(ctx.engine, *o, at, error)) return false;
    return script_press(ctx, at, down, up, "'" + o->path() + "'", error);
}

const bool script_pointer_registered = [] {
    register_script_command("tap", [](ScriptContext& ctx, std::string& error) {
        long n;
        if (ctx.words.size() != 3 || !parse_count(ctx.words[2], n)) {
            error = "usage: tap NAME|KEY TIMES";
            return false;
        }
        for (long i = 0; i < n && !ctx.engine.quit_requested(); ++i)
            if (!press_key_or_widget(ctx, ctx.words[1], tap_down_frames, tap_up_frames, error)) {
                if (i > 0) error = "tap " + std::to_string(i + 1) + " of " + std::to_string(n) + ": " + error;
                return false;
            }
        return true;
    });
    register_script_command("hold", [](ScriptContext& ctx, std::string& error) {
        double seconds;
        if (ctx.words.size() != 3 || !script_seconds(ctx.words[2], seconds)) {
            error = "usage: hold NAME|KEY SECONDS";
            return false;
        }
        return press_key_or_widget(ctx, ctx.words[1], std::max(1L, std::lround(seconds / ctx.frame_dt)), 1, error);
    });
    register_script_command("drag", [](ScriptContext& ctx, std::string& error) {
        if (ctx.words.size() < 4 || ctx.words[1] != "through") {
            error = "usage: drag through NAME NAME ...";
            return false;
        }
        std::vector<vec2> points;
        for (std::size_t i = 2; i < ctx.words.size(); ++i) {
            GameObject* o = script_named_object(ctx.engine, ctx.words[i], error);
            vec2 at;
            if (!o || !script_screen_point(ctx.engine, *o, at, error)) return false;
            points.push_back(at);
        }
        if (!pointer_free(ctx.engine.input(), "'" + ctx.words[2] + "'", error)) return false;
        return script_stroke(ctx, points, stroke_step, error);
    });
    return true;
}();

}  // namespace

bool script_screen_point(Engine& engine, const GameObject& object, vec2& at, std::string& error) {
    if (!object.active_in_hierarchy()) {
        error = "'" + object.path() + "' is not shown";
        return false;
    }
    bool on_canvas = false;
    const ScreenRect rect = object_screen_rect(object, on_canvas);
    const vec2 screen = vec2(engine.input().screen_size);
    if (on_canvas) {
        at = rect.center();
    } else {
        Scene* scene = engine.scenes().active();
        Camera* camera = scene ? seen_camera(*scene) : nullptr;
        if (!camera) {
            error = "no camera shows '" + object.path() + "'";
            return false;
        }
        const vec3 p = camera->world_to_screen_point(object.transform.position());
        if (!(p.z > 0)) {
            error = "'" + object.path() + "' is behind the camera";
            return false;
        }
        at = vec2(p);
    }
    if (!(at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y)) {
        error = "'" + object.path() + "' is off the screen";
        return false;
    }
    return true;
}

bool script_press(ScriptContext& ctx, vec2 at, long frames_down, long frames_up, const std::string& what,
                  std::string& error) {
    Input& in = ctx.engine.input();
    if (!pointer_free(in, what, error)) return false;
    if (on_handheld()) {
        const int id = free_touch_id(in);
        in.touch_down(id, at);
        ctx.run_frames(frames_down);
        in.touch_up(id);
    } else {
        move_mouse(in, at);
        in.press_mouse(0);
        ctx.run_frames(frames_down);
        in.release_mouse(0);
    }
    ctx.run_frames(frames_up);
    return true;
}

bool script_stroke(ScriptContext& ctx, const std::vector<vec2>& points, float step, std::string& error) {
    if (points.empty()) {
        error = "a stroke needs a point";
        return false;
    }
    Input& in = ctx.engine.input();
    const bool finger = on_handheld();
    const int id = finger ? free_touch_id(in) : 0;
    vec2 at = points[0];
    if (finger) {
        in.touch_down(id, at);
    } else {
        move_mouse(in, at);
        in.press_mouse(0);
    }
    ctx.run_frames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const vec2 to = points[i];
        const float length = glm::length(to - at);
        const long steps = std::max(1L, long(std::ceil(length / step)));
        const vec2 from = at;
        for (long s = 1; s <= steps; ++s) {
            at = from + (to - from) * (float(s) / float(steps));
            if (finger)
                in.touch_move(id, at);
            else
                move_mouse(in, at);
            ctx.run_frames(1);
        }
    }
    if (finger)
        in.touch_up(id);
    else
        in.release_mouse(0);
    ctx.run_frames(1);
    return true;
}

}  // namespace vid
