#pragma once
// Headless play scripts: one command a line, for tests and QA (see tests/scripts/README.md).
// Other modules add their own commands and print kinds ("click", "print text") by registering
// them next to their code.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vid {

class Engine;
class GameObject;
class Component;

struct ScriptContext {
    Engine& engine;
    std::ostream& out;
    float frame_dt;
    std::string line;                // the whole line, as written
    std::vector<std::string> words;  // its words (quotes group words), the command first

    // The text after the first `n` words, as written.
    std::string rest_after(std::size_t n) const;
    // Runs n frames at the script's fixed frame rate.
    void run_frames(long n);
};

using ScriptCommand = std::function<bool(ScriptContext&, std::string& error)>;
// A print kind computes the value of "print KIND ARGS..." (and "expect KIND ARGS... == VALUE").
// `args` are the words after the kind.
using ScriptPrinter =
    std::function<bool(ScriptContext&, const std::vector<std::string>& args, std::string& value, std::string& error)>;

void register_script_command(const std::string& name, ScriptCommand command);
// Runs one command line as part of the command `ctx` runs (a command that plays others as a player
// would), without the line watches; false with the command's error.
bool run_script_command(ScriptContext& ctx, const std::string& line, std::string& error);
// The argument check every printer starts with: true when there are `count` words after the
// kind, else false with "usage: USAGE".
//     if (!script_args(args, 1, "print text NAME", error)) return false;
bool script_args(const std::vector<std::string>& args, std::size_t count, const char* usage, std::string& error);
void register_script_print(const std::string& kind, ScriptPrinter printer);
// Runs after every frame a script advances, whichever command advanced it (the story log
// listens here).
using ScriptFrameWatch = std::function<void(ScriptContext&)>;
void register_script_frame_watch(ScriptFrameWatch watch);
// Runs just before each such frame: with the watch above it brackets the game's own frame, apart
// from the script's work between frames (the story benchmark counts the two apart).
void register_script_frame_start_watch(ScriptFrameWatch watch);
// Runs before each command line of a script, with that line and its number in the file (the
// restless player of "--monkey" acts here, between the lines of a walkthrough).
using ScriptLineWatch = std::function<void(ScriptContext&, int line_number)>;
void register_script_line_watch(ScriptLineWatch watch);

// One command line of a script as the runner reads it.
struct ScriptLine {
    int number = 0;                  // in the file, from 1
    std::string text;                // as written, without its comment and outer spaces
    std::vector<std::string> words;  // its words (quotes group words), the command first; never empty
};

// Reads a script's command lines one at a time: blank lines and comments ('#' outside quotes,
// at the start or after a space) are skipped, and a byte-order mark at the very start is dropped.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in) : in_(in) {}
    // The next command line; false at the end, or with `error` set for a line that cannot be
    // read (longer than 64 KiB, or the stream failed): `number()` is that line.
    bool next(ScriptLine& line, std::string& error);
    int number() const { return number_; }

private:
    std::istream& in_;
    int number_ = 0;
};

bool script_command_known(const std::string& name);
// Reads a whole script without running it: every line readable and every command one the game
// knows. False with the line and the reason otherwise.
bool parse_script(std::istream& in, std::vector<ScriptLine>& lines, int& error_line, std::string& error);
// A command's word as the value of a parameter of `type` ("string", "int", "float", a list...):
// numbers and true/false as themselves, JSON as parsed, anything else as text.
bool script_value(const std::string& word, const std::string& type, nlohmann::json& out, std::string& error);

// Runs the script; 0 when every line ran, 1 on a failed expect, an error or a line that could
// not run because the game had quit (a script that means to quit ends with "expect quit"),
// naming the line.
int run_script(Engine& engine, std::istream& in, const std::string& label, std::ostream& out,
               float frame_dt = 1.0f / 60.0f);

// Shared by commands: the object a script names (a unique name or a path), and the component
// of "TYPE" (the one object that carries it) or "OBJECT.TYPE".
GameObject* script_object(Engine& engine, const std::string& name, std::string& error);
Component* script_component(Engine& engine, const std::string& name, std::string& error);
// What a NAME in a command means: an object's unique name or path, a component type one object
// carries (its object), OBJECT.TYPE, or TYPE.field for the object that field refers to.
GameObject* script_named_object(Engine& engine, const std::string& name, std::string& error);
// The value "print KIND ARGS..." prints; `words` start at the kind.
bool script_print_value(ScriptContext& ctx, const std::vector<std::string>& words, std::string& value,
                        std::string& error);
// Compares a printed value with the wanted one the way expect does: == and != as text or as
// numbers, the others as numbers only (anything else is an error).
bool script_compare(const std::string& actual, const std::string& op, const std::string& wanted, bool& holds,
                    std::string& error);
// Where a condition's operator stands among `words` (==, !=, <=, >=, <, >), or npos.
std::size_t script_find_operator(const std::vector<std::string>& words, std::size_t from);
// Reads a number of seconds the way "wait" does: finite, not negative.
bool script_seconds(const std::string& word, double& seconds);

// Prints a value the way scripts read it: true/false, plain decimals, text with "\n" for breaks.
std::string script_format(const nlohmann::json& value);

}  // namespace vid
