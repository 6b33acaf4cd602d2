#pragma once
// A camera. Of the active cameras, the one with the highest depth is the one the player sees
// (on equal depths, the one later in the scene); story code switches views by changing depths.
// Its image goes through the image effects on its object, in their order, before it reaches
// the screen.
//
// Screen points are pixels with the origin at the top left, y down, as the input reports them;
// a screen point's z is the distance in front of the camera.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/types.h"

namespace vid {

class Material;
class Scene;

class Camera : public Component {
public:
    float depth = 0;
    float field_of_view = 60;  // vertical, degrees
    float near_clip = 0.1f;
    float far_clip = 500;
    bool orthographic = false;
    float orthographic_size = 5;  // half the view's height in world units
    Color background{0, 0, 0, 1};

    mat4 view_matrix() const;
    mat4 projection_matrix(float aspect) const;

    vec3 screen_to_world_point(vec3 screen, vec2 screen_size) const;
    vec3 world_to_screen_point(vec3 world, vec2 screen_size) const;
    // The same against the current window (the input's screen size).
    vec3 screen_to_world_point(vec3 screen) const;
    vec3 world_to_screen_point(vec3 world) const;

    struct Ray {
        vec3 origin;
        vec3 direction;  // unit length
    };
    Ray screen_point_to_ray(vec2 screen, vec2 screen_size) const;
    Ray screen_point_to_ray(vec2 screen) const;

    // This frame's chain of full-screen passes: one entry per active image effect on this
    // object, in component order; a null entry is an effect that is off (a plain copy).
    std::vector<Material*> image_effects() const;
};

// A full-screen pass after its camera has rendered. The game's effects derive from it.
class ImageEffect : public Component {
public:
    // The material to draw the camera's image through this frame, or null to copy it unchanged.
    virtual Material* effect_material() = 0;
};

// The camera the player sees: the highest-depth active one, or null.
Camera* seen_camera(const Scene& scene);

}  // namespace vid
