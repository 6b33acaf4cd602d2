#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/script/script_runner.h"

namespace vid {

GameObject* script_named_object(Engine& engine, const std::string& name, std::string& error) {
    std::string why;
    if (GameObject* o = script_object(engine, name, why)) return o;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        // Not a component type either: say what a player would miss, the object.
        if (!TypeRegistry::instance().find(name)) {
            error = why + " in scene \"" + engine.scenes().active_name() + "\"";
            return nullptr;
        }
        Component* c = script_component(engine, name, error);
        return c ? &c->game_object() : nullptr;
    }
    // OBJECT.TYPE, or TYPE.field for the object that field refers to.
    if (Component* c = script_component(engine, name, why)) return &c->game_object();
    Component* owner = script_component(engine, name.substr(0, dot), error);
    if (!owner) return nullptr;
    nlohmann::json ref;
    if (!get_field(*owner, name.substr(dot + 1), ref, error)) return nullptr;
    if (!ref.is_string()) {
        error = name + " refers to nothing";
        return nullptr;
    }
    return script_object(engine, ref.get<std::string>(), error);
}

}  // namespace vid
