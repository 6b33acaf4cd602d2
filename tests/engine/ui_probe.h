#pragma once
// Test components the UI fixtures bind to: operations that record what reached them, and a
// pointer handler that records its events.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace vid::test {

class ui_probe : public Component {
public:
    std::vector<std::string> calls;

    void hit() { calls.push_back("hit"); }
    void hit_int(int v) { calls.push_back("int " + std::to_string(v)); }
    void hit_float(float v) { calls.push_back("float " + std::to_string(v)); }
    // By value, as the game's operations that take a text are written.
    void hit_string(std::string v) { calls.push_back("string " + v); }  // NOLINT(performance-unnecessary-value-param)
    void hit_bool(bool v) { calls.push_back(v ? "bool true" : "bool false"); }
};

class pointer_probe : public Component, public PointerHandler {
public:
    struct Seen {
        std::string kind;
        PointerEvent event;
        vec2 local{0};
    };
    std::vector<Seen> seen;

    void on_pointer_down(const PointerEvent& e) override { record("down", e); }
    void on_drag(const PointerEvent& e) override { record("drag", e); }
    void on_pointer_up(const PointerEvent& e) override { record("up", e); }
    void on_pointer_click(const PointerEvent& e) override { record("click", e); }
    std::string kinds() const;

private:
    void record(const char* kind, const PointerEvent& e);
};

}  // namespace vid::test
