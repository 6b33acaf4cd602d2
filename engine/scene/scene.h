#pragma once
// A loaded scene: it owns every object, component, running sequence and per-scene service
// (physics world, navigation, UI events). Destroying it destroys all of them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/scheduler.h"

namespace vid {

struct TypeInfo;

// A per-scene system that the frame loop drives alongside the components. Created on first use
// with Scene::service<T>(), destroyed after the scene's objects.
class SceneService {
public:
    virtual ~SceneService() = default;
    virtual void before_update() {}           // after the fixed steps, before components' update
    virtual void fixed_step(float /*dt*/) {}  // after every component's fixed_update
    virtual void after_late_update() {}       // after every component's late_update
    // An object leaves the scene: whatever points at it must let go now, before it is freed.
    virtual void object_removed(GameObject& /*object*/) {}
};

class Scene {
public:
    explicit Scene(std::string name, int build_index = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int build_index() const { return build_index_; }

    GameObject& create_object(std::string name, GameObject* parent = nullptr);
    // A path "A/B/C" from a root, or the first object of that name (active or not).
    GameObject* find(std::string_view name_or_path) const;
    // Every object of that name.
    std::vector<GameObject*> find_all(std::string_view name) const;
    // Whether two objects or more go by `name` (which then does not name one).
    bool names_more_than_one(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;

    // The first component of type T (or derived from it) in creation order, active or not.
    template <class T>
    T* find_component() const {
        const std::vector<T*>& all = typed<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> find_components() const {
        return typed<T>();
    }
    // The same list without a copy, valid until a component comes or goes.
    template <class T>
    const std::vector<T*>& components_of() const {
        return typed<T>();
    }
    std::vector<Component*> find_components(const TypeInfo& type) const;
    const std::vector<Component*>& components() const { return components_; }
    // Moves on whenever a component comes or goes.
    std::uint64_t component_generation() const { return generation_; }

    // Objects and components are destroyed at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    Scheduler& scheduler() { return scheduler_; }

    template <class S>
    S& service() {
        const std::type_index key(typeid(S));
        for (auto& [k, s] : services_)
            if (k == key) return static_cast<S&>(*s);
        services_.emplace_back(key, std::make_unique<S>(*this));
        return static_cast<S&>(*services_.back().second);
    }
    template <class S>
    S* find_service() const {
        const std::type_index key(typeid(S));
        for (auto& [k, s] : services_)
            if (k == key) return static_cast<S*>(s.get());
        return nullptr;
    }

    // --- driven by the engine's frame loop ---
    // Wakes and enables every component on an active object (all awake before any start).
    void begin();
    bool begun() const { return begun_; }
    void run_starts();
    void fixed_step(float dt);
    void update();
    void late_update();
    void end_of_frame();

    // --- lifecycle bookkeeping used by objects and components ---
    void component_added(Component& c);
    void refresh(Component& c);  // wake / enable / disable c after its object or flag changed
    void refresh_tree(GameObject& root);

private:
    // What find_components<T> answers, kept per type until a component comes or goes: the story's
    // components look each other up every frame, and a scene holds thousands of components.
    struct TypedListBase {
        virtual ~TypedListBase() = default;
        std::uint64_t generation = 0;
    };
    template <class T>
    struct TypedList : TypedListBase {
        std::vector<T*> found;
    };
    template <class T>
    static inline const char type_key = 0;  // its address stands for T

    template <class T>
    const std::vector<T*>& typed() const {
        TypedList<T>* list = nullptr;
        for (auto& [key, l] : typed_)
            if (key == &type_key<T>) {
                list = static_cast<TypedList<T>*>(l.get());
                break;
            }
        if (!list) {
            typed_.emplace_back(&type_key<T>, std::make_unique<TypedList<T>>());
            list = static_cast<TypedList<T>*>(typed_.back().second.get());
        } else if (list->generation == generation_) {
            return list->found;
        }
        list->found.clear();
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) list->found.push_back(t);
        list->generation = generation_;
        return list->found;
    }

    void destroy_now(GameObject& object);
    void shut_down(Component& c);

    std::string name_;
    int build_index_;
    bool begun_ = false;
    bool shutting_down_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order: the order hooks run in
    // The components whose class has its own update, fixed_update or late_update, in the same order.
    std::vector<Component*> updaters_, fixed_updaters_, late_updaters_;
    std::uint64_t generation_ = 1;  // moves on whenever components_ changes
    mutable std::vector<std::pair<const void*, std::unique_ptr<TypedListBase>>> typed_;
    std::vector<Component*> pending_start_;
    std::vector<GameObject*> doomed_objects_;
    std::vector<Component*> doomed_components_;
    std::vector<GameObject*> dying_objects_;  // end_of_frame's own lists, kept with their room
    std::vector<Component*> dying_components_;
    Scheduler scheduler_;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services_;
};

}  // namespace vid
