#pragma once
// Finds objects and components of a test's scene by name. A missing one fails the running test
// with its name and ends that test (gtest reports the exception); the other tests run on, and
// nothing dereferences a null.
//
//     Text& task = probe<Text>(scene, "Text_task");
//     GameObject& door = probe(scene, "pintu_kamar");
#include <stdexcept>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/scene.h"

namespace vid::test {

struct ProbeMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline GameObject& probe(Scene* scene, const std::string& name) {
    if (!scene) throw ProbeMissing("no scene is loaded (looking for '" + name + "')");
    GameObject* o = scene->find(name);
    if (!o) throw ProbeMissing("the scene has no object '" + name + "'");
    return *o;
}

// The component T on the named object, or on one of its children.
template <class T>
T& probe(Scene* scene, const std::string& name) {
    GameObject& o = probe(scene, name);
    T* c = o.get_component<T>();
    if (!c) c = o.get_component_in_children<T>();
    if (!c) {
        const TypeInfo* type = registered_type<T>;
        throw ProbeMissing("'" + name + "' carries no " + (type ? type->name : std::string("such component")));
    }
    return *c;
}

}  // namespace vid::test
