#pragma once
// A linked GLSL program and its uniforms by name, looked up once and cached (a lookup builds no
// string: the renderer sets uniforms every frame).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/types.h"

namespace vid {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log in `error`.
    bool build(const char* vertex_source, const char* fragment_source, std::string& error);
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }

    GLint uniform(std::string_view name);
    void set(std::string_view name, float v) { glUniform1f(uniform(name), v); }
    void set(std::string_view name, int v) { glUniform1i(uniform(name), v); }
    void set(std::string_view name, vec2 v) { glUniform2f(uniform(name), v.x, v.y); }
    void set(std::string_view name, vec3 v) { glUniform3f(uniform(name), v.x, v.y, v.z); }
    void set(std::string_view name, vec4 v) { glUniform4f(uniform(name), v.x, v.y, v.z, v.w); }
    void set(std::string_view name, Color c) { glUniform4f(uniform(name), c.r, c.g, c.b, c.a); }
    void set(std::string_view name, const mat4& m) { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &m[0][0]); }
    void set(std::string_view name, const glm::mat3& m) { glUniformMatrix3fv(uniform(name), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint id_ = 0;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace vid
