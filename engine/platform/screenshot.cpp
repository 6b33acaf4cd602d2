/*
 * Gives a screenshot its own framebuffer, reads the pixels back and saves them as a PNG. The order
 * is to build an OffscreenTarget, draw into its framebuffer(), pass that to read_pixels and the
 * result to write_png, with the same size throughout. All but write_png need the GL context
 * current, the target's destructor included.
 */
#include "engine/platform/screenshot.h"

#include <cstring>

#include <stb_image_write.h>

namespace vid {

OffscreenTarget::OffscreenTarget(ivec2 size) : size_(size) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Leaves the default framebuffer bound, so a caller has to bind framebuffer() before drawing
    // into it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

std::vector<unsigned char> read_pixels(GLuint framebuffer, ivec2 size) {
    const std::size_t row = std::size_t(size.x) * 4;
    std::vector<unsigned char> pixels(row * std::size_t(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first.
    std::vector<unsigned char> swap(row);
    // An odd height leaves its middle row alone: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < size.y / 2; ++y) {
        unsigned char* a = pixels.data() + std::size_t(y) * row;
        unsigned char* b = pixels.data() + std::size_t(size.y - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return pixels;
}

bool write_png(const std::string& path, ivec2 size, const std::vector<unsigned char>& rgba, std::string& error) {
    // The last argument is the bytes per row, so rows must follow each other without gaps, as
    // read_pixels returns them.
    if (!stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace vid
