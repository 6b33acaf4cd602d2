#pragma once
// A prop under construction: shapes on its root's MultiPartRenderer, each with a material that
// gets a slot the first time it is used, plus child objects (hinges, lights, colliders).
#include <string>
#include <vector>

#include "tools/kit/kit.h"

namespace kit {

struct Prop {
    std::string name;
    std::vector<std::string> materials;
    J parts = J::array();
    std::vector<J> children;  // object entries below the root; parents are paths from the root's name
    J root_components = J::array();
    std::string tag;

    explicit Prop(std::string n) : name(std::move(n)) {}

    int slot(const std::string& material);
    // A shape on the root (or on `object`, a path below the root).
    Prop& box(const std::string& part, const std::string& material, vec3 center, vec3 size, vec3 rotation = {},
              const std::string& object = "");
    Prop& shape(const std::string& kind, const std::string& part, const std::string& material, vec3 center, vec3 size,
                vec3 rotation = {}, const std::string& object = "");
    // A solid box the player and the navigation mesh meet, as a child object.
    Prop& collider(const std::string& name, vec3 center, vec3 size);
    Prop& child(J entry);

    std::vector<J> objects() const;
    std::string file() const { return scene_text(objects()); }
};

// Every prop and room prefab, in the order the gallery shows them.
struct Shown {
    std::string prefab;
    double width;  // metres it needs along X in the gallery
    double depth;  // metres along Z
};
const std::vector<Shown>& prop_list();
const std::vector<Shown>& room_list();

// Named prop and room prefabs (filled by make_props and make_rooms).
void add_prop(Files& files, const Prop& p, double width, double depth);
void add_room(Files& files, const std::string& name, const std::vector<J>& objects, double width, double depth);

}  // namespace kit
