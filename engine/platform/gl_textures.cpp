#include "engine/platform/gl_textures.h"

#include <filesystem>

#include <stb_image.h>

#include "engine/core/log.h"

namespace vid {

GlTextures::~GlTextures() {
    for (auto& [name, t] : loaded_)
        if (t.id) glDeleteTextures(1, &t.id);
}

const GlTexture& GlTextures::get(const std::string& folder, const std::string& file) {
    // Asked for every picture every frame: the key is built in a kept buffer so a hit allocates nothing.
    key_.assign(folder).append("/").append(file);
    auto it = loaded_.find(key_);
    if (it != loaded_.end()) return it->second;
    const std::string key = key_;
    GlTexture& t = loaded_[key];
    const std::string path = content_root_ + "/" + key;
    if (!std::filesystem::is_regular_file(path)) return t;  // sprites may be named before they are drawn
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        log("texture ", path, ": ", stbi_failure_reason());
        return t;
    }
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
    t.size = {w, h};
    return t;
}

}  // namespace vid
