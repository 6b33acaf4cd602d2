/*
 * Routes callers through one unowned, unsynchronised pointer; the headless fallback is built at
 * the first call that finds it null.
 */
#include "engine/audio/audio_backend.h"

#include "engine/audio/headless_audio_backend.h"

namespace vid {
namespace {
AudioBackend* installed = nullptr;
}

AudioBackend& audio_backend() {
    if (installed) return *installed;
    static HeadlessAudioBackend headless;
    return headless;
}

void install_audio_backend(AudioBackend* backend) { installed = backend; }

}  // namespace vid
