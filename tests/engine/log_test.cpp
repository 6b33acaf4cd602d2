// The trace log writes each line as it was given: a line never carries what a longer one before
// it left behind, numbers read the same way every time, and lines from two threads stay whole.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/log.h"

namespace vid {
namespace {

TEST(Log, EachLineIsWrittenAsGivenWhateverCameBefore) {
    log_capture(true);
    log("scenario ", 17, " requested after a much longer line than this one: ", 2.5f, ' ', true);
    log("ok");
    log(0.1 + 0.2, " ", 1e-7, " ", 123456789.0, " ", -3);
    log("");
    log(std::string("lanjuttt "), std::string_view("scene_panti"));
    EXPECT_EQ(log_captured(),
              "scenario 17 requested after a much longer line than this one: 2.5 1\n"
              "ok\n"
              "0.3 1e-07 1.23457e+08 -3\n"
              "\n"
              "lanjuttt scene_panti\n");

    log_capture(true);
    std::thread other([] {
        for (int i = 0; i < 50; ++i) log("from the helper ", i);
    });
    for (int i = 0; i < 50; ++i) log("from the game ", i);
    other.join();
    const std::string both = log_captured();
    log_capture(false);
    int lines = 0;
    for (std::size_t at = 0, end; (end = both.find('\n', at)) != std::string::npos; at = end + 1, ++lines) {
        const std::string line = both.substr(at, end - at);
        EXPECT_TRUE(line.rfind("from the helper ", 0) == 0 || line.rfind("from the game ", 0) == 0) << line;
    }
    EXPECT_EQ(lines, 100);
}

}  // namespace
}  // namespace vid
