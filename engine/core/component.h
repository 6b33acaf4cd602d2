#pragma once
// Behaviour attached to an object. The scene calls the hooks in the order a game engine gives them:
// every awake of a loaded scene before any start; start once, before the component's first update;
// update, fixed_update and late_update only while the component is enabled on an active object.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace vid {

class Collider;
struct Collision;
class Scene;
struct TypeInfo;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Once, when the scene begins (or when the component is added to a running scene), whether its
    // object is active or not: room for what the component will need later is made here, at load,
    // so that its first wake or first use in the middle of the story allocates nothing. Nothing
    // else of the scene may be assumed awake yet.
    virtual void prepare() {}
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    virtual void on_collision_enter(const Collision& /*collision*/) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;

    GameObject& game_object() const { return *owner_; }
    Transform& transform() const { return owner_->transform; }
    Scene& scene() const { return owner_->scene(); }
    const TypeInfo& type() const { return *type_; }
    template <class T>
    T* get_component() const {
        return owner_->get_component<T>();
    }

    // Calls this component's operation `op` (no arguments) after `delay` seconds of game time.
    void invoke(std::string_view op, double delay);
    void cancel_invokes();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // on_enable has run and on_disable has not
};

// Missing references do nothing where they are used: `with(ptr, [&](auto& x) { ... })` runs the
// body only when the reference is set.
template <class T, class F>
void with(T* ref, F&& body) {
    if (ref) body(*ref);
}
// Shows or hides an object; a missing object is ignored.
inline void set_active(GameObject* object, bool active) {
    if (object) object->set_active(active);
}
inline bool is_active(const GameObject* object) { return object && object->active_in_hierarchy(); }
// Stands an object where a marker stands, facing the marker's way; a missing one is ignored.
inline void put_at(GameObject* object, GameObject* marker) {
    if (object && marker)
        object->transform.set_position_and_rotation(marker->transform.position(), marker->transform.rotation());
}
inline void set_tag(GameObject* object, const char* tag) {
    if (object) object->tag = tag;
}

}  // namespace vid
