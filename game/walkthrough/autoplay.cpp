/*
 * Plays the game from the active scene onward by running one walkthrough script per scene, named
 * after the scene. After each script it compares the scene manager's state with what it was
 * before, and from that decides whether to go on with the new scene, finish or stop. It returns 0
 * when the story reaches the main menu again or the game quits, autoplay_stopped where a
 * walkthrough or a loadable scene is lacking, and 1 for other failures.
 */
#include "game/walkthrough/autoplay.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"
#include "game/walkthrough/monkey.h"
#include "game/walkthrough/story_log.h"

namespace vid {
namespace {

constexpr const char* main_menu = "scene_menu_utama";
// More scene changes than the story has (ten scenes, a few reloads): a chain that loops stops.
constexpr int max_scenes = 40;

// The language, picked the way a player picks it: the language button, then the language (the
// menu goes back to its main panel by itself).
int pick_language(Engine& engine, int language, std::ostream& out) {
    // The two expect lines make the script fail unless the main panel is back and the choice was
    // stored. Language 1, for example, clicks Button_bahasa_1 and expects id_bahasa to be 1.
    std::istringstream script(
        "frames 1\nclick Button_pilih_bahasa\nclick Button_bahasa_" + std::to_string(language) +
        "\nexpect visible Button_new_game == true\nexpect store id_bahasa == " + std::to_string(language) + "\n");
    return run_script(engine, script, "autoplay (language " + std::to_string(language) + ")", out);
}

int play_chain(Engine& engine, const AutoplayOptions& options, Monkey* monkey, std::ostream& out) {
    namespace fs = std::filesystem;
    const bool log_was_on = story_log_on();
    set_story_log(true);
    // A destructor puts the story log back as it was, which covers each of the many returns below.
    struct Restore {
        bool on;
        ~Restore() { set_story_log(on); }
    } restore{log_was_on};

    SceneManager& scenes = engine.scenes();
    // A negative language means none was asked for, so it counts as picked from the start.
    bool played_a_chapter = false, language_picked = options.language < 0;
    for (int n = 0; n < max_scenes; ++n) {
        const std::string scene = scenes.active_name();
        if (scene.empty()) {
            out << "autoplay: no scene is loaded\n";
            return 1;
        }
        // The menu is visited at both ends of the story; this flag tells the closing visit from
        // the opening one, whose walkthrough still has to be played.
        if (scene == main_menu && played_a_chapter) {
            out << "autoplay: the story is over and the game is back at the main menu\n";
            return 0;
        }
        if (scene != main_menu && scene != "splash_screen") played_a_chapter = true;

        const fs::path file = fs::path(options.walkthroughs) / (scene + ".txt");
        std::ifstream in(file);
        if (!in) {
            out << "autoplay stopped in \"" << scene << "\": it has no walkthrough yet (" << file.string() << ")\n";
            return autoplay_stopped;
        }
        out << "-- " << scene << '\n';
        out.flush();
        if (scene == main_menu && !language_picked) {
            language_picked = true;
            if (pick_language(engine, options.language, out) != 0) {
                out << "autoplay stopped in \"" << scene << "\": the language could not be picked\n";
                return 1;
            }
        }

        // Both are taken before any script runs, since the checks after it need the earlier state
        // to tell whether the scene changed or another was asked for.
        const Scene* before = scenes.active();
        const std::string asked_before = scenes.last_requested();
        // The scene has its first frame before its walkthrough acts, as a player sees it before
        // reaching for anything: what the last chapter left behind (a locked pointer) is the new
        // scene's to change first.
        std::istringstream first_frame("frames 1\n");
        std::stringstream walkthrough;
        walkthrough << in.rdbuf();
        int status = run_script(engine, first_frame, file.string(), out);
        if (status == 0) {
            // str() copies the text without moving the read position, so the runner still starts
            // at the first line. The monkey's copy is cleared on failure too, so it does not carry
            // over to the next scene.
            if (monkey) monkey->set_walkthrough(walkthrough.str());
            status = run_script(engine, walkthrough, file.string(), out);
            if (monkey) monkey->set_walkthrough("");
        }
        if (status != 0) {
            out << "autoplay stopped in \"" << scene << "\": its walkthrough failed (see above)\n";
            return 1;
        }
        if (engine.quit_requested()) {
            out << "autoplay: the game quit in \"" << scene << "\"\n";
            return 0;
        }
        // A different active scene means the story moved on. Past this point it did not: either a
        // newly requested scene failed to become active, or none was requested.
        if (scenes.active() != before) continue;
        if (scenes.last_requested() != asked_before && !scenes.last_requested().empty()) {
            out << "autoplay stopped in \"" << scene << "\": it asked for \"" << scenes.last_requested()
                << "\", which cannot be loaded yet\n";
            return autoplay_stopped;
        }
        out << "autoplay stopped in \"" << scene << "\": its walkthrough ended without asking for the next scene\n";
        return 1;
    }
    out << "autoplay stopped: more than " << max_scenes << " scene changes, the chain loops\n";
    return 1;
}

}  // namespace

int run_autoplay(Engine& engine, const AutoplayOptions& options, std::ostream& out) {
    std::optional<Monkey> monkey;
    // The monkey lives here, outside the chain, so its totals can be printed however the chain
    // ended.
    if (options.monkey) monkey.emplace(*options.monkey);
    const int status = play_chain(engine, options, monkey ? &*monkey : nullptr, out);
    if (monkey)
        out << "monkey " << *options.monkey << ": " << monkey->bursts() << " bursts, " << monkey->inputs()
            << " extra inputs\n";
    return status;
}

}  // namespace vid
