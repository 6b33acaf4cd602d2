/*
 * Turns the material references of scene data into pointers to materials the scene owns. A name is
 * looked up among those already held and read from its file on the first request; an inline object
 * becomes a new material each time it is decoded.
 */
#include "engine/render/material_library.h"

#include "engine/core/engine.h"
#include "engine/scene/json_lines.h"

namespace vid {

bool is_material_name(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

Material* MaterialLibrary::named(const std::string& name, std::string& error) {
    for (auto& m : materials_)
        if (m->name == name) return m.get();
    if (!is_material_name(name)) {
        error = "\"" + name + "\" is not a material name";
        return nullptr;
    }
    const std::string root = current_content_root();
    const std::string path = root + "/materials/" + name + ".json";
    JsonDoc doc;
    if (!load_json_file(path, doc, error)) return nullptr;
    Material m;
    // Set before parsing, because material_from_json keeps the name it finds in its output.
    m.name = name;
    std::string why, pointer;
    if (!material_from_json(doc.root, root, m, why, pointer)) {
        error = path + ":" + std::to_string(doc.line_of(pointer)) + ": " + why;
        return nullptr;
    }
    // Only a material that loaded fully is stored, so a failed name is tried again at its next
    // use.
    return add(std::move(m));
}

Material* MaterialLibrary::add(Material material) {
    // Each material has its own allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    materials_.push_back(std::make_unique<Material>(std::move(material)));
    return materials_.back().get();
}

bool FieldCodec<Material*>::decode(const Json& j, Material*& out, const RefResolver& r, std::string& error) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    MaterialLibrary& library = r.scene().service<MaterialLibrary>();
    if (j.is_string()) {
        out = library.named(j.get<std::string>(), error);
        return out != nullptr;
    }
    if (j.is_object()) {
        Material m;
        std::string pointer;
        if (!material_from_json(j, current_content_root(), m, error, pointer)) return false;
        out = library.add(std::move(m));
        return true;
    }
    error = "expected a material name, an inline material object, or null";
    return false;
}

Json FieldCodec<Material*>::encode(const Material* m) {
    if (!m) return Json();
    // The parentheses are not allowed in a material name, so this text cannot pass for an asset.
    return m->name.empty() ? Json("(inline)") : Json(m->name);
}

}  // namespace vid
