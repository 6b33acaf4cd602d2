#pragma once
// The renderer's GLSL 3.30 programs: surfaces (lit, unlit, eye), camera-facing bands (lines and
// particles), the UI, the background behind everything, and the three image effects.
namespace vid::shaders {

extern const char* const surface_vertex;
// Without its #version line: the renderer builds it with LIT, TEXTURED and EYE defined as a
// surface needs them, and POINT_LIGHTS the number of lamps (0 to 8).
extern const char* const surface_fragment;
extern const char* const band_vertex;
extern const char* const band_fragment;
extern const char* const ui_vertex;
extern const char* const ui_fragment;
extern const char* const fullscreen_vertex;
extern const char* const far_vertex;
extern const char* const background_fragment;
// Without their #version line: each is built with ON_SCREEN defined or not (see VID_EFFECT_FINISH).
extern const char* const copy_fragment;
extern const char* const lines_fragment;
extern const char* const posterize_fragment;
extern const char* const rgb_shift_fragment;

}  // namespace vid::shaders
