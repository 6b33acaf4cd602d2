/*
 * Keeps the links of the object tree and the component lists of a scene's objects. Parent and
 * child pointers change together in set_parent, and walks up parent_ answer questions of activity,
 * ancestry and path. A change of parent or active flag ends in a refresh of the subtree by the
 * scene; new components pass through attach, which reports them to the scene.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"

namespace vid {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(scene) {}
GameObject::~GameObject() = default;

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_self_) return false;
    return true;
}

void GameObject::set_active(bool active) {
    if (active_self_ == active || destroyed_) return;
    active_self_ = active;
    scene_.refresh_tree(*this);
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
    // A parent below this object would close a loop, and the walks up parent_ would never end.
    // Null is allowed and makes the object a root.
    if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
    // Read before the links change, while the old parent still decides the world pose.
    const vec3 world_pos = transform.position();
    const quat world_rot = transform.rotation();
    const vec3 world_scale = transform.lossy_scale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keep_world) {
        transform.set_position(world_pos);
        transform.set_rotation(world_rot);
        const vec3 ps = parent_ ? parent_->transform.lossy_scale() : vec3(1);
        // Divides by the parent's size and puts its sign back: world scale 6 under a parent of -2
        // gives 6 / 2 * -1 = -3. The floor of 1e-6 avoids a division by zero.
        transform.local_scale = world_scale / glm::max(glm::abs(ps), vec3(1e-6f)) * glm::sign(ps);
    }
    scene_.refresh_tree(*this);
}

GameObject* GameObject::find_child(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first live child of that name is final: a later sibling with the same name is not
        // tried if the rest of the path fails.
        for (auto* c : at->children_)
            if (c->name == part && !c->destroyed_) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

bool GameObject::is_descendant_of(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component* GameObject::get_component(std::string_view type_name) const {
    for (auto& c : components_)
        for (const TypeInfo* t = &c->type(); t; t = t->base ? *t->base : nullptr)
            if (t->name == type_name) return c.get();
    return nullptr;
}

Component* GameObject::add_component(const TypeInfo& type) {
    if (!type.create) {
        log("cannot add component ", type.name, ": it is abstract");
        return nullptr;
    }
    auto c = type.create();
    // Set before attach, so the type is known when the scene hears of the component.
    c->type_ = &type;
    return attach(std::move(c));
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* c = component.get();
    components_.push_back(std::move(component));
    scene_.component_added(*c);
    return c;
}

}  // namespace vid
