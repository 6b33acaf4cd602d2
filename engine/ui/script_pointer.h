#pragma once
// How scripts reach the screen as a player does: the point a pointer or a finger goes to for an
// object, and presses and strokes there, with the mouse on a desktop and a new finger on a
// handheld. Used by click, tap, hold and drag through, and by the game's own player commands.
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace vid {

class Engine;
class GameObject;
struct ScriptContext;

// The centre of the object's widget, or, for a world object, where the camera the player sees
// shows it. Fails for an object that is hidden, behind the camera or off the screen.
bool script_screen_point(Engine& engine, const GameObject& object, vec2& at, std::string& error);
// Presses at `at`, holds it for `frames_down` frames, releases it and runs `frames_up` more.
// `what` names the target in errors ("a player could not click 'Button_play' now").
bool script_press(ScriptContext& ctx, vec2 at, long frames_down, long frames_up, const std::string& what,
                  std::string& error);
// One continuous stroke: down at the first point, through every point in steps of at most
// `step` pixels a frame, up at the last.
bool script_stroke(ScriptContext& ctx, const std::vector<vec2>& points, float step, std::string& error);

}  // namespace vid
