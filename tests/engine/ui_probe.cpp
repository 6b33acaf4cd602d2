/*
 * Turns each pointer callback into a stored record that tests read back in order, and registers
 * both probe types so that scene text can name them.
 */
#include "tests/engine/ui_probe.h"

#include "engine/core/reflection.h"
#include "engine/ui/rect_layout.h"

namespace vid::test {

void pointer_probe::record(const char* kind, const PointerEvent& e) {
    Seen s{kind, e};
    // An owner without a RectLayout leaves local at zero.
    if (auto* layout = get_component<RectLayout>()) layout->screen_to_local(e.position, s.local);
    seen.push_back(s);
}

std::string pointer_probe::kinds() const {
    std::string out;
    for (const auto& s : seen) out += (out.empty() ? "" : " ") + s.kind;
    return out;
}

}  // namespace vid::test

namespace vid {
using test::pointer_probe;
using test::ui_probe;

VID_REGISTER(ui_probe) {
    OP(hit);
    OP(hit_int);
    OP(hit_float);
    OP(hit_string);
    OP(hit_bool);
}

VID_REGISTER(pointer_probe) {}
}  // namespace vid
