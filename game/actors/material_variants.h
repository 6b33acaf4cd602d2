#pragma once
// Material variants: a renderer's slots re-dressed from arrays indexed by a variant id, or from a
// row of named materials. The named slots of the renderer's list change in place; slots not named
// keep what they show. Works on any renderer with a `materials` list (MeshRenderer,
// MultiPartRenderer).
//
//     set_material_variant(mesh_render_prayer, v, {{0, material_celana_baju}, {1, material_kepala}});
//     set_materials(mesh_render_anak, {{0, mat_anak_normal}, {3, mat_transparan}});
#include <initializer_list>
#include <vector>

namespace vid {

class Material;

// Slot `slot` takes entry v of `variants`.
struct VariantSlot {
    int slot;
    const std::vector<Material*>& variants;
};

// Slot `slot` takes `material`.
struct MaterialSlot {
    int slot;
    Material* material;
};

// A variant id beyond an array leaves that slot as it is; a slot beyond the renderer's list
// grows the list (empty slots show the plain surface). A negative slot is ignored.
void put_material_variant(std::vector<Material*>& materials, int v, std::initializer_list<VariantSlot> slots);
void put_materials(std::vector<Material*>& materials, std::initializer_list<MaterialSlot> slots);

// Room, made at load, in a renderer's list and in the working copy a component builds a change in,
// for `slots` slots or the list's size if larger: a change in the middle of the story, even one that
// grows the list, then allocates nothing.
void keep_room_for_slots(std::vector<Material*>& list, std::vector<Material*>& copy, std::size_t slots = 8);

// The same on a renderer; a missing renderer is ignored.
template <class Renderer>
void set_material_variant(Renderer* renderer, int v, std::initializer_list<VariantSlot> slots) {
    if (renderer) put_material_variant(renderer->materials, v, slots);
}

template <class Renderer>
void set_materials(Renderer* renderer, std::initializer_list<MaterialSlot> slots) {
    if (renderer) put_materials(renderer->materials, slots);
}

}  // namespace vid
