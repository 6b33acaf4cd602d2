/*
 * Builds materials from JSON and answers questions about their parameters, shaders and texture
 * names. material_from_json fills a fresh material key by key, checking shader names against the
 * two lists and textures against the disk, and hands it over only when every key has passed. While
 * it runs, the pointer follows the value being read, so a failure can be traced to its place in
 * the JSON.
 */
#include "engine/render/material.h"

#include <array>
#include <filesystem>

#include "engine/core/reflection.h"

namespace vid {
namespace {

// The shader error in material_from_json spells out these names by hand, so a change to either
// list belongs there too.
constexpr std::array surface_shaders = {std::string_view("lit"), std::string_view("unlit"), std::string_view("eye")};
constexpr std::array effect_shaders = {std::string_view("lines"), std::string_view("posterize"),
                                       std::string_view("rgb_shift")};

// Texture names stay inside content/textures/: plain relative paths of simple characters.
bool is_safe_texture_name(const std::string& name) {
    // Two dots are refused anywhere, so "a..b.png" fails as well as "../a.png".
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    return name.ends_with(".png") || name.ends_with(".jpg");
}

std::string json_pointer_token(const std::string& key) {
    std::string out;
    // Escapes for a JSON pointer, where a slash separates steps: "a/b~c" becomes "a~1b~0c". Going
    // character by character keeps the new tildes from being escaped again.
    for (char c : key) out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

}  // namespace

bool check_texture_name(const std::string& name, const std::string& content_root, std::string& error) {
    // The name is checked first, so a refused one never reaches the file system.
    if (!is_safe_texture_name(name)) {
        error = "expected a .png or .jpg path inside content/textures, got \"" + name + "\"";
        return false;
    }
    if (!std::filesystem::is_regular_file(content_root + "/textures/" + name)) {
        error = "no file content/textures/" + name;
        return false;
    }
    return true;
}

float Material::get_float(std::string_view param) const {
    // The map's transparent comparison takes the string_view directly, and find adds no entry for
    // an unset parameter, so has_float still answers false after a read.
    auto it = floats_.find(param);
    return it == floats_.end() ? 0.0f : it->second;
}

int Material::get_int(std::string_view param) const {
    auto it = ints_.find(param);
    return it == ints_.end() ? 0 : it->second;
}

bool is_known_shader(std::string_view name) {
    for (auto s : surface_shaders)
        if (s == name) return true;
    return is_image_effect_shader(name);
}

bool is_image_effect_shader(std::string_view name) {
    for (auto s : effect_shaders)
        if (s == name) return true;
    return false;
}

bool material_from_json(const nlohmann::json& j, const std::string& content_root, Material& out, std::string& error,
                        std::string& pointer) {
    pointer.clear();
    if (!j.is_object()) {
        error = "a material is an object (\"color\", \"transparent\", \"texture\", \"shader\", \"floats\", \"ints\")";
        return false;
    }
    // The field codecs ask for a resolver, but a material refers to nothing in a scene. There is
    // no scene behind this one, so use it only with codecs that never call scene().
    struct NoRefs : RefResolver {
        Scene* s = nullptr;
        GameObject* find_object(std::string_view, std::string& e) const override {
            e = "a material names no objects";
            return nullptr;
        }
        Scene& scene() const override { return *s; }
    } no_refs;
    Material m;
    for (auto& [key, value] : j.items()) {
        pointer = "/" + key;
        std::string why;
        if (key == "color") {
            // The comma sets the message, then yields false as the return value.
            if (!FieldCodec<Color>::decode(value, m.color, no_refs, why)) return error = "color: " + why, false;
        } else if (key == "transparent") {
            if (!FieldCodec<bool>::decode(value, m.transparent, no_refs, why))
                return error = "transparent: " + why, false;
        } else if (key == "shader") {
            if (!value.is_string() || !is_known_shader(value.get<std::string>()))
                return error = "shader: expected one of lit, unlit, eye, lines, posterize, rgb_shift", false;
            m.shader = value.get<std::string>();
        } else if (key == "texture") {
            if (!value.is_string()) return error = "texture: expected a file name", false;
            m.texture = value.get<std::string>();
            if (!check_texture_name(m.texture, content_root, why)) return error = "texture: " + why, false;
        } else if (key == "floats" || key == "ints") {
            if (!value.is_object()) return error = key + ": expected an object of named numbers", false;
            for (auto& [param, number] : value.items()) {
                // Parameter names are free text, so they need escaping to be one step of the
                // pointer.
                pointer = "/" + key + "/" + json_pointer_token(param);
                if (key == "floats") {
                    float f = 0;
                    if (!FieldCodec<float>::decode(number, f, no_refs, why))
                        return error = key + "." + param + ": " + why, false;
                    m.set_float(param, f);
                } else {
                    int i = 0;
                    if (!FieldCodec<int>::decode(number, i, no_refs, why))
                        return error = key + "." + param + ": " + why, false;
                    m.set_int(param, i);
                }
            }
        } else {
            error = "unknown key \"" + key + "\" in a material";
            return false;
        }
    }
    pointer.clear();
    // The JSON holds no name, so the one the caller set in out is carried over before the move
    // replaces everything.
    m.name = out.name;
    out = std::move(m);
    return true;
}

}  // namespace vid
