#pragma once
// What one frame shows, gathered from a scene without any graphics API: the seen camera and its
// matrices, the lights and fog, the shapes to draw (opaque ones, then see-through ones far to
// near), the camera-facing bands of lines and particles, and the camera's image-effect chain.
// The window's renderer draws it; tests read it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/shape.h"

namespace vid {

class Camera;
class Material;
class Scene;

// The surface a renderer without a material shows.
const Material& default_material();

struct DrawItem {
    mat4 model{1};
    Shape shape = Shape::Box;
    const Material* material = nullptr;    // never null once gathered
    Color color;                           // the material's colour times the renderer's tint
    const std::string* texture = nullptr;  // a texture under content/textures/, or null
    bool lit = true;
    float distance = 0;          // from the eye, for sorting see-through items
    float radius = 0;            // of a sphere round the shape, in the world
    int order = 0;               // sprites' sorting order
    std::uint32_t sequence = 0;  // the order it was gathered in: see-through items alike keep it
};

struct BandVertex {
    vec3 position;
    Color color;
    vec2 uv;
};

// A run of triangles in FrameView::band_vertices drawn with one material.
struct BandBatch {
    const Material* material = nullptr;
    std::size_t first = 0, count = 0;
    bool round = false;  // particles: soft discs rather than squares
};

struct LightItem {
    vec3 position{0};
    vec3 direction{0, 0, 1};  // where a directional light shines
    vec3 color{0};            // colour times intensity
    float range = 0;
};

struct FrameView {
    static constexpr std::size_t max_point_lights = 8;

    const Camera* camera = nullptr;  // null: nothing to see, the screen is cleared to black
    mat4 view{1}, projection{1};
    vec3 eye{0};
    Color background{0, 0, 0, 1};

    Color ambient;
    bool fog = false;
    Color fog_color;
    float fog_density = 0;
    bool has_sun = false;
    LightItem sun;
    std::vector<LightItem> point_lights;  // the nearest to the eye, at most max_point_lights

    std::vector<DrawItem> opaque;       // near to far by the far side of their bounds: big shells last
    std::vector<DrawItem> transparent;  // far to near, then by sorting order
    std::vector<BandVertex> band_vertices;
    std::vector<BandBatch> bands;
    std::vector<Material*> effects;  // null entries are effects that are off

    void clear();
};

// Which of `lamps` (bit i for lamps[i], the first 32 at most) can light any of the item: those
// whose range reaches the box round its shape. A lamp left out adds nothing to any of its pixels,
// so a surface far from most lamps is shaded with only the few that reach it.
std::uint32_t lamps_reaching(const DrawItem& item, const std::vector<LightItem>& lamps);

// Gathers the frame of `scene` for a screen of `size` pixels. Reuses `out`'s storage.
void build_frame_view(const Scene& scene, vec2 size, FrameView& out);

// The triangles of a camera-facing band along `points` (appended to `out`, six vertices a
// segment): width and colour run from the first point to the last.
void build_line_band(const std::vector<vec3>& points, float start_width, float end_width, const struct Gradient& colors,
                     Color tint, vec3 eye, vec3 view_forward, bool orthographic, std::vector<BandVertex>& out);

}  // namespace vid
