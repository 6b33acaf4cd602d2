#pragma once
// The care home, the story's last chapter: it opens the chapter (the night's ambience, a slow
// camera move, the first conversation), holds the chapter's actors and cameras so that the
// conversation's lines can drive them, turns a head toward its targets, swaps Vedez's material,
// and ends the game through a button that fades the music and returns to the main menu.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_script_utama;
class sc_isi_dialog;

class sc_skenario_panti : public Component {
public:
    Animator* anim_cc_pintu = nullptr;
    Animator* anim_cc_suster = nullptr;
    Animator* anim_cc_gerak_suster = nullptr;
    Animator* anim_cc_vedez = nullptr;
    Animator* anim_the_davide_voda = nullptr;
    Animator* anim_cc_kamera_1 = nullptr;
    GameObject* camera_cutscene_1 = nullptr;
    GameObject* camera_cutscene_2 = nullptr;
    GameObject* camera_cutscene_3 = nullptr;
    GameObject* button_game_over = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 and 1: head directions 1 and 2
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;
    AudioSource* audio_ss_singkat = nullptr;
    AudioSource* audio_ss_suasana_malam = nullptr;
    std::vector<AudioClip*> suara_klipnya;  // 0: the door, 2: the game-over button
    MultiPartRenderer* mesh_render_vedez = nullptr;
    std::vector<Material*> material_vedez;  // slot 0 variants of Vedez's body
    bool sekali = false;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;

    void awake() override;
    void start() override;
    void update() override;

    void fungsi_tombol_ke_menu_utama();
    void ganti_arah_kepala(int id);
    void ganti_material(int v);
    Sequence proses_pembukaan();
    Sequence proses_menekan_game_over();
};

}  // namespace vid
