// A scene the game asks for that cannot load: the refusal is on screen with a way back or out,
// on a desktop (mouse) and a handheld (touch), and a headless run ends non-zero naming it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_engine.h"

namespace vid {
namespace {

namespace fs = std::filesystem;

struct RefusedRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the game on `content` with `args`; a script (if any) comes on standard input.
RefusedRun run_refused(const std::string& content, const std::string& args, const std::string& script = {}) {
    const std::string dir = test::temp_dir();
    std::ofstream(dir + "/script.txt") << script;
    const std::string cmd = std::string(VIDIRU_BINARY) + " --headless --content " + content + " --store " + dir +
                            "/store.json --log " + dir + "/log.txt " + args +
                            (script.empty() ? std::string() : " --script -") + " < " + dir + "/script.txt 2>" + dir +
                            "/err.txt";
    RefusedRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(dir + "/err.txt").rdbuf();
    r.err = err.str();
    return r;
}

// A copy of the game's content with one line of one scene file changed; returns that line's number.
int break_scene(const std::string& content, const std::string& scene, const std::string& find,
                const std::string& replace) {
    const std::string path = content + "/scenes/" + scene + ".json";
    std::ifstream in(path);
    std::stringstream out;
    std::string line;
    int number = 0, changed = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!changed && line.find(find) != std::string::npos) {
            line.replace(line.find(find), find.size(), replace);
            changed = number;
        }
        out << line << "\n";
    }
    in.close();
    std::ofstream(path) << out.str();
    return changed;
}

std::string content_copy() {
    std::string dir = test::temp_dir() + "/content";
    fs::copy(VIDIRU_CONTENT_DIR, dir, fs::copy_options::recursive);
    return dir;
}

TEST(RefusedScene, BrokenMenuIsShownOverTheSplashAndEndsAHeadlessRun) {
    const std::string content = content_copy();
    const int line = break_scene(content, "scene_menu_utama", "{\"type\": \"sc_isi_dialog_terjemahan_lain\"",
                                 "{\"type\": \"sc_isi_dialog_terjemahan_lain\", \"no_such_field\": 1");
    ASSERT_GT(line, 0);
    const std::string where = "scene_menu_utama.json:" + std::to_string(line) + ":";

    const RefusedRun headless = run_refused(content, "--frames 1200");
    EXPECT_EQ(headless.status, 1);
    EXPECT_NE(headless.err.find(where), std::string::npos) << headless.err;
    EXPECT_NE(headless.err.find("no_such_field"), std::string::npos) << headless.err;

    // The menu itself is what failed, so the panel offers only the way out; a finger works it.
    const std::string script =
        "wait 10.6\nexpect scene == splash_screen\nexpect visible Refusal_panel == true\n"
        "print text Refusal_detail\nexpect refused == scene_menu_utama\nclick Button_refusal_quit\nexpect quit\n";
    for (const char* device : {"desktop", "handheld"}) {
        const RefusedRun r = run_refused(content, std::string("--device ") + device, script);
        EXPECT_EQ(r.status, 0) << device << "\n" << r.err;
        EXPECT_NE(r.out.find(where), std::string::npos) << r.out;
    }
    const RefusedRun menu_button =
        run_refused(content, "", "wait 10.6\nexpect refused == scene_menu_utama\nclick Button_refusal_menu\n");
    EXPECT_EQ(menu_button.status, 1);
    EXPECT_NE(menu_button.err.find("Button_refusal_menu"), std::string::npos) << menu_button.err;

    // A script that does not check for the refusal fails at the line it happened on.
    const RefusedRun unchecked = run_refused(content, "", "wait 5\nwait 6\nprint scene\n");
    EXPECT_EQ(unchecked.status, 1);
    EXPECT_NE(unchecked.err.find("stdin:2: wait 6"), std::string::npos) << unchecked.err;
    EXPECT_NE(unchecked.err.find(where), std::string::npos) << unchecked.err;
}

TEST(RefusedScene, NewGameIntoABrokenChapterLeadsBackToTheMenu) {
    const std::string content = content_copy();
    std::ofstream(content + "/scenes/scene_dibully_di_awal.json")
        << "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\" \"B\"}\n]}\n";
    for (const char* device : {"desktop", "handheld"}) {
        const bool desktop = std::string(device) == "desktop";
        const RefusedRun r =
            run_refused(content, std::string("--device ") + device,
                        std::string("wait 10.6\nframes 1\nclick Button_new_game\nclick Button_lanjut_play\n") +
                            "wait 4.1\nexpect refused == scene_dibully_di_awal\nexpect scene == scene_menu_utama\n"
                            "expect visible Refusal_panel == true\nprint text Refusal_detail\n" +
                            (desktop ? "expect pointer == visible confined\n" : "") +
                            "click Button_refusal_menu\nframes 2\nexpect scene == scene_menu_utama\n"
                            "expect visible kumpulan_panel2x_tombol == true\n");
        EXPECT_EQ(r.status, 0) << device << "\n" << r.err;
        EXPECT_NE(r.out.find("scene_dibully_di_awal.json:3:"), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace vid
