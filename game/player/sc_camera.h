#pragma once
// The cut-scene camera's short look-at: it takes the player camera's pose, draws over it, turns
// toward a target while tilting up or down, and after a look-at started with id 2 hands the view
// back half a second later. Views switch by depth: the camera with the higher depth is seen.
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class Camera;

class sc_camera : public Component {
public:
    Camera* Camera_PC = nullptr;
    Camera* Camera_HP = nullptr;
    Camera* Camera_cutscene = nullptr;
    Camera* cameranya = nullptr;  // the player camera of this device, chosen at start

    GameObject* target_1 = nullptr;  // the raycaster moves this one to where the player looked
    GameObject* target_2 = nullptr;
    GameObject* target = nullptr;

    bool nengok = false;
    bool nengok_atas = false;
    bool nengok_bawah = false;
    float speed_nengok = 5;         // slerp fraction per second toward the target
    float speed_nengok_atas = 7;    // degrees per second
    float speed_nengok_bawah = 35;  // degrees per second

    void start() override;
    void update() override;

    void melihat_target(int id);
    void stop_lihat();
    void invoke_stop_lihat();
    void sesaat_sebelum_rubah_ke_cutscene();
    Sequence kembali_ke_camera_player();
};

}  // namespace vid
