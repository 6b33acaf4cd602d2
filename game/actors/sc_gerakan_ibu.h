#pragma once
// Vidiru's mother: she walks through the house on the navigation mesh, turns toward whoever she
// looks at, turns her head, opens the front and bedroom doors, sits, and sets down the medicines.
// Numbered movements (`ganti_animasi`) and a few placements drive her.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/material.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_script_utama;

class sc_gerakan_ibu : public Component {
public:
    Animator* anim_cc_ibu = nullptr;
    Animator* anim_cc_pintu_depan_rumah = nullptr;  // 1 open, 2 swinging back as she leaves, 0 shut
    Animator* anim_pintu_kamar = nullptr;           // 1 open, 0 shut
    GameObject* lokasi_target_ibu_1 = nullptr;
    GameObject* lokasi_ibu_ke_pintu_luar = nullptr;
    GameObject* lokasi_ibu_ke_keluar_1 = nullptr;
    GameObject* lokasi_ibu_ke_keluar_2 = nullptr;
    GameObject* lokasi_ibu_depan_kasur = nullptr;
    GameObject* lokasi_ibu_masuk_kamar = nullptr;
    GameObject* lokasi_depan_kamar = nullptr;
    GameObject* lokasi_ibu_duduk = nullptr;
    GameObject* lokasi_ibu_duduk_sofa = nullptr;
    GameObject* lokasi_ibu_mau_ke_kamar_lagi = nullptr;
    GameObject* target_menghadap_1 = nullptr;
    GameObject* target_menghadap_2 = nullptr;
    GameObject* target_melihat_vidiru = nullptr;
    GameObject* obat2xan = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 3 are head directions 1 to 4
    sc_script_utama* sc_Script_Utama = nullptr;
    MultiPartRenderer* mesh_render_ibu = nullptr;
    std::vector<Material*> material_ibu;

    NavMeshAgent* agent = nullptr;  // her own, fetched at start in the house
    GameObject* target = nullptr;
    GameObject* target_lihat = nullptr;
    bool gerak = false;
    bool mulai_bergerak = false;  // the agent has had a way to go since the walk began
    bool nengok = false;
    float speed_nengok = 5;
    int id_gerak_ibu = 0;
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;
    std::vector<Material*> mats;

    void start() override;
    void update() override;

    void ganti_animasi(int id);
    Sequence proses_ganti_animasi(int id);
    void ganti_arah_kepala(int id);
    void ganti_material(int v);
    void ibu_depan_kamar();
    void ibu_depan_kamar2();
    void ibu_duduk_di_sofa();
    void ibu_duduk();
    Sequence proses_ibu_masuk_kamar();
    Sequence proses_buka_pintu_depan();
    void tutup_pintu_kamar();

private:
    void walk_to(GameObject* destination);  // destination, "aksi" 2, walking
    void arrive();
};

}  // namespace vid
