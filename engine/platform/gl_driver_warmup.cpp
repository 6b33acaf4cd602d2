/*
 * Loads EGL by hand and initialises a surfaceless display on a helper thread, so the driver is
 * already mapped when the window needs it. start() launches the helper, wait() joins it, and
 * finish() joins and then terminates the display. Any missing library, function or extension ends
 * the attempt quietly with no display held.
 */
#include "engine/platform/gl_driver_warmup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <cstring>

namespace vid {
namespace {

// EGL as the window will load it (SDL opens the same library), looked up by hand: the helper must
// never stop the game over a function the driver does not have.
struct Egl {
    void* library = nullptr;
    PFNEGLGETPROCADDRESSPROC get_proc = nullptr;
    PFNEGLQUERYSTRINGPROC query_string = nullptr;
    PFNEGLGETPLATFORMDISPLAYEXTPROC platform_display = nullptr;
    PFNEGLINITIALIZEPROC initialize = nullptr;
    PFNEGLTERMINATEPROC terminate = nullptr;
    PFNEGLRELEASETHREADPROC release_thread = nullptr;

    // The library handle is kept even when a later check fails.
    bool open() {
        library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        get_proc = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(library, "eglGetProcAddress"));
        query_string = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(dlsym(library, "eglQueryString"));
        initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(library, "eglInitialize"));
        terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(library, "eglTerminate"));
        release_thread = reinterpret_cast<PFNEGLRELEASETHREADPROC>(dlsym(library, "eglReleaseThread"));
        if (!get_proc || !query_string || !initialize || !terminate || !release_thread) return false;
        // Asked without a display, EGL lists its client extensions, or returns null if it cannot.
        const char* extensions = query_string(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!extensions || !std::strstr(extensions, "EGL_EXT_platform_base") ||
            !std::strstr(extensions, "EGL_MESA_platform_surfaceless"))
            return false;
        // An extension function need not be exported by the library, so it is fetched through
        // eglGetProcAddress rather than dlsym.
        platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(get_proc("eglGetPlatformDisplayEXT"));
        return platform_display != nullptr;
    }
};

Egl& egl() {
    static Egl the;
    return the;
}

}  // namespace

void GlDriverWarmup::start() {
    // Does nothing while a helper is unjoined or a display is held.
    if (helper_.joinable() || display_) return;
    helper_ = std::thread([this] {
        Egl& e = egl();
        if (!e.library && !e.open()) return;
        // An earlier open() that failed its checks leaves the library set but this pointer null.
        if (!e.platform_display) return;
        EGLDisplay display = e.platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY) return;
        EGLint major = 0, minor = 0;
        // Written on the helper thread, so display_ may be read elsewhere only after the join.
        if (e.initialize(display, &major, &minor)) display_ = display;
        // Lets go of EGL's state for this thread before it ends; the display stays initialised.
        e.release_thread();
    });
}

void GlDriverWarmup::wait() {
    if (helper_.joinable()) helper_.join();
}

// Joining first makes display_ settled. Clearing it afterwards makes a second call harmless, such
// as the destructor's.
void GlDriverWarmup::finish() {
    wait();
    if (display_) egl().terminate(static_cast<EGLDisplay>(display_));
    display_ = nullptr;
}

GlDriverWarmup::~GlDriverWarmup() { finish(); }

}  // namespace vid
