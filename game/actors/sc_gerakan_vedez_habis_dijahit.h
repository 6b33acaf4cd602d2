#pragma once
// Vedez after being stitched: the player fills a bar by pressing a button, and at full he drinks
// his cola; his head direction and body material follow conversation lines.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/time/sequence.h"
#include "engine/ui/image.h"

namespace vid {

class sc_script_utama;
class sc_isi_dialog;

class sc_gerakan_vedez_habis_dijahit : public Component {
public:
    Animator* anim_cc_vedez = nullptr;
    Image* Image_progressbar = nullptr;
    GameObject* panel_eksekusi_minum = nullptr;
    GameObject* genangan_darah = nullptr;
    float angka_proses_tekan_H = 0;
    int id_animasi_tekan_H = 0;
    bool bs_tekan_H = false;       // presses count
    bool lepas_tekan_H = false;    // let go: the bar drains
    bool kapak_kena_kaki = false;  // filled, latched
    bool gantikan_arah_kepala = false;
    std::vector<HeadAim*> head_aim;
    MultiPartRenderer* mesh_render_vedez = nullptr;
    std::vector<Material*> material_vedez;
    std::vector<Material*> mats;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;

    void start() override;
    void update() override;
    void fungsi_tekan_tombol_minum();
    void fungsi_lepas_tombol_minum();
    Sequence proses_minum_kola();
    void tampilkan_kursor();
    void ganti_arah_kepala(int id);
    void ganti_material(int v);

private:
    void step_of_bar();
};

}  // namespace vid
