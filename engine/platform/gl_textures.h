#pragma once
// Pictures from the content folder as GL textures, loaded on first use and kept for the run.
// A file that is missing or cannot be read is logged once and draws as plain colour.
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/types.h"

namespace vid {

struct GlTexture {
    GLuint id = 0;  // 0: none
    ivec2 size{0};
};

class GlTextures {
public:
    explicit GlTextures(std::string content_root) : content_root_(std::move(content_root)) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // `folder` is "textures" or "sprites"; `file` a path inside it.
    const GlTexture& get(const std::string& folder, const std::string& file);

private:
    std::string content_root_;
    std::unordered_map<std::string, GlTexture> loaded_;
    std::string key_;
};

}  // namespace vid
