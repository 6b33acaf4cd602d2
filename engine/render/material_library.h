#pragma once
// The materials of one scene. Named materials are read from content/materials/NAME.json the first
// time the scene refers to them and shared from then on; inline materials are kept here too. The
// scene owns them all: loading the next scene starts from the files again, so parameters game
// code wrote into a material last scene are gone.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/reflection.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace vid {

class MaterialLibrary : public SceneService {
public:
    explicit MaterialLibrary(Scene&) {}

    // The named material, loaded on first use; null with `error` ("file:line: what") when the
    // file is missing or refused.
    Material* named(const std::string& name, std::string& error);
    // A new material owned by this scene.
    Material* add(Material material);
    const std::vector<std::unique_ptr<Material>>& all() const { return materials_; }

private:
    std::vector<std::unique_ptr<Material>> materials_;
};

// Material names are plain identifiers: nothing in a name may reach outside content/materials.
bool is_material_name(const std::string& name);

// A material field holds a name of content/materials, an inline material object, or null.
template <>
struct FieldCodec<Material*> {
    static std::string name() { return "material"; }
    static bool decode(const Json& j, Material*& out, const RefResolver& r, std::string& error);
    static Json encode(const Material* m);
};

}  // namespace vid
