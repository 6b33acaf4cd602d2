/*
 * Reads a light's kind from scene data and registers the fields of lights and of the scene's
 * atmosphere.
 */
#include "engine/render/light.h"

namespace vid {

bool FieldCodec<LightKind>::decode(const Json& j, LightKind& out, const RefResolver&, std::string& error) {
    if (j == "directional" || j == "point") {
        out = j == "directional" ? LightKind::Directional : LightKind::Point;
        return true;
    }
    // Case matters: "Point" ends here, with out left unchanged.
    error = "expected \"directional\" or \"point\"";
    return false;
}

VID_REGISTER(Light) {
    FIELD(kind);
    FIELD(color);
    FIELD(intensity);
    FIELD(range);
}

VID_REGISTER(RenderSettings) {
    FIELD(ambient);
    FIELD(fog);
    FIELD(fog_color);
    FIELD(fog_density);
}

}  // namespace vid
