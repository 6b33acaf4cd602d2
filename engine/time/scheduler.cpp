#include "engine/time/scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace vid {
namespace {
Scheduler* current_scheduler = nullptr;
// Game time accumulates frame steps; this absorbs the rounding of the sum.
constexpr double time_epsilon = 1e-9;
}  // namespace

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log("a timed sequence stopped on an error: ", e.what());
    } catch (...) {
        log("a timed sequence stopped on an unknown error");
    }
}

void WaitSeconds::await_suspend(SequenceHandle h) const {
    Scheduler* s = Scheduler::current();
    if (!s) {
        log("a sequence waited with no scene running; it is dropped");
        h.destroy();
        return;
    }
    s->add_wait(h, s->now() + seconds);
}

void WaitFrame::await_suspend(SequenceHandle h) const {
    Scheduler* s = Scheduler::current();
    if (!s) {
        log("a sequence waited with no scene running; it is dropped");
        h.destroy();
        return;
    }
    s->add_frame_wait(h);
}

Scheduler* Scheduler::current() { return current_scheduler; }
void Scheduler::set_current(Scheduler* s) { current_scheduler = s; }

Scheduler::Scheduler() {
    // Made with each scene: room for the most sequences and calls the story has waiting at once
    // (about 70 in the balance walk), so that waits in the middle of a chapter allocate nothing.
    waiting_.reserve(256);
    ticking_.reserve(256);
    invokes_.reserve(64);
    firing_.reserve(64);
    keep_sequence_frames_ready();
}

Scheduler::~Scheduler() {
    destroy_all();
    if (current_scheduler == this) current_scheduler = nullptr;
}

void Scheduler::add_wait(SequenceHandle h, double wake_time) { waiting_.push_back({h, wake_time}); }
void Scheduler::add_frame_wait(SequenceHandle h) { waiting_.push_back({h, -1.0}); }
void Scheduler::add_invoke(Component& target, const OpInfo& op, double at) { invokes_.push_back({&target, &op, at}); }

void Scheduler::tick(double now) {
    now_ = now;
    // Sequences resumed here that wait again land in waiting_, and wake on a later tick.
    ticking_.swap(waiting_);
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
        const Waiter w = ticking_[i];
        if (!w.handle) continue;  // cancelled while this tick ran
        if (w.wake_time < 0 || now + time_epsilon >= w.wake_time) {
            ticking_[i].handle = {};
            w.handle.resume();
        } else {
            waiting_.push_back(w);
        }
    }
    ticking_.clear();

    if (invokes_.empty()) return;
    firing_.swap(invokes_);
    for (std::size_t i = 0; i < firing_.size(); ++i) {
        const Invoke inv = firing_[i];
        if (!inv.target) continue;
        if (now + time_epsilon >= inv.at) {
            firing_[i].target = nullptr;
            std::string error;
            if (!inv.op->call(*inv.target, {}, SceneResolver(inv.target->scene()), error))
                log("deferred call ", inv.op->name, " failed: ", error);
        } else {
            invokes_.push_back(inv);
        }
    }
    firing_.clear();
}

void Scheduler::cancel_owned_by(const Component& c) {
    auto drop = [&](std::vector<Waiter>& list) {
        for (auto& w : list) {
            if (w.handle && w.handle.promise().owner == &c) {
                w.handle.destroy();
                w.handle = {};
            }
        }
        std::erase_if(list, [](const Waiter& w) { return !w.handle; });
    };
    drop(waiting_);
    for (auto& w : ticking_) {  // keep indexes stable while a tick is running
        if (w.handle && w.handle.promise().owner == &c) {
            w.handle.destroy();
            w.handle = {};
        }
    }
    cancel_invokes(c);
}

void Scheduler::cancel_invokes(const Component& c) {
    std::erase_if(invokes_, [&](const Invoke& i) { return i.target == &c; });
    for (auto& i : firing_)
        if (i.target == &c) i.target = nullptr;
}

void Scheduler::destroy_all() {
    // Destroying a frame can run destructors that start nothing new; loop until empty anyway.
    while (!waiting_.empty() || !ticking_.empty()) {
        std::vector<Waiter> list;
        list.swap(waiting_);
        for (auto& w : ticking_) list.push_back(w);
        ticking_.clear();
        for (auto& w : list)
            if (w.handle) w.handle.destroy();
    }
    invokes_.clear();
    firing_.clear();
}

}  // namespace vid
