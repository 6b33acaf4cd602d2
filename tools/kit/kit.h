#pragma once
// The kit generator: people, their motions, props, rooms and the gallery, written as content
// files. Every maker adds files to one set keyed by their path under content/; the tool writes
// the set or checks that the files in the tree are what it would write.
#include <map>
#include <string>
#include <vector>

#include "tools/kit/writer.h"

namespace kit {

using Files = std::map<std::string, std::string>;

struct vec3 {
    double x = 0, y = 0, z = 0;
};
inline J v3(double x, double y, double z) { return J::array({x, y, z}); }
inline J v3(vec3 v) { return v3(v.x, v.y, v.z); }

// A flat-coloured material file, content/materials/NAME.json; the first writer of a name wins.
void material(Files& files, const std::string& name, const std::string& color, const J& extra = J::object());

// One shape part of a MultiPartRenderer.
J part(const std::string& name, const std::string& shape, int slot, const std::string& object, vec3 position,
       vec3 scale, vec3 rotation = {});

// An object entry for a scene or prefab file.
J object(const std::string& name, const std::string& parent = "", const J& settings = J::object());

void make_figures(Files& files);
void make_motions(Files& files);
void make_props(Files& files);
void make_rooms(Files& files);
void make_lighting(Files& files);
void make_gallery(Files& files);

inline Files make_all() {
    Files files;
    make_figures(files);
    make_motions(files);
    make_props(files);
    make_rooms(files);
    make_lighting(files);
    make_gallery(files);
    return files;
}

}  // namespace kit
