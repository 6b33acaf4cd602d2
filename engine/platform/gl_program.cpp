/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers uniform
 * locations by name. build() has to succeed before uniform() is asked, and a GL context must be
 * current throughout, including at destruction.
 */
#include "engine/platform/gl_program.h"

#include <utility>
#include <vector>

namespace vid {
namespace {

// Returns 0 on failure, with the driver's log in error and the shader deleted.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so an empty log still reads as a terminated string.
        std::vector<char> log(std::size_t(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vertex_source, const char* fragment_source, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // GL only marks attached shaders for deletion, so they live until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(id_);
        // Back to 0, so the destructor does not delete the program again.
        id_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::uniform(std::string_view name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // GL needs a zero-terminated name, which a string_view does not promise.
    std::string key(name);
    const GLint location = glGetUniformLocation(id_, key.c_str());
    // A name the program lacks is stored too, as -1, so GL is asked once per name; glUniform calls
    // ignore that location.
    uniforms_.emplace(std::move(key), location);
    return location;
}

}  // namespace vid
