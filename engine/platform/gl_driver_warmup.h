#pragma once
// Most of opening the window is the GL driver mapping its libraries into the game (a software
// driver brings all of LLVM). A helper starts the driver on an EGL display of its own, with no
// window or screen (Mesa's surfaceless platform), while SDL connects to the screen; the window's
// display then finds the libraries in place. The helper's display is let go once the window's
// context exists, so the driver stays loaded in between. Without that platform nothing is
// started, and the window starts its driver as it always did.
#include <thread>

namespace vid {

class GlDriverWarmup {
public:
    GlDriverWarmup() = default;
    ~GlDriverWarmup();
    GlDriverWarmup(const GlDriverWarmup&) = delete;
    GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

    void start();
    // Before the window's own GL starts: the two never start a driver at the same moment.
    void wait();
    // Once the window's context exists (or the window has failed).
    void finish();

private:
    std::thread helper_;
    void* display_ = nullptr;  // the helper's EGLDisplay, when it initialised one
};

}  // namespace vid
