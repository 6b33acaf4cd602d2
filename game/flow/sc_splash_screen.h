#pragma once
// The first scene: seeds the store on a first run, applies the edition flag, and hands over to
// the main menu after 10.5 s.
#include "engine/core/component.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_splash_screen : public Component {
public:
    void start() override;

    void buat_database();
    Sequence proses_ke_scene_selanjutnya();
    // Bound to the splash's own animation or UI.
    void normalkan_progressbar();
    Sequence buka_iklannya();
    void fungsi_restart();
};

}  // namespace vid
