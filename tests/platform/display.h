#pragma once
// Tests that need a display: run them under Xvfb when there is none, and skip (saying why) when
// Xvfb itself is missing.
#include <string>
#include <vector>

namespace vid::test {

// Whether xvfb-run is installed.
bool have_xvfb();
// Runs a program (under `xvfb-run -a` when `under_xvfb`) and returns its exit status; its output
// goes to `log_path`.
int run_program(const std::vector<std::string>& args, bool under_xvfb, const std::string& log_path);
// A whole file as text (a program's output, its trace log, a store); empty when it cannot be read.
std::string read_text(const std::string& path);

}  // namespace vid::test
