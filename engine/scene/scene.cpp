/*
 * Owns the objects of a scene and takes their components from prepare and awake through enable,
 * start and the updates to disable and destroy. Components enter flat lists through
 * component_added(); begin() brings up those already there, and refresh() handles each later
 * change. The updates skip a component that has not started, so run_starts() has to come before
 * them. destroy() just queues, and end_of_frame() does the removal, which keeps the update lists
 * from shrinking while they are walked. generation_ moves with each change to components_ and
 * tells the cached type lists to refill.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/reflection.h"

namespace vid {

Scene::Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}

// Everything is disabled before anything is destroyed, so on_disable() can still reach components
// whose on_destroy() has not run. shutting_down_ turns refresh() off, so these callbacks cannot
// wake or enable anything.
Scene::~Scene() {
    shutting_down_ = true;
    // Sequences first: their steps may refer to anything in the scene.
    scheduler_.destroy_all();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->live_) {
            c->live_ = false;
            c->on_disable();
        }
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->awoken_) {
            c->awoken_ = false;
            c->on_destroy();
        }
    }
    // Once more, for sequences that on_disable() or on_destroy() may have begun.
    scheduler_.destroy_all();
    components_.clear();
    updaters_.clear();
    fixed_updaters_.clear();
    late_updaters_.clear();
    ++generation_;
    objects_.clear();
    // Services go after the objects, whose destructors may still use them.
    services_.clear();
}

// Each object has its own allocation, so the reference returned stays good while objects_ grows.
GameObject& Scene::create_object(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

// A plain name finds the first match in creation order at any depth. A path starts at a root:
// "A/B/C" looks for "B/C" under each root called A until one has it.
GameObject* Scene::find(std::string_view name_or_path) const {
    if (name_or_path.empty()) return nullptr;
    const auto slash = name_or_path.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->name == name_or_path && !o->destroyed_) return o.get();
        return nullptr;
    }
    const std::string_view root = name_or_path.substr(0, slash);
    for (auto& o : objects_)
        if (!o->parent_ && o->name == root && !o->destroyed_)
            if (auto* found = o->find_child(name_or_path.substr(slash + 1))) return found;
    return nullptr;
}

std::vector<GameObject*> Scene::find_all(std::string_view name) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (o->name == name && !o->destroyed_) found.push_back(o.get());
    return found;
}

bool Scene::names_more_than_one(std::string_view name) const {
    int seen = 0;
    for (auto& o : objects_)
        if (o->name == name && !o->destroyed_ && ++seen > 1) return true;
    return false;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> found;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) found.push_back(o.get());
    return found;
}

// The caller gets a copy and may change the scene while going through it. Disabled components and
// those not yet awake are included.
std::vector<Component*> Scene::find_components(const TypeInfo& type) const {
    // Kept beside the lists by C++ type, under the type record's own address.
    TypedList<Component>* list = nullptr;
    for (auto& [key, l] : typed_)
        if (key == &type) {
            list = static_cast<TypedList<Component>*>(l.get());
            break;
        }
    if (!list) {
        typed_.emplace_back(&type, std::make_unique<TypedList<Component>>());
        list = static_cast<TypedList<Component>*>(typed_.back().second.get());
    }
    if (list->generation != generation_) {
        list->found.clear();
        for (auto* c : components_)
            if (c->type().is_a(type)) list->found.push_back(c);
        list->generation = generation_;
    }
    return list->found;
}

// An object may be queued twice; end_of_frame() skips one that has already gone.
void Scene::destroy(GameObject& object) {
    if (object.destroyed_) return;
    doomed_objects_.push_back(&object);
}

void Scene::destroy(Component& component) {
    if (std::find(doomed_components_.begin(), doomed_components_.end(), &component) == doomed_components_.end())
        doomed_components_.push_back(&component);
}

void Scene::begin() {
    begun_ = true;
    // Room for what the story destroys in one frame: the first destroy of a chapter allocates nothing.
    for (auto* list : {&doomed_components_, &dying_components_}) list->reserve(16);
    for (auto* list : {&doomed_objects_, &dying_objects_}) list->reserve(16);
    Event::keep_calls_ready();
    // Set ahead of the first callback, so prepare() and awake() already find this scene's
    // scheduler current.
    Scheduler::set_current(&scheduler_);
    // Separate passes let awake() find its neighbours prepared and on_enable() find them awake,
    // except where a callback itself adds or activates something, which is then brought up at
    // once. The loops go by index because such a call can grow components_.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->prepare();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->awoken_ && c->owner_->active_in_hierarchy()) {
            c->awoken_ = true;
            c->awake();
        }
    }
    for (std::size_t i = 0; i < components_.size(); ++i) refresh(*components_[i]);
}

// Before begin() a component is merely listed; afterwards it is prepared and, if active, woken and
// enabled within this call.
void Scene::component_added(Component& c) {
    components_.push_back(&c);
    ++generation_;
    if (c.type().has_update) updaters_.push_back(&c);
    if (c.type().has_fixed_update) fixed_updaters_.push_back(&c);
    if (c.type().has_late_update) late_updaters_.push_back(&c);
    if (begun_) {
        c.prepare();
        refresh(c);
    }
}

// Brings a component from its present state to the one its flags and its object call for; with
// nothing changed it does nothing. Each flag is set before its callback, so a refresh from inside
// the callback does not repeat it.
void Scene::refresh(Component& c) {
    if (!begun_ || shutting_down_ || c.owner_->destroyed_) return;
    const bool active = c.owner_->active_in_hierarchy();
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Asked again rather than reusing active, since awake() may have switched its own object off.
    const bool should_live = c.enabled_ && c.owner_->active_in_hierarchy();
    if (should_live && !c.live_) {
        c.live_ = true;
        c.on_enable();
        // Enabled, disabled and enabled again before run_starts(), a component is queued twice;
        // started_ makes sure it starts once.
        if (!c.started_) pending_start_.push_back(&c);
    } else if (!should_live && c.live_) {
        c.live_ = false;
        c.on_disable();
    }
}

void Scene::refresh_tree(GameObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) refresh(*root.components_[i]);
    for (std::size_t i = 0; i < root.children_.size(); ++i) refresh_tree(*root.children_[i]);
}

// The size is read on each turn, so components enabled by a start() are started in the same call.
// One that is disabled by now is dropped, and queued again when next enabled.
void Scene::run_starts() {
    for (std::size_t i = 0; i < pending_start_.size(); ++i) {
        Component* c = pending_start_[i];
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->start();
        }
    }
    pending_start_.clear();
}

void Scene::fixed_step(float dt) {
    // The count is taken first, so components added by a fixed_update() wait for the next step.
    // Services step after the components and see what these have just set.
    const std::size_t n = fixed_updaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = fixed_updaters_[i];
        if (c->live_ && c->started_) c->fixed_update();
    }
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->fixed_step(dt);
}

void Scene::update() {
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->before_update();
    // A component switched on for the first time during this loop has not started, so it is passed
    // over until run_starts() has run.
    const std::size_t n = updaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (c->live_ && c->started_) c->update();
    }
}

void Scene::late_update() {
    const std::size_t n = late_updaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = late_updaters_[i];
        if (c->live_ && c->started_) c->late_update();
    }
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->after_late_update();
}

// A component that never woke gets no on_destroy(). Its sequences are cancelled after the
// callbacks, which catches any begun there. The component is not freed here: that is left to the
// caller, once these lists no longer point to it.
void Scene::shut_down(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.on_disable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.on_destroy();
    }
    scheduler_.cancel_owned_by(c);
    std::erase(pending_start_, &c);
    std::erase(components_, &c);
    std::erase(updaters_, &c);
    std::erase(fixed_updaters_, &c);
    std::erase(late_updaters_, &c);
    ++generation_;
}

void Scene::destroy_now(GameObject& object) {
    if (object.destroyed_) return;
    // Marked first, so that find() and refresh() pass it over while the callbacks below run.
    object.destroyed_ = true;
    // Services hear of it while its children and components are still in place.
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->object_removed(object);
    while (!object.children_.empty()) destroy_now(*object.children_.back());
    for (auto& c : object.components_) shut_down(*c);
    if (object.parent_) std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    // This frees the object and its components, so nothing may read it afterwards.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
}

void Scene::end_of_frame() {
    // The lists swap with kept ones, so each keeps its room: something destroyed in the middle of
    // the story does not grow a list anew.
    while (!doomed_components_.empty() || !doomed_objects_.empty()) {
        // Callbacks add to the doomed lists while these are walked, hence the swap and the outer
        // loop. An object doomed by a component's on_destroy() goes in this same round; a
        // component doomed while an object goes takes another.
        std::vector<Component*>& components = dying_components_;
        components.swap(doomed_components_);
        doomed_components_.clear();
        for (Component* c : components) {
            // It may be gone already: with its object, or doomed again while it shut down.
            if (std::find(components_.begin(), components_.end(), c) == components_.end()) continue;
            // Fetched before the erase below, which frees c.
            GameObject& owner = *c->owner_;
            shut_down(*c);
            std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        components.clear();
        std::vector<GameObject*>& objects = dying_objects_;
        objects.swap(doomed_objects_);
        doomed_objects_.clear();
        for (GameObject* o : objects) {
            // An object may already have gone with its parent.
            const bool alive = std::any_of(objects_.begin(), objects_.end(),
                                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
            if (alive) destroy_now(*o);
        }
        objects.clear();
    }
}

}  // namespace vid
