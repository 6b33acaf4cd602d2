#pragma once
// Maths and small value types shared by the whole engine.
// Axes: +X right, +Y up, +Z forward (left-handed, as the content is authored); angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vid {

using glm::ivec2;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// Rotation from Euler angles in degrees, applied Z first, then X, then Y.
quat quat_from_euler(vec3 degrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, the inverse of quat_from_euler.
vec3 euler_from_quat(quat q);

}  // namespace vid
