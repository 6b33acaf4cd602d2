/*
 * Translates layers between numbers and names through one small table, and reads a LayerMask from
 * scene data. The list form of decode() turns names into bits through layer_from_name(), whose -1
 * marks a name the table lacks.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <utility>

namespace vid {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 6> layer_names = {{
    {layers::default_layer, "Default"},
    {layers::transparent_fx, "TransparentFX"},
    {layers::ignore_raycast, "Ignore Raycast"},
    {layers::water, "Water"},
    {layers::ui, "UI"},
    {layers::cant_draw_over, "CantDrawOver"},
}};
}  // namespace

int layer_from_name(std::string_view name) {
    for (auto& [layer, n] : layer_names)
        if (n == name) return layer;
    return -1;
}

std::string layer_to_name(int layer) {
    for (auto& [l, n] : layer_names)
        if (l == layer) return std::string(n);
    return {};
}

bool FieldCodec<LayerMask>::decode(const Json& j, LayerMask& out, const RefResolver&, std::string& error) {
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        if (v >= -1 && v <= 0xffffffffLL) {
            // -1 stands for every layer; other values are the bits themselves, so 5 selects layers
            // 0 and 2.
            out.bits = v == -1 ? 0xffffffffu : std::uint32_t(v);
            return true;
        }
    } else if (j.is_array()) {
        // Gathered apart from `out`, which keeps its old value if an entry fails. ["Default", 9]
        // gives 1 + 512 = 513; an empty list selects no layer.
        LayerMask mask = LayerMask::nothing();
        for (auto& e : j) {
            int layer = -1;
            if (e.is_number_integer() && e.get<long long>() >= 0 && e.get<long long>() < 32)
                layer = int(e.get<long long>());
            else if (e.is_string())
                layer = layer_from_name(e.get<std::string>());
            if (layer < 0) {
                error = "unknown layer " + e.dump();
                return false;
            }
            mask = mask.with(layer);
        }
        out = mask;
        return true;
    }
    error = "expected a layer mask: a number, or a list of layer numbers and names";
    return false;
}

}  // namespace vid
