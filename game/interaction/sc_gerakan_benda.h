#pragma once
// A thrown object flying straight at its target; the first time it reaches "kena_target" it
// vanishes and the view shakes.
#include "engine/core/component.h"

namespace vid {

class sc_camera_bergetar;
class sc_script_utama;

class sc_gerakan_benda : public Component {
public:
    bool gerak = false;  // set by the story to throw it
    GameObject* targetnya = nullptr;
    sc_camera_bergetar* sc_Camera_Bergetar = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    bool sekali = false;

    void update() override;
    void on_trigger_enter(Collider& other) override;
};

}  // namespace vid
