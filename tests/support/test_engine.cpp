#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace vid::test {

Scene* TestEngine::load_text(const std::string& json, const std::string& name) {
    const std::string dir = temp_dir();
    const std::string path = dir + "/" + name + ".json";
    std::ofstream(path) << json;
    const bool ok = engine.scenes().load_now(path);
    EXPECT_TRUE(ok) << "fixture scene refused (see the log)";
    return ok ? engine.scenes().active() : nullptr;
}

std::string temp_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir =
        std::filesystem::temp_directory_path() / ("vidiru-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace vid::test
