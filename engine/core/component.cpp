/*
 * Passes a component's enabled switch and its delayed calls on to its scene, so it must already
 * belong to an object.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"

namespace vid {

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    scene().refresh(*this);
}

bool Component::is_active_and_enabled() const { return live_; }

void Component::invoke(std::string_view op, double delay) {
    const OpInfo* info = type_ ? type_->find_op(op) : nullptr;
    if (!info || !info->params.empty()) {
        log("invoke: ", type_ ? type_->name : "component", " has no operation ", op, " without arguments");
        return;
    }
    Scheduler& s = scene().scheduler();
    // The scheduler takes a due time, not a delay: 1.5 asked for at 12 becomes 13.5.
    s.add_invoke(*this, *info, s.now() + delay);
}

void Component::cancel_invokes() { scene().scheduler().cancel_invokes(*this); }

}  // namespace vid
