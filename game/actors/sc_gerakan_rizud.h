#pragma once
// Rizud on his feet: he walks to a target on the navigation mesh (and, chasing, speeds up every
// few seconds), poses for the bullying, and hands over to the director when he gets there.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/head_aim.h"
#include "engine/core/component.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_script_utama;

class sc_gerakan_rizud : public Component {
public:
    Animator* anim_cc_rizud = nullptr;
    Animator* anim_cc_flash = nullptr;  // the phone's flash: "aksi" 1 fires it
    GameObject* kotak_ada_sepatu_di_vidiru = nullptr;
    GameObject* kotak_sepatu_bertutup_di_vidiru = nullptr;
    GameObject* kotak_sepatu_bertutup_di_rizud = nullptr;
    GameObject* iphone_rizud = nullptr;  // also where he ends his walk in the school
    GameObject* batu_di_tangan_rizud = nullptr;
    GameObject* penghalang_keluar = nullptr;
    GameObject* lokasi = nullptr;
    GameObject* lokasi_rizud_lari = nullptr;
    GameObject* Camera_cutscene = nullptr;
    GameObject* target_1 = nullptr;
    GameObject* target_2 = nullptr;
    CharacterController* cc_gonya = nullptr;
    std::vector<HeadAim*> head_aim;  // elements 0 to 2 are head directions 1 to 3
    sc_script_utama* sc_Script_Utama = nullptr;

    GameObject* target = nullptr;
    NavMeshAgent* agent = nullptr;
    bool gerak = false;
    bool mulai_bergerak = false;
    bool tambah_kec = false;  // a chase: the next speed-up is due
    int id_arah_kepala = 0;
    bool gantikan_arah_kepala = false;
    bool yy = false;  // his arrival in the school has been handled

    void start() override;
    void update() override;
    void ganti_arah_kepala(int id);
    void rizud_membully_vidiru();
    void rizud_membully_vidiru_2();
    Sequence penambahan_speed();

private:
    void arrive();
};

}  // namespace vid
