/*
 * Gives tests throwaway directories, scenes loaded from JSON text, and script runs with their
 * output captured. A scene text is written to a file in a fresh directory and then goes through
 * the engine's ordinary loader, which takes a path. The directories made here are recorded in one
 * static list, whose destructor deletes them at normal program exit.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/script/script_runner.h"

namespace vid::test {

Scene* TestEngine::load_text(const std::string& json, const std::string& name) {
    const std::string dir = temp_dir();
    const std::string path = dir + "/" + name + ".json";
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before load_now opens it.
    std::ofstream(path) << json;
    const bool ok = engine.scenes().load_now(path);
    EXPECT_TRUE(ok) << "fixture scene refused (see the log)";
    return ok ? engine.scenes().active() : nullptr;
}

ScriptRun run_script_text(Engine& engine, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
    const int status = run_script(engine, in, "walk", out);
    std::cerr.rdbuf(old);
    return {status, out.str(), err.str()};
}

namespace {

// Every directory a test asked for is removed when the test program ends, so thousands of runs leave
// nothing behind in the temporary folder. A test that crashes leaves its directory for a look.
class TempDirs {
public:
    ~TempDirs() {
        for (const auto& dir : dirs_) {
            // The error_code overload reports a failed delete instead of throwing, and an
            // exception leaving this destructor would end the program.
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }

    void keep(std::filesystem::path dir) {
        const std::lock_guard lock(mutex_);
        dirs_.push_back(std::move(dir));
    }

private:
    std::mutex mutex_;
    std::vector<std::filesystem::path> dirs_;
};

TempDirs& temp_dirs() {
    static TempDirs dirs;
    return dirs;
}

}  // namespace

std::string temp_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // A parameterized test has slashes in its name: "Sizes/Grid.Fits/0" must become
    // "Sizes_Grid.Fits_0", or create_directories would nest folders and only the innermost would
    // be recorded for removal.
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir =
        std::filesystem::temp_directory_path() / ("vidiru-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    temp_dirs().keep(dir);
    return dir.string();
}

}  // namespace vid::test
