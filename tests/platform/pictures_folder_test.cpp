/*
 * Checks the order in which the sources of the picture folder are tried, and that two screenshots
 * taken at the same moment get different names.
 */
#include "engine/platform/pictures_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_engine.h"

namespace vid {
namespace {

TEST(PicturesFolder, FromTheEnvironmentTheDesktopsListOrHome) {
    // An empty `xdg` counts as unset, like null: the third row falls through to the list's
    // /mnt/photos. With no usable entry there either, the answer is Pictures under the home
    // folder.
    const struct {
        const char* xdg;
        const char* dirs;
        const char* want;
    } rows[] = {
        {"/srv/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/srv/shots"},
        {nullptr, "# written by xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/p/Bilder"},
        {"", "XDG_PICTURES_DIR=\"/mnt/photos\"", "/mnt/photos"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/\"", "/home/p/Pictures"},  // home itself means none
        {nullptr, "", "/home/p/Pictures"},
    };
    for (const auto& row : rows) EXPECT_EQ(pictures_folder(row.xdg, "/home/p", row.dirs), row.want) << row.dirs;
}

TEST(PicturesFolder, EveryShotGetsItsOwnFile) {
    const std::string dir = test::temp_dir();
    const std::time_t when = 1766530000;
    const std::string first = screenshot_path(dir, when);
    EXPECT_EQ(std::filesystem::path(first).extension(), ".png");
    // Folder and time are the same for both calls, so only this file's presence can make the
    // second name differ.
    std::ofstream(first) << "x";
    const std::string second = screenshot_path(dir, when);
    EXPECT_NE(first, second);
    EXPECT_EQ(std::filesystem::path(second).parent_path(), std::filesystem::path(dir));
}

}  // namespace
}  // namespace vid
