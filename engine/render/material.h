#pragma once
// A material: how a surface looks. A colour (its alpha is the opacity when `transparent`), an
// optional texture from content/textures/, the name of the shader that draws it, and named
// float and integer parameters that game code feeds to the shader ("_Amount", "_Level", ...).
//
// Materials are assets: content/materials/NAME.json, loaded once per scene and shared by every
// renderer of that scene that names them, so a change made through one renderer shows on all.
// A scene field may also hold a material inline (a JSON object of the same form); such a
// material belongs to that one field. File form:
//
//     {"color": [0.6, 0.1, 0.1], "transparent": false, "texture": "wall.png",
//      "shader": "lit", "floats": {"_Strength": 0.5}, "ints": {"_Amount": 400}}
//
// Every key is optional; the shader defaults to "lit".
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/types.h"

namespace vid {

class Material {
public:
    std::string name;  // the asset name, empty for an inline material
    Color color;
    bool transparent = false;
    std::string texture;  // a file under content/textures/, or empty
    std::string shader = "lit";

    void set_float(const std::string& param, float value) { floats_[param] = value; }
    void set_int(const std::string& param, int value) { ints_[param] = value; }
    // Unset parameters read 0, as a shader's uniforms do.
    float get_float(std::string_view param) const;
    int get_int(std::string_view param) const;
    bool has_float(std::string_view param) const { return floats_.find(param) != floats_.end(); }
    bool has_int(std::string_view param) const { return ints_.find(param) != ints_.end(); }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, int, std::less<>>& ints() const { return ints_; }

    // A surface that shows nothing: transparent with zero alpha (hidden body parts).
    bool invisible() const { return transparent && color.a <= 0.0f; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

// The shaders the renderer has. Surfaces: "lit" (the default), "unlit", "eye" (a lit surface that
// closes like an eyelid, fed "_BlinkSpeed" and "_BlinkAmount"). Full-screen image effects:
// "lines", "posterize", "rgb_shift".
bool is_known_shader(std::string_view name);
bool is_image_effect_shader(std::string_view name);

// Texture names are plain relative paths of a .png or .jpg under content/textures/; false with a
// message when the name is unsafe or no such file exists.
bool check_texture_name(const std::string& name, const std::string& content_root, std::string& error);

// Reads a material from its JSON form. On a bad value returns false with `error` and sets
// `pointer` to the JSON pointer of the offending value (relative to `j`), so the caller can name
// the line. `content_root` is where textures are looked up.
bool material_from_json(const nlohmann::json& j, const std::string& content_root, Material& out, std::string& error,
                        std::string& pointer);

}  // namespace vid
