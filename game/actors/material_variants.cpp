/*
 * Writes materials into numbered slots of a list, growing the list when a slot lies past its end,
 * and reserves room ahead so that such growth need not allocate.
 */
#include "game/actors/material_variants.h"

#include <algorithm>

namespace vid {
namespace {

void put(std::vector<Material*>& materials, int slot, Material* material) {
    if (slot < 0) return;
    // Slot 6 in a list of 4 grows it to 7, leaving 4 and 5 null.
    if (std::size_t(slot) >= materials.size()) materials.resize(std::size_t(slot) + 1, nullptr);
    materials[std::size_t(slot)] = material;
}

}  // namespace

void put_material_variant(std::vector<Material*>& materials, int v, std::initializer_list<VariantSlot> slots) {
    // Checked before the casts below, which would turn a negative id into a huge index.
    if (v < 0) return;
    for (const VariantSlot& s : slots)
        if (std::size_t(v) < s.variants.size()) put(materials, s.slot, s.variants[std::size_t(v)]);
}

void put_materials(std::vector<Material*>& materials, std::initializer_list<MaterialSlot> slots) {
    for (const MaterialSlot& s : slots) put(materials, s.slot, s.material);
}

void keep_room_for_slots(std::vector<Material*>& list, std::vector<Material*>& copy, std::size_t slots) {
    slots = std::max(slots, list.size());
    list.reserve(slots);
    copy.reserve(slots);
}

}  // namespace vid
