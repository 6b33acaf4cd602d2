#pragma once
// Pictures of a frame: the pixels of a framebuffer written as a PNG file.
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/types.h"

namespace vid {

// An offscreen framebuffer to draw a screenshot into, with a depth buffer as the window has, so the
// renderer draws on it as on the screen.
class OffscreenTarget {
public:
    explicit OffscreenTarget(ivec2 size);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    GLuint framebuffer() const { return framebuffer_; }
    ivec2 size() const { return size_; }

private:
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    ivec2 size_;
};

// The framebuffer's pixels, RGBA, top row first.
std::vector<unsigned char> read_pixels(GLuint framebuffer, ivec2 size);
// False with a message when the file cannot be written.
bool write_png(const std::string& path, ivec2 size, const std::vector<unsigned char>& rgba, std::string& error);

}  // namespace vid
