#pragma once
// Stitching by drawing: one continuous stroke from "Circle1_biru" through every stitch hole in
// order. Each hole reached fixes a stitch from the previous one; lifting the finger (or the mouse
// button) before the last hole undoes the whole leg. The right leg comes first, then the left.
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_setting_utama_adegan;
class sc_script_utama;

class sc_linedrawer : public Component {
public:
    LineRenderer* lineRend = nullptr;       // the rubber band, from the last fixed point to the pointer
    std::vector<LineRenderer*> garis2xnya;  // stitch k joins target k and target k + 1
    Camera* camera_jahit = nullptr;
    float startMousePos_x = 0;
    float startMousePos_y = 0;
    float mousePos_x = 0;
    float mousePos_y = 0;
    LayerMask mulai;  // the layers of the target circles
    std::vector<GameObject*> targetnya;
    int target_id = 0;
    int jml_benar = 0;
    int jml_kaki_yg_udah_dijahit = 0;
    bool mulai_menjahit = false;
    GameObject* jahitan_kaki_kanan = nullptr;
    GameObject* jahitan_kaki_kiri = nullptr;
    GameObject* bag_jahit_menjahit = nullptr;
    GameObject* circle2xnya = nullptr;
    GameObject* parent_garis = nullptr;
    sc_setting_utama_adegan* sc_Setting_Utama_Adegan = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;

    void prepare() override;
    void start() override;
    void update() override;

    void balikin_circle_ke_normal();
    void reset_garis2xnya();
    Sequence proses_selesai_jahit_kaki_kanan();
    Sequence proses_selesai_jahit_kaki_kiri();

private:
    GameObject* hit_at(vec2 point) const;
    void reach(GameObject& circle);
    void band_to_origin();
    void play_setting_clip(int n);
    void close_leg();
};

}  // namespace vid
