// The frames of timed sequences, kept for reuse. Frames are sorted by size into classes 64 bytes
// apart; a finished sequence's frame waits in its class's list for the next sequence of that
// class. Each class keeps a hundred or so at most, and frames past the largest class are not kept.
// The story holds about 60 sequences of one size at once at its busiest (the balance walk); the
// small classes are filled ahead to more than that at each scene load.
#include <new>

#include "engine/time/sequence.h"

namespace vid {
namespace {

// With the address sanitizer on, every frame goes back to the heap, so a use after the end of a
// sequence is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool keep_frames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool keep_frames = false;
#else
constexpr bool keep_frames = true;
#endif
#else
constexpr bool keep_frames = true;
#endif

constexpr std::size_t step = 64, classes = 32, kept_per_class = 128;
// Filled ahead at each scene load: this many spare frames in each class up to 512 bytes.
constexpr std::size_t ready_classes = 8, ready_per_class = 96;

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destroyed: frames still kept when a thread ends stay with the process.
struct FramePool {
    FreeFrame* free[classes] = {};
    std::size_t kept[classes] = {};
};
thread_local FramePool pool;

// Class c holds the sizes above c * step, up to (c + 1) * step.
std::size_t class_of(std::size_t size) { return size == 0 ? 0 : (size - 1) / step; }

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const std::size_t c = class_of(size);
    if (!keep_frames || c >= classes) return ::operator new(size);
    if (FreeFrame* f = pool.free[c]) {
        pool.free[c] = f->next;
        --pool.kept[c];
        return f;
    }
    return ::operator new((c + 1) * step);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = class_of(size);
    if (!keep_frames || c >= classes || pool.kept[c] >= kept_per_class) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = pool.free[c];
    pool.free[c] = f;
    ++pool.kept[c];
}

void keep_sequence_frames_ready() {
    if (!keep_frames) return;
    for (std::size_t c = 0; c < ready_classes; ++c)
        while (pool.kept[c] < ready_per_class) {
            auto* f = static_cast<FreeFrame*>(::operator new((c + 1) * step));
            f->next = pool.free[c];
            pool.free[c] = f;
            ++pool.kept[c];
        }
}

}  // namespace vid
