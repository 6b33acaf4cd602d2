#pragma once
// Physics layers: every object sits on one layer (0 to 31); queries take a mask of the layers they
// see. Layer 2 is the one that ray casts pass through unless they ask for it by name.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace vid {

namespace layers {
constexpr int default_layer = 0;
constexpr int transparent_fx = 1;
constexpr int ignore_raycast = 2;
constexpr int water = 4;
constexpr int ui = 5;
constexpr int cant_draw_over = 8;
}  // namespace layers

// The project's layer names; -1 for a name that is not one of them.
int layer_from_name(std::string_view name);
std::string layer_to_name(int layer);

struct LayerMask {
    std::uint32_t bits = 0xffffffffu;

    static constexpr LayerMask everything() { return {0xffffffffu}; }
    static constexpr LayerMask nothing() { return {0}; }
    static constexpr LayerMask only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    // What a ray cast sees when it names no layers: everything but the ignore-ray-cast layer.
    static constexpr LayerMask default_raycast() { return everything().without(layers::ignore_raycast); }

    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr LayerMask with(int layer) const { return {bits | only(layer).bits}; }
    constexpr LayerMask without(int layer) const { return {bits & ~only(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

// Scene data writes a mask as a number (the bits) or as a list of layer numbers and names:
// "mulai": ["Default", 9].
template <>
struct FieldCodec<LayerMask> {
    static std::string name() { return "layer mask"; }
    static bool decode(const Json& j, LayerMask& out, const RefResolver&, std::string& error);
    static Json encode(LayerMask v) { return v.bits; }
};

}  // namespace vid
