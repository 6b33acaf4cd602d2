#pragma once
// Rizud without his legs, in his own house: poses as ("aksi", "aksi2") pairs, head direction,
// placements, the grinder's damage on his body and on the toilet, the thrown gift and the walk
// into the bathroom.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_force_kursi_roda;
class sc_move_ke_target;

class sc_gerakan_rizud_buntung : public Component {
public:
    Animator* anim_cc_rizud_buntung = nullptr;
    Animator* anim_pintu_kamar_mandi_rumah_rizud = nullptr;
    GameObject* rizud_buntung = nullptr;  // what the placements move
    GameObject* arah_panah_rizud_depan_kamar_mandi = nullptr;
    GameObject* arah_panah_rizud_depan_kamar_mandi_2 = nullptr;
    GameObject* arah_panah_rizud_wastafel = nullptr;
    GameObject* arah_panah_kursi_roda_rizud_jatuh = nullptr;
    GameObject* arah_panah_player_duduk_dekat_kakus = nullptr;
    GameObject* cube_pendeteksi2x = nullptr;
    GameObject* kotak_kado_natal_di_tangan_rizud_buntung = nullptr;
    GameObject* kotak_kado_natal_vidiru = nullptr;
    GameObject* Camera_ngeliatin_ibu_dan_anak_4 = nullptr;
    sc_force_kursi_roda* sc_Force_Kursi_Roda = nullptr;
    sc_move_ke_target* sc_Move_Ke_Target = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 2 are head directions 1 to 3
    MultiPartRenderer* mesh_render_anak = nullptr;
    std::vector<Material*> material_rizud_buntung;
    std::vector<Material*> material_tangan_kanan;
    std::vector<Material*> material_tangan_kiri;
    std::vector<Material*> material_daging;
    MultiPartRenderer* meshRenderer = nullptr;  // the toilet
    std::vector<Material*> mat_kakus_berdarah;
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;
    std::vector<Material*> mats;

    void prepare() override;
    void start() override;
    void update() override;
    void ganti_animasi(int aksi, int aksi2);
    void ganti_arah_kepala(int id);
    void pindahkan_lokasinya(int id);
    void ganti_material(int v);
    void ganti_mat_kakus(int v);
    Sequence proses_lempar_kado();
    void masuk_ke_kamar_mandi();
    Sequence proses_ganti_material_saat_digerinda();
};

}  // namespace vid
