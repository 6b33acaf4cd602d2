// vidiru: the game. Picks the backend from the command line and runs the loop.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "engine/core/content_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_app.h"
#include "engine/script/script_runner.h"
#include "game/dialog/text_tables.h"
#include "game/walkthrough/autoplay.h"
#include "game/walkthrough/story_log.h"

namespace {

// Turns the command line into one of five runs: autoplay, a screenshot, a play script, a player's
// window or a headless frame loop. parse fills an Options, main builds the engine from it, and the
// first scene is loaded once the text tables have passed their check. All runs but the player's
// window load that scene before the run is chosen; the player's window hands the loading to
// run_desktop as a callback. The tests for the kind of run stand in a fixed order, and later ones
// rely on earlier ones having returned. Bad options end with status 2, and a refused text file or
// an unreadable script with 1.
const char* usage_text =
    "usage: vidiru [options]\n"
    "  --headless            no window and no audio device; fixed 60 fps frames, deterministic with --seed\n"
    "  --fullscreen          fill the screen (default: as the settings say, at first a 1280 x 720 window)\n"
    "  --size WxH            window size in pixels, e.g. 1920x1080 (default: the size it last had)\n"
    "  --screenshot FILE     draw one frame offscreen into FILE (PNG) after --script or --after, then exit\n"
    "  --after SECONDS       with --screenshot: game seconds to run first (default 0)\n"
    "  --script FILE         run a play script (one command a line; - reads standard input), then exit\n"
    "  --autoplay            the game plays itself through each scene's walkthrough, from the splash screen\n"
    "                        to the end of the story, printing the story log (with a window: at real speed)\n"
    "  --monkey SEED         with --autoplay: a restless player adds keys, clicks, pauses (same per SEED)\n"
    "  --lang N              language N (0-6), written to the store (--autoplay from the start: picked in the menu)\n"
    "  --story-log           with --script: print captions, tasks and dialog lines as they appear\n"
    "  --walkthroughs DIR    the walkthroughs for --autoplay (default: tests/walkthroughs of the source tree)\n"
    "  --scene NAME          start in this scene (a name from content/scenes, or a .json file);\n"
    "                        default: build index 0\n"
    "  --device KIND         desktop (default) or handheld\n"
    "  --store PATH          progress store file (default: $XDG_DATA_HOME/vidiru/progress.json;\n"
    "                        with --autoplay: a fresh store in memory)\n"
    "  --seed N              seed of the random source\n"
    "  --frames N            without a script: run N frames (in a window too), then exit\n"
    "  --log FILE            write the trace log to FILE instead of standard error\n"
    "  --content DIR         content folder (default: content/ beside the game, ../share/vidiru, the source tree)\n"
    "  --version             the game's version\n"
    "  --help                this text\n";

// What the command line asked for, with defaults for what it left out. Where every value an option
// can take is meaningful, absence has its own mark: an empty optional for the store and both seeds
// (0 is a valid seed), and -1 for frames and lang.
struct Options {
    bool headless = false;
    std::string script;
    std::string scene;
    std::string device = "desktop";
    std::optional<std::string> store;
    std::optional<unsigned> seed;
    std::optional<unsigned> monkey;
    // Negative means no limit; 0 is a real request and runs no frame in the headless loop.
    long frames = -1;
    std::string log_file;
    std::string content;
    bool fullscreen = false;
    vid::ivec2 size{1280, 720};
    // Tells a typed --size 1280x720 from the same default, because only a typed size overrides the
    // one kept in the settings.
    bool size_given = false;
    std::string screenshot;
    double after = 0;
    bool autoplay = false;
    bool story_log = false;
    int lang = -1;
    std::string walkthroughs;
};

// Leaves out untouched unless the whole text is a size within the limits, so a refused value never
// replaces the default.
bool parse_size(const std::string& v, vid::ivec2& out) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion is there to fail: "1280x720" fills three fields and passes, while
    // "1280x720p" fills four and is refused. A missing height gives fewer than three.
    if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    out = {w, h};
    return true;
}

// A whole decimal number from `low` to `high`: no sign the range does not allow, no trailing
// letters, no wrapping.
bool parse_count(const std::string& v, long long low, long long high, long long& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    // The order matters: out is compared only after ec reports success, since from_chars leaves it
    // unwritten on overflow or when there is no number, and callers pass an uninitialised
    // variable. "12a" stops at the letter, so p != end refuses it.
    return !v.empty() && ec == std::errc() && p == end && out >= low && out <= high;
}

// A headless run without a script is a soak or a smoke test: a day of frames at most.
constexpr long long max_frames = 24LL * 3600 * 60;

// Reads the arguments from left to right, so a repeated option keeps its last value. On false,
// error holds the reason and o may be half filled. --help and --version exit at once, before any
// later argument is looked at.
bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument as this option's value and moves i past it, so the loop
        // does not read it as an option. It is taken whatever it looks like, which lets "-"
        // through as a script name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(usage_text, stdout);
            std::exit(0);
        } else if (a == "--version") {
            std::printf("vidiru %s\n", VIDIRU_VERSION);
            std::exit(0);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!parse_size(v, o.size)) {
                error = "--size takes WIDTHxHEIGHT, 64 to 16384 pixels each, e.g. 1280x720";
                return false;
            }
            o.size_given = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--after") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.after = std::strtod(v.c_str(), &end);
            // Refuses text with no number, text after the number, and values out of range. The
            // range is written as a negated "inside" test because strtod accepts "nan": every
            // comparison with it is false, so the negation catches it.
            if (end == v.c_str() || *end != 0 || !(o.after >= 0 && o.after <= 3600)) {
                error = "--after takes game seconds, 0 to 3600";
                return false;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return false;
            std::error_code ec;
            // Only a folder is refused here; the error code overload keeps a failed lookup from
            // throwing. A missing file passes and is reported when run_the_script opens it.
            if (o.script != "-" && std::filesystem::is_directory(o.script, ec)) {
                error = "--script " + o.script + " is a folder, not a script";
                return false;
            }
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--story-log") {
            o.story_log = true;
        } else if (a == "--walkthroughs") {
            if (!value(o.walkthroughs)) return false;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            // The length test comes first, so v[0] is read only from a one-character text and "10"
            // is not taken for 1.
            if (v.size() != 1 || v[0] < '0' || v[0] > '6') {
                error = "--lang takes a language id, 0 to 6";
                return false;
            }
            o.lang = v[0] - '0';
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--device") {
            if (!value(o.device)) return false;
            if (o.device != "desktop" && o.device != "handheld") {
                error = "--device is desktop or handheld";
                return false;
            }
        } else if (a == "--store") {
            if (!value(v)) return false;
            o.store = v;
        } else if (a == "--seed" || a == "--monkey") {
            if (!value(v)) return false;
            long long n;
            // The upper limit is the largest 32-bit unsigned value, so the cast that follows loses
            // nothing.
            if (!parse_count(v, 0, 4294967295LL, n)) {
                error = a + " takes a whole number from 0 to 4294967295";
                return false;
            }
            (a == "--seed" ? o.seed : o.monkey) = unsigned(n);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            long long n;
            if (!parse_count(v, 0, max_frames, n)) {
                error = "--frames takes a whole number from 0 to " + std::to_string(max_frames);
                return false;
            }
            o.frames = long(n);
        } else if (a == "--log") {
            if (!value(o.log_file)) return false;
        } else if (a == "--content") {
            if (!value(o.content)) return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Options that exclude or need each other are compared after the loop, so their order on the
    // command line does not matter.
    if (o.autoplay && (!o.script.empty() || !o.screenshot.empty())) {
        error = "--autoplay plays the walkthroughs itself: it takes no --script or --screenshot";
        return false;
    }
    if (o.monkey && !o.autoplay) {
        error = "--monkey plays beside the walkthroughs: it needs --autoplay";
        return false;
    }
    return true;
}

// The text tables read and checked; the reason they were refused, or nothing.
std::string check_text_files() {
    try {
        vid::text_tables();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!parse(argc, argv, opt, error)) {
        std::fprintf(stderr, "vidiru: %s\n%s", error.c_str(), usage_text);
        return 2;
    }
    // Comes before the first log call, so the content folder line also lands in the chosen file.
    if (!opt.log_file.empty()) vid::log_to_file(opt.log_file);

    vid::EngineOptions eo;
    eo.content_root = !opt.content.empty() ? opt.content : vid::find_content_root(vid::running_executable(argv[0]));
    vid::log("content: ", eo.content_root);
    // Autoplay leaves the player's own progress alone unless told which store to use.
    eo.store_path = opt.store ? *opt.store : opt.autoplay ? std::string() : vid::Store::default_path();
    eo.device = opt.device == "handheld" ? vid::DeviceClass::Handheld : vid::DeviceClass::Desktop;
    // --seed wins, then the monkey's seed, so "--autoplay --monkey 7" also seeds the engine with
    // 7. Without either, each run draws a new seed.
    eo.seed = opt.seed ? *opt.seed : opt.monkey ? *opt.monkey : std::random_device{}();
    vid::Engine engine(eo);
    // A store that cannot be used is no reason not to play, but the player must know nothing is kept.
    if (!engine.store().problem().empty()) std::fprintf(stderr, "vidiru: %s\n", engine.store().problem().c_str());

    if (!opt.screenshot.empty() && opt.headless) {
        std::fprintf(stderr, "vidiru: --screenshot draws with the GPU and cannot run --headless\n");
        return 2;
    }

    // A script alone needs no display, even without --headless; a script with --screenshot does,
    // because the picture is drawn by the GPU.
    const bool wants_window = !opt.headless && (opt.script.empty() || !opt.screenshot.empty());
    // Autoplay picks the language in the main menu; started in a chapter it never passes the menu.
    const bool passes_the_menu = opt.scene.empty() || opt.scene == "splash_screen" || opt.scene == "scene_menu_utama";
    if (opt.lang >= 0 && !(opt.autoplay && passes_the_menu)) engine.store().set_int("id_bahasa", opt.lang);
    vid::set_story_log(opt.story_log);
    // Asked before the text check and the first scene load, so a run without a display stops early
    // with its own exit status.
    if (std::string why; wants_window && !vid::display_reachable(why)) {
        std::fprintf(stderr, "%s\n", vid::no_display_message(why).c_str());
        return vid::exit_no_display;
    }

    const std::string first =
        opt.scene.empty()
            ? (engine.scenes().build_list().empty() ? std::string("splash_screen") : engine.scenes().build_list()[0])
            : opt.scene;
    // The refusal panel's way back.
    engine.scenes().home_scene = "scene_menu_utama";
    // Narrower than wants_window: a screenshot needs a display, but nobody watches it. This
    // decides whether a refused scene is shown on screen or ends the run.
    const bool plays_in_window = opt.script.empty() && opt.screenshot.empty() && !opt.headless;

    // Every word the player reads is checked once, before the first scene loads: a broken text
    // file stops the game with its name and line instead of showing holes later. A player's
    // window opens meanwhile.
    const bool player_window = plays_in_window && !opt.autoplay;
    // The async policy starts the check now on another thread; the deferred one runs it inside
    // text_check.get(), on the calling thread.
    std::future<std::string> text_check =
        std::async(player_window ? std::launch::async : std::launch::deferred, check_text_files);
    // Gives 0 when the run may go on and 1 when it must end. It may be called only once, because
    // get() empties the future. That holds because player_window is true exactly for the run that
    // reaches run_desktop; the others call it just below.
    auto load_first_scene = [&]() -> int {
        if (const std::string refused = text_check.get(); !refused.empty()) {
            vid::log("text files refused: ", refused);
            std::fprintf(stderr, "vidiru: %s\n", refused.c_str());
            return 1;
        }
        // With a window, autoplay's included, a refused scene still gives 0: the panel takes its
        // place. Without one, the reason goes to standard error and the status is 1.
        if (std::string why; !engine.scenes().load_now(first, &why)) {
            if (!plays_in_window) {
                std::fprintf(stderr, "vidiru: cannot start in scene \"%s\": %s\n", first.c_str(), why.c_str());
                return 1;
            }
            // A player gets the reason on screen, not a window that shows nothing.
            engine.scenes().refuse(first, why);
        }
        return 0;
    };
    if (!player_window) {
        if (const int status = load_first_scene(); status != 0) return status;
    }

    // Runs the script from standard input or a file and passes on the runner's status. Both the
    // plain script run and the screenshot run use it.
    auto run_the_script = [&]() -> int {
        if (opt.script == "-") return vid::run_script(engine, std::cin, "stdin", std::cout);
        std::ifstream in(opt.script);
        if (!in) {
            std::fprintf(stderr, "vidiru: cannot open script %s\n", opt.script.c_str());
            return 1;
        }
        return vid::run_script(engine, in, opt.script, std::cout);
    };

    // The fields are filled by position, so this list must follow the order in which WindowOptions
    // declares them.
    const vid::WindowOptions window{opt.size, opt.fullscreen, false, opt.device == "handheld",
                                    engine.content_root() + "/icons/vidiru_64.png"};
    if (opt.autoplay) {
        vid::AutoplayOptions ao;
        ao.walkthroughs =
            !opt.walkthroughs.empty() ? opt.walkthroughs : engine.content_root() + "/../tests/walkthroughs";
        ao.language = opt.lang;
        ao.monkey = opt.monkey;
        // Captures engine and ao by reference, which holds because both outlive the call on the
        // next line.
        auto play = [&] { return vid::run_autoplay(engine, ao, std::cout); };
        return opt.headless ? play() : vid::run_watched(engine, window, play);
    }
    if (!opt.screenshot.empty()) {
        // The callback brings the game to the moment to be drawn. A script takes precedence, and
        // --after is then ignored.
        return vid::run_screenshot(engine, window, opt.screenshot, [&]() -> int {
            if (!opt.script.empty()) return run_the_script();
            // Rounds instead of truncating: with a step of 1/60 second held as a float, --after 2
            // divides to just under 120, and cutting it off would lose a frame.
            const long frames = std::lround(opt.after / double(vid::Clock::frame_cap));
            for (long n = 0; n < frames && !engine.quit_requested(); ++n) engine.frame(vid::Clock::frame_cap);
            return 0;
        });
    }
    if (!opt.script.empty()) return run_the_script();
    if (!opt.headless) {
        // A player's game opens as they left it; --size picks this run's size, and --fullscreen
        // turns the setting on (the window follows the setting from then on).
        vid::WindowOptions played = window;
        const vid::UserSettings settings = engine.settings();
        // Changes only this run's copy of the options; a typed size is not written to the settings
        // here.
        if (!opt.size_given) played.size = settings.window_size;
        if (opt.fullscreen && !settings.fullscreen) {
            vid::UserSettings s = settings;
            s.fullscreen = true;
            engine.change_settings(s);
        }
        // Read again from the engine, because settings is a copy taken before the change above.
        played.fullscreen = engine.settings().fullscreen;
        return vid::run_desktop(engine, played, opt.frames, load_first_scene);
    }

    // Headless, a scene that cannot be played ends the run: nobody is there to read the panel.
    const float dt = vid::Clock::frame_cap;
    // Held by reference, not copied, so that a refusal added during a frame is seen right after
    // it.
    const auto& refusals = engine.scenes().refusals();
    // With --frames 3, n runs through 0, 1 and 2. A request to quit is looked at before each
    // frame, so it also ends a run without a limit.
    for (long n = 0; !engine.quit_requested() && (opt.frames < 0 || n < opt.frames); ++n) {
        engine.frame(dt);
        if (!refusals.empty()) {
            std::fprintf(stderr, "vidiru: scene \"%s\" cannot be played: %s\n", refusals[0].scene.c_str(),
                         refusals[0].error.c_str());
            return 1;
        }
    }
    return 0;
}
