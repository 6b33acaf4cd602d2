#pragma once
// Lights and the scene's atmosphere. A scene is lit by its first active directional light (from
// its object's forward axis) and by point lights that fade to nothing at `range`; the renderer
// uses the point lights nearest the camera. `RenderSettings` (one per scene, on any object) sets
// the ambient light and the fog; without one a scene gets the game's dark defaults.
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/types.h"

namespace vid {

enum class LightKind { Directional, Point };

template <>
struct FieldCodec<LightKind> {
    static std::string name() { return "light kind"; }
    static bool decode(const Json& j, LightKind& out, const RefResolver& r, std::string& error);
    static Json encode(LightKind k) { return k == LightKind::Directional ? "directional" : "point"; }
};

class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color{1, 0.95f, 0.85f, 1};
    float intensity = 1;
    float range = 10;
};

class RenderSettings : public Component {
public:
    Color ambient{0.06f, 0.06f, 0.08f, 1};
    bool fog = true;
    Color fog_color{0.02f, 0.02f, 0.03f, 1};
    float fog_density = 0.06f;  // exponential squared: visibility exp(-(density * distance)^2)
};

}  // namespace vid
