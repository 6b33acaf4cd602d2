// The progress store: defaults, persistence, damaged files set aside, and writes that survive a
// process killed at any moment.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/store/store.h"
#include "tests/support/test_engine.h"

namespace vid {
namespace {

namespace fs = std::filesystem;

int damaged_files(const std::string& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
    return n;
}

TEST(Store, MissingKeysReadAsZeroAndEmptyAndWritesPersist) {
    const std::string path = test::temp_dir() + "/nested/progress.json";
    {
        Store s(path);
        EXPECT_EQ(s.get_int("id_bahasa"), 0);
        EXPECT_EQ(s.get_string("nama_scene"), "");
        s.set_int("id_bahasa", 6);
        s.set_string("nama_scene", "scene_panti");
        s.set_string("tricky \"key\"\n", "line\nbreak, \"quotes\", 冬 and \\ backslash");
        EXPECT_EQ(s.get_string("id_bahasa"), "");  // an integer key is not a string
    }
    Store again(path);
    EXPECT_EQ(again.get_int("id_bahasa"), 6);
    EXPECT_EQ(again.get_string("nama_scene"), "scene_panti");
    EXPECT_EQ(again.get_string("tricky \"key\"\n"), "line\nbreak, \"quotes\", 冬 and \\ backslash");
    again.delete_all();
    EXPECT_EQ(Store(path).get_int("id_bahasa"), 0);
}

TEST(Store, DamagedFileIsSetAsideAndTheGameStartsClean) {
    const std::string cases[] = {
        "{\"id_player\": \"asd\", \"id_bah",  // cut short
        std::string("\x00\xff\xfe garbage \x01", 12),
        "[1, 2, 3]",
        "{\"id_bahasa\": [1]}",
        "{\"name\": \"\xc3\x28\"}",  // invalid UTF-8
        "{\"id_bahasa\": 99999999999}",
        "{\"id_bahasa\": 18446744073709551615}",  // past 2^63: it must not wrap to -1
    };
    for (const auto& text : cases) {
        const std::string dir = test::temp_dir();
        const std::string path = dir + "/progress.json";
        std::ofstream(path, std::ios::binary) << text;
        Store s(path);
        EXPECT_EQ(s.get_string("id_player"), "") << text;
        EXPECT_EQ(damaged_files(dir), 1) << text;
        s.set_string("id_player", "asd");  // and the fresh store works
        EXPECT_EQ(Store(path).get_string("id_player"), "asd");
    }
}

TEST(Store, InvalidUtf8WrittenByCodeDoesNotBreakTheFile) {
    const std::string dir = test::temp_dir();
    const std::string path = dir + "/progress.json";
    Store s(path);
    s.set_string("name", "bad \xc3\x28 byte");
    s.set_int("kept", 5);
    Store again(path);
    EXPECT_EQ(again.get_int("kept"), 5);
    EXPECT_EQ(damaged_files(dir), 0);
}

TEST(Store, ProcessKilledMidWriteLeavesOldOrNewValue) {
    const std::string dir = test::temp_dir();
    const std::string path = dir + "/progress.json";
    std::mt19937 random(42);
    int last_seen = -1;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store s(path);
            for (int i = s.get_int("counter") + 1;; ++i) {
                s.set_int("counter", i);
                s.set_string("text", std::string(std::size_t(i % 500), 'x'));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        Store s(path);
        EXPECT_EQ(damaged_files(dir), 0) << "round " << round;
        const int counter = s.get_int("counter");
        EXPECT_GE(counter, last_seen) << "round " << round;  // never goes back
        last_seen = counter;
    }
    EXPECT_GT(last_seen, 0);
}

}  // namespace
}  // namespace vid
