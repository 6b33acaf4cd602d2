// The progress store: defaults, persistence, damaged files set aside, and writes that survive a
// process killed at any moment.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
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

TEST(Store, EveryDamagedCopyKeepsItsOwnName) {
    const std::string dir = test::temp_dir();
    const std::string path = dir + "/progress.json";
    for (int i = 0; i < 3; ++i) {
        std::ofstream(path, std::ios::binary) << "{ damaged " << i;
        Store s(path);
        EXPECT_EQ(s.get_int("x"), 0);
    }
    EXPECT_EQ(damaged_files(dir), 3);
}

TEST(Store, OversizedFileIsDamagedAndReadNoFurther) {
    const std::string dir = test::temp_dir();
    const std::string path = dir + "/progress.json";
    {
        std::ofstream out(path, std::ios::binary);
        out << "{\"big\": \"" << std::string(std::size_t(Store::max_file_size), 'x') << "\"}";
    }
    Store s(path);
    EXPECT_EQ(s.get_string("big"), "");
    EXPECT_TRUE(s.saving());
    EXPECT_EQ(damaged_files(dir), 1);
}

// A store that is there but cannot be read is not damage: it stays as it is, and the run saves
// nothing rather than replacing the player's progress with first-run values.
TEST(Store, UnreadableStoreIsLeftAloneAndNothingIsSaved) {
    const std::string dir = test::temp_dir();
    const std::string kept = "{\"id_player\": \"asd\", \"id_cekpoin\": 2}\n";
    auto contents = [](const std::string& path) {
        std::stringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    };

    // No read permission (a child without root's powers, as the player would be).
    const std::string locked = dir + "/locked/progress.json";
    fs::create_directories(dir + "/locked");
    fs::permissions(dir + "/locked", fs::perms::all);
    std::ofstream(locked) << kept;
    fs::permissions(locked, fs::perms::none);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        Store s(locked);
        s.set_int("id_cekpoin", 0);
        _exit(!s.saving() && s.problem().find("cannot be read") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contents(locked), kept);
    EXPECT_EQ(damaged_files(dir + "/locked"), 0);

    // A pipe or a folder at the store's path: the start must not wait on it or move it.
    const std::string pipe = dir + "/pipe/progress.json";
    fs::create_directories(dir + "/pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir + "/folder/progress.json";
    fs::create_directories(folder);
    for (const std::string& path : {pipe, folder}) {
        Store s(path);
        EXPECT_FALSE(s.saving()) << path;
        EXPECT_NE(s.problem().find("not a regular file"), std::string::npos) << s.problem();
        s.set_string("id_player", "asd");
        EXPECT_FALSE(fs::is_regular_file(path)) << path;
        EXPECT_EQ(damaged_files(fs::path(path).parent_path()), 0) << path;
    }
}

TEST(Store, SecondCopyOfTheGameReadsButDoesNotWrite) {
    const std::string path = test::temp_dir() + "/progress.json";
    Store first(path);
    first.set_int("id_bahasa", 3);
    {
        Store second(path);
        EXPECT_EQ(second.get_int("id_bahasa"), 3);
        EXPECT_FALSE(second.saving());
        EXPECT_NE(second.problem().find("another copy"), std::string::npos) << second.problem();
        second.set_int("id_bahasa", 5);
        first.set_int("id_cekpoin", 1);
    }
    EXPECT_TRUE(first.saving());
    first.set_int("sudah_tamat", 1);
}

TEST(Store, WritesNeverGoThroughALinkBesideTheStore) {
    const std::string dir = test::temp_dir();
    const std::string path = dir + "/progress.json";
    const std::string victim = dir + "/victim.txt";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, path + ".tmp");
    {
        Store s(path);
        s.set_int("id_bahasa", 2);
        s.set_string("nama_scene", "scene_panti");
    }
    std::stringstream text;
    text << std::ifstream(victim).rdbuf();
    EXPECT_EQ(text.str(), "precious");
    EXPECT_EQ(Store(path).get_int("id_bahasa"), 2);
    // Nothing of ours is left behind but the store and its lock.
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "progress.json" || name == "progress.json.lock" || name == "victim.txt" ||
                    name == "progress.json.tmp")
            << name;
    }
}

TEST(Store, BatchReachesTheFileInOneWrite) {
    const std::string path = test::temp_dir() + "/progress.json";
    Store s(path);
    {
        Store::Batch batch(s);
        s.set_string("id_player", "asd");
        EXPECT_EQ(s.get_string("id_player"), "asd");  // readable at once
        s.set_int("mouse_sensitivity", 25);
        {
            Store::Batch inner(s);
            s.set_int("id_cekpoin", 0);
        }
        EXPECT_FALSE(fs::exists(path));  // nothing written until the outermost batch ends
    }
    const Store reader(path);
    EXPECT_EQ(reader.get_string("id_player"), "asd");
    EXPECT_EQ(reader.get_int("mouse_sensitivity"), 25);
    EXPECT_TRUE(reader.has_key("id_cekpoin"));
}

// The file is replaced on every real write (a new inode each time); writing what it already holds
// leaves it alone, in a fresh run as in the run that wrote it.
TEST(Store, WritingWhatTheFileHoldsLeavesTheFileAlone) {
    const std::string path = test::temp_dir() + "/progress.json";
    auto inode = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    {
        Store s(path);
        s.set_string("demo", "no");
        const ino_t first = inode();
        ASSERT_NE(first, 0u);
        s.set_string("demo", "no");
        EXPECT_EQ(inode(), first);
        s.set_string("demo", "ya");
        EXPECT_NE(inode(), first);
    }
    struct Case {
        const char* what;
        std::function<void(Store&)> write;
        bool rewrites;
    };
    const Case cases[] = {
        {"the same string", [](Store& s) { s.set_string("demo", "ya"); }, false},
        {"the same integer", [](Store& s) { s.set_int("id_bahasa", 3); }, false},
        {"deleting a key that is not there", [](Store& s) { s.delete_key("sudah_rating"); }, false},
        {"another integer", [](Store& s) { s.set_int("id_bahasa", 4); }, true},
        {"the integer's digits as a string", [](Store& s) { s.set_string("id_bahasa", "3"); }, true},
        {"a new key", [](Store& s) { s.set_int("sudah_tamat", 0); }, true},
        {"deleting a key", [](Store& s) { s.delete_key("demo"); }, true},
    };
    for (const Case& c : cases) {
        {
            Store s(path);
            s.delete_all();
            s.set_string("demo", "ya");
            s.set_int("id_bahasa", 3);
        }
        Store s(path);
        const ino_t before = inode();
        c.write(s);
        EXPECT_EQ(inode() != before, c.rewrites) << c.what;
        EXPECT_EQ(Store(path).get_int("id_bahasa"), s.get_int("id_bahasa")) << c.what;
        EXPECT_EQ(Store(path).get_string("id_bahasa"), s.get_string("id_bahasa")) << c.what;
    }
}

// Places made ahead for keys not yet written (and places left by deleted keys) must not show:
// such a key reads as never written, a recycled place carries only its new key and value, and the
// file holds exactly the keys written.
TEST(Store, RoomForNewKeysNeitherShowsNorReachesTheFile) {
    const std::string path = test::temp_dir() + "/progress.json";
    auto file_text = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Store s(path);
    s.make_room_for_new_keys(2);
    for (const char* key : {"sudah_tamat", ""}) {
        EXPECT_FALSE(s.has_key(key));
        EXPECT_FALSE(s.holds_int(key));
        EXPECT_EQ(s.get_int(key), 0);
        EXPECT_EQ(s.get_string(key), "");
    }
    EXPECT_FALSE(fs::exists(path));

    // Each new key below takes the place the key before it left: string to integer, integer to
    // string, string to string.
    s.set_string("nama_scene", "a scene name long enough to need room of its own");
    s.delete_key("nama_scene");
    s.set_int("sudah_tamat", 1);
    s.delete_key("sudah_tamat");
    s.set_string("id_player", "asd");
    s.delete_all();
    s.set_string("demo", "ya");
    s.set_int("a_key_much_longer_than_the_room_kept_for_one", 7);
    for (const char* key : {"nama_scene", "sudah_tamat", "id_player"}) EXPECT_FALSE(s.has_key(key)) << key;
    EXPECT_FALSE(s.holds_int("demo"));
    EXPECT_EQ(s.get_int("demo"), 0);
    EXPECT_EQ(s.get_string("demo"), "ya");
    const std::string expected = "{\n \"a_key_much_longer_than_the_room_kept_for_one\": 7,\n \"demo\": \"ya\"\n}\n";
    EXPECT_EQ(file_text(), expected);
    s.make_room_for_new_keys(Store::new_keys_kept);  // as at a scene load
    EXPECT_EQ(file_text(), expected);
    const Store again(path);
    EXPECT_FALSE(again.has_key("sudah_tamat"));
    EXPECT_EQ(again.get_string("demo"), "ya");
    EXPECT_EQ(again.get_int("a_key_much_longer_than_the_room_kept_for_one"), 7);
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
