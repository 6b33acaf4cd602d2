#pragma once
// Material switches for props (the sack, a green leg marker, the soup plates, the tempeh): each
// operation puts entries of the replacement list into some of the prop's slots; an id it does
// not know writes the list back as it was.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/multi_part_renderer.h"

namespace vid {

class sc_ganti_material : public Component {
public:
    MultiPartRenderer* meshRenderer = nullptr;
    std::vector<Material*> mat_pengganti;  // the replacements, by entry
    std::vector<Material*> mats;

    void prepare() override;

    void ganti_mat_kantong_3(int id);
    void ganti_mat_kaki_hijau();
    void ganti_mat_piring_soto(int id);
    void ganti_mat_kumpulan_tempe(int id);
    void ganti_mat_piring_soto_di_meja();
    void ganti_mat_piring_di_wastafel();

private:
    // (slot, entry) pairs; an entry the list does not have leaves its slot.
    void replace(std::initializer_list<std::pair<int, int>> slots);
};

// A second switcher some props carry; it does nothing.
class sc_ganti_material1 : public Component {};

}  // namespace vid
