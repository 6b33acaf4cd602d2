#include "engine/core/content_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace vid {
namespace {

TEST(ContentLookup, BesideTheExecutableThenShareThenTheSourceTree) {
    const fs::path root = fs::temp_directory_path() / "vidiru_content_lookup";
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
    const std::string exe = (root / "prefix" / "bin" / "vidiru").string();
    const std::string source = (root / "source" / "content").string();

    // Nothing installed: the source tree, even when it is not there either.
    EXPECT_EQ(find_content_root(exe, source), source);

    // A share/vidiru without scenes is not content.
    fs::create_directories(root / "prefix" / "share" / "vidiru");
    EXPECT_EQ(find_content_root(exe, source), source);

    fs::create_directories(root / "prefix" / "share" / "vidiru" / "scenes");
    EXPECT_EQ(find_content_root(exe, source), (root / "prefix" / "share" / "vidiru").string());

    fs::create_directories(root / "prefix" / "bin" / "content" / "scenes");
    EXPECT_EQ(find_content_root(exe, source), (root / "prefix" / "bin" / "content").string());
    fs::remove_all(root);
}

}  // namespace
}  // namespace vid
