#pragma once
// Holds the suspended sequences and deferred calls of one scene and resumes them on time.
// Steady-state frames allocate nothing: the lists keep their capacity.
#include <string>
#include <vector>

#include "engine/time/sequence.h"

namespace vid {

struct OpInfo;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();  // destroys every suspended sequence
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler new sequences and waits go to: the active scene's.
    static Scheduler* current();
    static void set_current(Scheduler* s);

    void add_wait(SequenceHandle h, double wake_time);
    void add_frame_wait(SequenceHandle h);
    void add_invoke(Component& target, const OpInfo& op, double at);

    // Resumes the sequences due at `now` (and those waiting for a frame), then fires due calls.
    void tick(double now);
    // Game time as the scheduler last saw it: waits count from here.
    double now() const { return now_; }
    void set_now(double now) { now_ = now; }

    void cancel_owned_by(const Component& c);  // sequences and calls of a destroyed component
    void cancel_invokes(const Component& c);
    void destroy_all();
    std::size_t waiting_count() const { return waiting_.size(); }
    std::size_t invoke_count() const { return invokes_.size(); }

private:
    struct Waiter {
        SequenceHandle handle;
        double wake_time;  // negative: wake on the next tick
    };
    struct Invoke {
        Component* target;
        const OpInfo* op;
        double at;
    };
    std::vector<Waiter> waiting_;
    std::vector<Waiter> ticking_;
    std::vector<Invoke> invokes_;
    std::vector<Invoke> firing_;
    double now_ = 0;
};

}  // namespace vid
