#pragma once
// A restless player beside the walkthroughs (vidiru --autoplay --monkey SEED). Between the lines
// of a walkthrough it now and then gives a short burst of its own input: keys, clicks and touches
// at random points and on the pause and settings widgets, a pause and back, another language and
// back, a moment of standing still. A seed always plays the same.
//
// It keeps its hands off what the walkthrough is about to need, the way a player who fidgets
// still follows the story: it moves and turns the view only when the walkthrough walks again
// before it next looks at or uses something (and comes back to where it stood and looked),
// answers no open question, reads no conversation on (it only hurries a line being typed), uses nothing in reach,
// presses no button that leaves, skips or starts a chapter, and closes the pause menu, the settings and the other
// language before the walkthrough's next line. Anything else that goes wrong is the game's.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/input/input.h"

namespace vid {

struct ScriptContext;
class Engine;
class GameObject;

class Monkey {
public:
    explicit Monkey(std::uint32_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // The walkthrough that runs next, as its text: the monkey reads ahead in it. Cleared with "".
    void set_walkthrough(const std::string& text);

    long bursts() const { return bursts_; }
    long inputs() const { return inputs_; }

    // Called before each line of the walkthrough (line_number counts from 1).
    void before_line(ScriptContext& ctx, int line_number);

private:
    struct Ahead {
        bool may_move = true;  // the walkthrough walks again before it needs the player where they are
        bool may_look = true;  // it walks (and so aims) again before it looks at or uses something
    };
    Ahead look_ahead(int line_number) const;

    bool chance(double p);
    int pick(int count);
    double between(double a, double b);

    void act(ScriptContext& ctx, const Ahead& ahead);
    void note(const std::string& what);
    void tap_key(ScriptContext& ctx, Key k, long frames);
    void hold_movement(ScriptContext& ctx);
    void turn_view(ScriptContext& ctx);
    void press_at(ScriptContext& ctx, vec2 at, long frames);
    void random_point(ScriptContext& ctx, const Ahead& ahead);
    bool press_widget(ScriptContext& ctx, const std::string& name);
    void pause_and_resume(ScriptContext& ctx);
    void settings_round(ScriptContext& ctx);
    void other_language(ScriptContext& ctx);
    void menu_language(ScriptContext& ctx);
    void idle(ScriptContext& ctx, double seconds);
    void tidy_up(ScriptContext& ctx, int language);
    struct Stance {
        vec3 body;
        vec3 eye;
        vec3 looking;
    };
    static std::optional<Stance> stance(Engine& engine);
    void come_back(ScriptContext& ctx, const Stance& was);

    std::mt19937 rng_;
    std::vector<std::string> lines_;  // the walkthrough's command lines by number (comments cut)
    int line_ = 0;                    // the line the burst comes before
    bool moved_ = false;              // this burst walked the player off or turned the view
    bool walking_back_ = false;       // the monkey's own walk back runs (its lines get no bursts)
    std::size_t refusals_ = 0;        // the scenes that could not load before the walkthrough began
    long bursts_ = 0;
    long inputs_ = 0;
};

}  // namespace vid
