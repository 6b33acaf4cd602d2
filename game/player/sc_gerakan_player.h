#pragma once
// Vidiru's visible body: its seated animation (pushing the wheels while W or S is held on the
// desktop), where its head looks, and what its five material slots show: slot 0 body and face,
// 1 right leg, 2 left leg, 3 right stump, 4 left stump. A hidden leg or stump shows
// `mat_transparan`. The axe's hits and the story move it through the wound steps.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"

namespace vid {

class Material;
class MultiPartRenderer;

class sc_gerakan_player : public Component {
public:
    Animator* anim_cc_player_duduk = nullptr;  // "aksi" and "aksi2" of the seated body
    MultiPartRenderer* mesh_render_anak = nullptr;
    Animator* anim_genangan_darah_kaki_kanan = nullptr;  // "aksi" 1 spreads the pool
    Animator* anim_genangan_darah_kaki_kiri = nullptr;
    MultiPartRenderer* mesh_genangan_darah_kaki_kanan = nullptr;
    MultiPartRenderer* mesh_genangan_darah_kaki_kiri = nullptr;
    GameObject* kaki_kanan_dah_putus = nullptr;  // the severed-leg props
    GameObject* kaki_kiri_dah_putus = nullptr;
    GameObject* efek_darah_kaki_kanan = nullptr;
    GameObject* efek_darah_kaki_kiri = nullptr;
    std::vector<HeadAim*> head_aim;

    Material* mat_anak_normal = nullptr;
    Material* mat_anak_kepala_benjol = nullptr;
    Material* mat_anak_diperban = nullptr;
    Material* mat_anak_diperban_merem = nullptr;
    Material* mat_anak_lepas_celana = nullptr;
    Material* mat_kulit = nullptr;
    Material* mat_transparan = nullptr;
    Material* mat_daging_kaki_putus = nullptr;
    Material* mat_anak_meringis = nullptr;
    Material* mat_anak_menangis = nullptr;
    Material* mat_body_anak_dijahit = nullptr;
    Material* Material_kaki_vidiru_dijahit = nullptr;
    Material* mat_baju_putih = nullptr;

    Material* Material_kulit_kaki_vidiru_luka_level_1_kanan = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_2_kanan = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_3_kanan = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_4_kanan = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_5_kanan = nullptr;
    Material* mat_anak_luka_level_1_kanan = nullptr;
    Material* mat_anak_luka_level_2_kanan = nullptr;
    Material* mat_anak_luka_level_3_kanan = nullptr;
    Material* mat_anak_luka_level_4_kanan = nullptr;
    Material* mat_anak_luka_level_5_kanan = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_1_kiri = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_2_kiri = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_3_kiri = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_4_kiri = nullptr;
    Material* Material_kulit_kaki_vidiru_luka_level_5_kiri = nullptr;
    Material* mat_anak_luka_level_1_kiri = nullptr;
    Material* mat_anak_luka_level_2_kiri = nullptr;
    Material* mat_anak_luka_level_3_kiri = nullptr;
    Material* mat_anak_luka_level_4_kiri = nullptr;
    Material* mat_anak_luka_level_5_kiri = nullptr;
    std::vector<Material*> material_genangan_darah;  // 2: the spread right pool, 3: the spread left pool

    int id_perangkat = 1;           // 0 on a handheld device
    bool lg_di_kursi_roda = false;  // seated in the wheelchair
    std::string status_pencetan;    // the drive keys held, one letter per press
    bool gantikan_arah_kepala = false;
    int id_arah_kepala = 0;

    void start() override;
    void update() override;

    void ganti_material(int v);
    void ganti_material_luka_kanan(int step);
    void ganti_material_luka_kiri(int step);
    void ganti_arah_kepala(int id);
    void rubah_animasi_player();
};

}  // namespace vid
