/*
 * Adds a collider to the scene's PhysicsWorld when enabled and removes it when disabled; awake()
 * must run first, since both calls use the pointer it stores.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace vid {

Rigidbody* Collider::attached_rigidbody() const {
    // A switched-off body is passed over for one higher up.
    for (const GameObject* o = &game_object(); o; o = o->parent())
        if (auto* rb = o->get_component<Rigidbody>(); rb && rb->is_active_and_enabled()) return rb;
    return nullptr;
}

void Collider::prepare() { scene().service<PhysicsWorld>().make_room_for(*this); }

void Collider::awake() { world_ = &scene().service<PhysicsWorld>(); }

void Collider::on_enable() { world_->add_collider(*this); }

void Collider::on_disable() { world_->remove_collider(*this); }

}  // namespace vid
