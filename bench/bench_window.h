#pragma once
// The hidden window and renderer a drawing benchmark draws with, at 1280x720.
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/sdl_window.h"

namespace vid {

struct BenchWindow {
    static constexpr ivec2 size{1280, 720};
    SdlWindow window;
    GlRenderer renderer;

    // False, with the reason, when no display or no GL is to be had.
    bool open(Engine& engine, std::string& why) {
        if (!window.open(WindowOptions{size, false, true, false, {}}, why) ||
            !renderer.init(engine.content_root(), why))
            return false;
        engine.input().screen_size = size;
        return true;
    }
};

}  // namespace vid
