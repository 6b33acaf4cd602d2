/*
 * Gathers shapes, colliders and child objects on a Prop, turns them into JSON scene objects and
 * stores the result as prefab text. Each shape passes through slot(), which numbers materials by
 * first use, so the order of calls decides the slot numbers. add_prop and add_room file the text
 * under the prefab's name and append its size to one of two static lists, which prop_list and
 * room_list return in that order.
 */
#include "tools/kit/prop.h"

namespace kit {
namespace {

std::vector<Shown>& props_shown() {
    static std::vector<Shown> list;
    return list;
}
std::vector<Shown>& rooms_shown() {
    static std::vector<Shown> list;
    return list;
}

}  // namespace

// Materials only grow at the end, so an index handed out earlier stays valid: the first name gets
// 0 and a repeated name gets its old index.
int Prop::slot(const std::string& material) {
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i] == material) return int(i);
    materials.push_back(material);
    return int(materials.size() - 1);
}

Prop& Prop::shape(const std::string& kind, const std::string& part_name, const std::string& material, vec3 center,
                  vec3 size, vec3 rotation, const std::string& object) {
    const int s = slot(material);
    // On prop_car, "body" becomes "prop_car/body"; an empty object stays empty and means the root.
    parts.push_back(part(part_name, kind, s, object.empty() ? "" : name + "/" + object, center, size, rotation));
    return *this;
}

Prop& Prop::box(const std::string& part_name, const std::string& material, vec3 center, vec3 size, vec3 rotation,
                const std::string& object) {
    return shape("box", part_name, material, center, size, rotation, object);
}

Prop& Prop::collider(const std::string& n, vec3 center, vec3 size) {
    children.push_back(
        object(n, name,
               {{"position", v3(center)}, {"components", J::array({J{{"type", "BoxCollider"}, {"size", v3(size)}}})}}));
    return *this;
}

Prop& Prop::child(J entry) {
    children.push_back(std::move(entry));
    return *this;
}

std::vector<J> Prop::objects() const {
    J comps = J::array();
    // With no shapes there is no renderer entry, only the root components, if there are some.
    if (!parts.empty()) {
        J mats = J::array();
        for (auto& m : materials) mats.push_back(m);
        comps.push_back({{"type", "MultiPartRenderer"}, {"materials", mats}, {"parts", parts}});
    }
    for (auto& c : root_components) comps.push_back(c);
    J root = object(name);
    if (!tag.empty()) root["tag"] = tag;
    if (!comps.empty()) root["components"] = comps;
    std::vector<J> out{root};
    if (!children.empty()) out.push_back(J());
    for (auto& c : children) out.push_back(c);
    return out;
}

const std::vector<Shown>& prop_list() { return props_shown(); }
const std::vector<Shown>& room_list() { return rooms_shown(); }

// Adding the same name twice replaces the file but leaves two entries in the list.
void add_prop(Files& files, const Prop& p, double width, double depth) {
    files["content/prefabs/" + p.name + ".json"] = p.file();
    props_shown().push_back({p.name, width, depth});
}

void add_room(Files& files, const std::string& name, const std::vector<J>& objects, double width, double depth) {
    files["content/prefabs/" + name + ".json"] = scene_text(objects);
    rooms_shown().push_back({name, width, depth});
}

}  // namespace kit
