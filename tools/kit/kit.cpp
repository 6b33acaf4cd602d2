/*
 * Builds the JSON pieces from which the makers assemble scenes and prefabs, and adds material
 * files to the shared set.
 */
#include "tools/kit/kit.h"

namespace kit {

void material(Files& files, const std::string& name, const std::string& color, const J& extra) {
    const std::string path = "content/materials/" + name + ".json";
    if (files.count(path)) return;
    J m = J::object();
    m["color"] = color;
    // Applied last, so a color in extra replaces the argument.
    for (auto& [k, v] : extra.items()) m[k] = v;
    files[path] = document_text(m);
}

J part(const std::string& name, const std::string& shape, int slot, const std::string& object, vec3 position,
       vec3 scale, vec3 rotation) {
    J p = J::object();
    p["name"] = name;
    p["shape"] = shape;
    p["slot"] = slot;
    if (!object.empty()) p["object"] = object;
    // A zero position or rotation is left out; scale is written even when it is 1.
    if (position.x != 0 || position.y != 0 || position.z != 0) p["position"] = v3(position);
    if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0) p["rotation"] = v3(rotation);
    p["scale"] = v3(scale);
    return p;
}

J object(const std::string& name, const std::string& parent, const J& settings) {
    J o = J::object();
    o["name"] = name;
    if (!parent.empty()) o["parent"] = parent;
    // A name or parent among the settings overrides the arguments.
    for (auto& [k, v] : settings.items()) o[k] = v;
    return o;
}

}  // namespace kit
