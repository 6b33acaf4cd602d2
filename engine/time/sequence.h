#pragma once
// Timed sequences are C++20 coroutines:
//
//     Sequence proses_bel_pintu_bunyi() {
//         pintu_bel_bunyi = false;
//         co_await wait(5);
//         ...
//     }
//
// Calling one runs it at once up to its first wait, inside the call. Waits count game time, so a
// time scale of 0 holds them. The active scene's scheduler keeps every suspended sequence and
// destroys them all when the scene unloads; nothing else cancels a sequence, except destroying
// the component that runs it.
#include <coroutine>
#include <cstddef>
#include <type_traits>

namespace vid {

class Component;
class Scheduler;

class Sequence {
public:
    struct promise_type {
        promise_type() = default;
        // A member coroutine receives its object first: the sequence belongs to that component.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) owner = &first;
        }
        Sequence get_return_object() { return Sequence{}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a pool that keeps the ones of finished sequences for the next of the same
        // size: a sequence started every frame or on a timer allocates only the first time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Component* owner = nullptr;
    };
};

using SequenceHandle = std::coroutine_handle<Sequence::promise_type>;

// Tops up the pool's spare frames of the small sizes, where the story's sequences fall, to more than
// the story ever holds at once (the balance walk starts one a frame for a second, each waiting
// 3 s): done at each scene load, so such a burst in the middle of a chapter allocates nothing.
// Does nothing under the address sanitizer, where every frame comes from the heap.
void keep_sequence_frames_ready();

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (resumes on the first frame at or past the time).
inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }
// Waits until the next frame.
inline WaitFrame next_frame() { return WaitFrame{}; }

}  // namespace vid
