// The headless runner as QA uses it: a real process, a script on standard input, its output and
// its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/test_engine.h"

namespace vid {
namespace {

struct GameRun {
    // Holds -1 when the command did not end by exiting, so such a run cannot match an expected 0
    // or 1.
    int status;
    std::string out;
    std::string log;
};

// Runs the built binary through the shell and collects what it leaves behind. args goes into the
// command unquoted, so the shell splits it into words and a value with spaces needs quotes of its
// own. No store.json is written here beforehand; a script that needs stored values sets them with
// its own lines.
GameRun run_game(const std::string& script, const std::string& args = "") {
    const std::string dir = test::temp_dir();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the command reads it.
    std::ofstream(dir + "/script.txt") << script;
    const std::string cmd = std::string(VIDIRU_BINARY) + " --headless --store " + dir + "/store.json --log " + dir +
                            "/log.txt " + args + " --script - < " + dir + "/script.txt 2>" + dir + "/err.txt";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose waits for the command to end, so the files below are read after the game has finished
    // with them. It returns a wait status, not an exit code, hence the two macros on the next
    // line.
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream log;
    log << std::ifstream(dir + "/log.txt").rdbuf() << std::ifstream(dir + "/err.txt").rdbuf();
    r.log = log.str();
    return r;
}

// Waiting 11 seconds passes the moment, 10.5, at which the game asks for the menu. The script sets
// no store values, so the two printed ones come from the game itself.
TEST(ScriptRunner, FirstRunSeedsTheStoreAndAsksForTheMenu) {
    const GameRun r = run_game("wait 11\nprint store id_player\nprint store mouse_sensitivity\n");
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.out, "asd\n25\n");
    EXPECT_NE(r.log.find("load scene \"scene_menu_utama\" requested at 10.5"), std::string::npos) << r.log;
}

// The waits straddle 10.5: at 10.4 nothing has been requested and the print gives an empty line,
// and 0.2 later, at 10.6, the name is there.
TEST(ScriptRunner, PrintsTheLastRequestedScene) {
    const GameRun r = run_game("print requested\nwait 10.4\nprint requested\nwait 0.2\nprint requested\n");
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.out, "\n\nscene_menu_utama\n");
}

TEST(ScriptRunner, FailuresStopTheRunWithStatusOneAndTheLine) {
    struct Case {
        std::string script;
        const char* mentions;
    } cases[] = {
        {"frames 1\nexpect store id_player == someone\n", ":2:"},
        {"frames 1\n\nprint active Nobody\n", ":3:"},
        {"call sc_splash_screen.no_such_op\n", "no operation"},
        {"call NoSuchType.x\n", "unknown component type"},
        {"set sc_splash_screen.nothing 1\n", "no field"},
        {"jump 3\n", "unknown command"},
        {"key down NotAKey\n", "unknown key"},
        {"wait nan\n", "usage: wait"},
        {"wait inf\n", "usage: wait"},
        {"store set id_bahasa int 4294967297\n", "usage: store"},
        {"frames 1000000000000\n", "usage: frames"},
        {"wait 1000000000000000\n", "usage: wait"},
        {"frames 1\nexpect quit\n", "expected the game to have quit"},
        // The exit button quits: the lines after it cannot run and must not pass unnoticed.
        {"wait 10.6\nframes 1\ncall sc_main_menu.fungsi_tombol_exit\n# gone\nexpect scene == nowhere\n",
         ":5: expect scene == nowhere\n  the game quit at line 3"},
        {"wait 10.6\ncall sc_main_menu.fungsi_tombol_exit\nexpect quit\nprint scene\n", ":4:"},
        {"frames 1\n" + std::string(70000, 'x') + "\nprint scene\n", ":2:"},
        {"call sc_splash_screen.fungsi_restart " + std::string(60000, '[') + "\n", "nests more than 256 deep"},
    };
    // Cases run in processes of their own, because the first failing line ends a run.
    for (const auto& c : cases) {
        const GameRun r = run_game(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.log.find(c.mentions), std::string::npos) << c.script << "\n" << r.log;
    }
}

// A key never written prints as an empty line rather than failing, which is the blank between "3"
// and "true". The closing expect prints nothing when it holds.
TEST(ScriptRunner, PrintsFieldsActiveFlagsAndStoreValues) {
    const GameRun r = run_game(
        "store set nama_scene string scene_rumah_rizud\n"
        "store set id_cekpoin int 3\n"
        "print store nama_scene\nprint store id_cekpoin\nprint store never_written\n"
        "print active Splash\nprint tag Splash\nprint scene\n"
        "call sc_splash_screen.fungsi_restart\nframes 1\nprint scene\n"
        "expect time > 0\n");
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.out, "scene_rumah_rizud\n3\n\ntrue\nUntagged\nsplash_screen\nsplash_screen\n");
}

TEST(ScriptRunner, ScriptThatMeansToQuitSaysSoAndByteOrderMarkIsNotACommand) {
    // In C++ a hex escape takes in as many hex digits as follow it. "\xBF" ends here only because
    // p is not one; a script starting with "call" or "click" would need the literal split after
    // the mark.
    const GameRun quits =
        run_game("\xEF\xBB\xBFprint scene\nwait 10.6\nframes 1\nclick Button_exit_game\nexpect quit\n");
    EXPECT_EQ(quits.status, 0) << quits.log;
    EXPECT_EQ(quits.out, "splash_screen\n");
}

// A line of spacing alone (a form feed a text editor left, a vertical tab) is blank, not a command.
TEST(ScriptRunner, LinesOfSpacingAloneAreBlank) {
    // Taken as commands, these lines would end the run with status 1, as "jump 3" does above, and
    // the second print would be lost.
    const GameRun r = run_game("print scene\n\f\n\v \t\nprint scene\n");
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.out, "splash_screen\nsplash_screen\n");
}

// Status 2 sets a bad command line apart from a script that failed, which gives 1. The pair of
// quotes in one case reaches the program as an empty argument, and the last case names a folder as
// the script.
TEST(ScriptRunner, MalformedOptionsAreRefusedWithStatusTwo) {
    const std::string dir = test::temp_dir();
    for (const std::string& args :
         std::vector<std::string>{"--frames 5x", "--frames -5", "--frames 99999999999999", "--frames ''", "--seed -1",
                                  "--seed 4294967296", "--seed 1e3", "--script " + dir}) {
        const std::string cmd = std::string(VIDIRU_BINARY) + " --headless --store " + dir + "/store.json " + args +
                                " >/dev/null 2>" + dir + "/err.txt";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
        std::stringstream err;
        err << std::ifstream(dir + "/err.txt").rdbuf();
        // Cuts the case at its first space, so "--frames 5x" requires the message to name
        // "--frames".
        EXPECT_NE(err.str().find(args.substr(0, args.find(' '))), std::string::npos) << args << ": " << err.str();
    }
    // 4294967295 is 2^32 - 1, the largest seed accepted; the list above refuses the next number
    // up.
    const std::string ok =
        std::string(VIDIRU_BINARY) + " --headless --store " + dir + "/store.json --seed 4294967295 --frames 3";
    // The raw wait status can be compared with 0 directly, since a normal exit with code 0 is
    // encoded as 0.
    EXPECT_EQ(std::system(ok.c_str()), 0);
}

TEST(ScriptRunner, HelpFitsOneScreen) {
    FILE* p = popen((std::string(VIDIRU_BINARY) + " --help").c_str(), "r");
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("--headless"), std::string::npos);
    EXPECT_NE(out.find("--script"), std::string::npos);
    EXPECT_LE(std::count(out.begin(), out.end(), '\n'), 24);
}

}  // namespace
}  // namespace vid
