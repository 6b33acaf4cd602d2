#include "engine/platform/gl_shaders.h"

namespace vid::shaders {

// Fog shared by surfaces and bands: exponential squared towards the fog colour. `u_fog_k` is the
// density squared times log2(e), so the fog is exp2(-k * distance²) with no square root per
// pixel; it is 0 without fog, which leaves the colour as it is.
#define VID_FOG                                                    \
    "uniform vec3 u_fog_color;\n"                                  \
    "uniform float u_fog_k;\n"                                     \
    "vec3 apply_fog(vec3 c, vec3 from_eye) {\n"                    \
    "    float seen = exp2(-u_fog_k * dot(from_eye, from_eye));\n" \
    "    return mix(u_fog_color, c, seen);\n"                      \
    "}\n"

// The corners of the screen darkened a little: the game is meant to feel closed in. Applied where
// a pixel reaches the screen: by the surfaces themselves when the camera has no image effects
// (no full-screen pass at all), else by the last effect. The colour is first held to what a
// picture can store, as it would be before a pass read it back. `u_vignette` is 0 into a picture
// the effects read, which leaves the colour as it is.
#define VID_VIGNETTE                                                                   \
    "uniform vec2 u_screen_scale;\n" /* one over the picture's size in pixels */       \
    "uniform float u_vignette;\n"                                                      \
    "vec3 vignette(vec3 c) {\n"                                                        \
    "    float d = length(gl_FragCoord.xy * u_screen_scale - vec2(0.5)) * 1.414;\n"    \
    "    return clamp(c, 0.0, 1.0) * (1.0 - u_vignette * smoothstep(0.45, 1.0, d));\n" \
    "}\n"

const char* const surface_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_uv = a_uv;
    gl_Position = u_view_projection * world;
}
)";

// Built once per kind of surface, with LIT, TEXTURED and EYE defined or not and POINT_LIGHTS the
// frame's count of lamps: on the software renderer a loop of a fixed length, unrolled, costs a
// third less per pixel than one that reads its length and its lamps from uniforms.
const char* const surface_fragment = VID_FOG VID_VIGNETTE R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform vec3 u_eye;
#ifdef TEXTURED
uniform sampler2D u_texture;
#endif
#ifdef EYE
uniform float u_eyelid;  // 0 open, 1 shut
#endif
#ifdef LIT
uniform vec3 u_ambient;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;  // black without a sun
#if POINT_LIGHTS > 0
uniform vec4 u_point_position_range[POINT_LIGHTS];  // w: one over the range
uniform vec3 u_point_color[POINT_LIGHTS];
#endif
#endif
out vec4 frag_color;

void main() {
    vec4 base = u_color;
#ifdef TEXTURED
    base *= texture(u_texture, v_uv);
#endif
#ifdef EYE
    if (u_eyelid > 0.0 && v_uv.y > 1.0 - u_eyelid) base.rgb *= 0.3;
#endif
    vec3 c = base.rgb;
#ifdef LIT
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = u_ambient + u_sun_color * max(dot(n, -u_sun_direction), 0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 to_light = u_point_position_range[i].xyz - v_world;
        float square = max(dot(to_light, to_light), 1e-8);
        float inverse_distance = inversesqrt(square);
        // Falls to nothing at the light's range, steeply, so lamps leave pools of light in the dark.
        float falloff = clamp(1.0 - square * inverse_distance * u_point_position_range[i].w, 0.0, 1.0);
        float facing = max(dot(n, to_light) * inverse_distance, 0.0);
        light += u_point_color[i] * (facing * falloff * falloff);
    }
#endif
    c *= light;
#endif
    frag_color = vec4(vignette(apply_fog(c, v_world - u_eye)), base.a);
}
)";

const char* const band_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_world = a_position;
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

const char* const band_fragment = "#version 330 core\n" VID_FOG VID_VIGNETTE R"(
in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
uniform int u_textured;
uniform sampler2D u_texture;
uniform int u_round;
uniform vec3 u_eye;
out vec4 frag_color;
void main() {
    vec4 c = v_color;
    if (u_textured != 0) c *= texture(u_texture, v_uv);
    if (u_round != 0) {
        float r = length(v_uv - vec2(0.5)) * 2.0;
        c.a *= clamp((1.0 - r) * 3.0, 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    frag_color = vec4(vignette(apply_fog(c.rgb, v_world - u_eye)), c.a);
}
)";

const char* const ui_vertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;  // screen pixels, top left origin
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

const char* const ui_fragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform int u_mode;  // 0 flat colour, 1 picture, 2 glyphs (coverage in red)
uniform sampler2D u_texture;
out vec4 frag_color;
void main() {
    vec4 c = v_color;
    if (u_mode == 1) c *= texture(u_texture, v_uv);
    if (u_mode == 2) c.a *= texture(u_texture, v_uv).r;
    frag_color = c;
}
)";

const char* const fullscreen_vertex = R"(#version 330 core
out vec2 v_uv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The same triangle on the far plane: drawn after the solid things with the depth test, it
// shades only the pixels nothing covers.
const char* const far_vertex = R"(#version 330 core
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const background_fragment = "#version 330 core\n" VID_VIGNETTE R"(
uniform vec3 u_color;
out vec4 frag_color;
void main() { frag_color = vec4(vignette(u_color), 1.0); }
)";

// The image effects work on pictures of the screen's size, so a pixel that reads its own place
// reads its own texel, unfiltered; only the RGB shift's moved reads need the filter. Each ends in
// `finish`: the last effect of a camera draws on the screen (ON_SCREEN defined), darkening the
// corners and leaving the picture opaque; one before it hands its picture on unchanged.
#define VID_EFFECT_FINISH                            \
    VID_VIGNETTE                                     \
    "out vec4 frag_color;\n"                         \
    "void finish(vec4 c) {\n"                        \
    "#ifdef ON_SCREEN\n"                             \
    "    frag_color = vec4(vignette(c.rgb), 1.0);\n" \
    "#else\n"                                        \
    "    frag_color = c;\n"                          \
    "#endif\n"                                       \
    "}\n"

// A plain copy: what a camera's picture goes through to the screen when it has no effects to
// draw it and the screen cannot take the world directly (it has no depth buffer).
const char* const copy_fragment = VID_EFFECT_FINISH R"(
in vec2 v_uv;
uniform sampler2D u_image;
void main() { finish(texelFetch(u_image, ivec2(gl_FragCoord.xy), 0)); }
)";

// Dark lines across the picture: "_Amount" lines over the screen's height, "_Strength" how dark
// they are, "_Angle" their direction (0 horizontal, 0.5 a quarter turn, 1 a half turn).
const char* const lines_fragment = VID_EFFECT_FINISH R"(
in vec2 v_uv;
uniform sampler2D u_image;
uniform vec2 u_resolution;
uniform float _Amount;
uniform float _Strength;
uniform float _Angle;
void main() {
    vec4 c = texelFetch(u_image, ivec2(gl_FragCoord.xy), 0);
    float a = _Angle * 3.14159265;
    vec2 p = v_uv * vec2(u_resolution.x / u_resolution.y, 1.0);
    float across = dot(p, vec2(-sin(a), cos(a)));
    float wave = 0.5 + 0.5 * sin(across * _Amount * 3.14159265);
    finish(vec4(c.rgb * (1.0 - clamp(_Strength, 0.0, 1.0) * wave), c.a));
}
)";

// "_Level" steps per colour channel, from black to full: at 2 each channel is off or on. Fewer
// than two steps leaves the picture as it is.
const char* const posterize_fragment = VID_EFFECT_FINISH R"(
in vec2 v_uv;
uniform sampler2D u_image;
uniform float _Level;
void main() {
    vec4 c = texelFetch(u_image, ivec2(gl_FragCoord.xy), 0);
    float steps = floor(_Level);
    if (steps < 2.0) {
        finish(c);
        return;
    }
    finish(vec4(min(floor(c.rgb * steps), steps - 1.0) / (steps - 1.0), c.a));
}
)";

// The red and blue channels slide apart by "_Amount" of the screen, wandering at "_Speed".
const char* const rgb_shift_fragment = VID_EFFECT_FINISH R"(
in vec2 v_uv;
uniform sampler2D u_image;
uniform float u_time;
uniform float _Amount;
uniform float _Speed;
void main() {
    float t = u_time * _Speed;
    vec2 offset = _Amount * vec2(sin(t), cos(t * 0.7)) * 0.5;
    float r = texture(u_image, v_uv + offset).r;
    vec4 g = texelFetch(u_image, ivec2(gl_FragCoord.xy), 0);
    float b = texture(u_image, v_uv - offset).b;
    finish(vec4(r, g.g, b, g.a));
}
)";

}  // namespace vid::shaders
