#pragma once
// A named object of a scene: tag, layer, active flag, a place in the object tree, a transform, and
// the components that give it behaviour. The scene owns every object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"

namespace vid {

class Component;
class Scene;
struct TypeInfo;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const;
    // Activating wakes and enables the components of every object that becomes active in the
    // hierarchy; deactivating disables them. Nothing runs on an inactive object.
    void set_active(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // keep_world: the object stays where it is in the world; otherwise its local pose is kept.
    void set_parent(GameObject* parent, bool keep_world = true);
    // Room, made now, for `more` children still to come (on top of any room kept before), so that
    // an object the story moves under this one in the middle of a chapter finds its place ready.
    void keep_room_for_children(std::size_t more) { children_.reserve(children_.capacity() + more); }
    // A child by name, or a path "a/b/c" below this object.
    GameObject* find_child(std::string_view path) const;
    // Full path from the root, "Canvas/Panel_dialog/Text".
    std::string path() const;
    bool is_descendant_of(const GameObject& ancestor) const;

    Scene& scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* get_component_in_children() const {
        if (auto* t = get_component<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->get_component_in_children<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->get_component<T>()) return t;
        return nullptr;
    }
    Component* get_component(std::string_view type_name) const;
    // Adds a component of a registered type; at run time it wakes at once when the object is active.
    Component* add_component(const TypeInfo& type);
    template <class T>
    T* add_component();

private:
    friend class Scene;
    Component* attach(std::unique_ptr<Component> component);

    Scene& scene_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    bool destroyed_ = false;
};

}  // namespace vid
