#pragma once
// The frame-rate label: "FPS:" and the rate from a smoothed frame time. It counts real time, so it
// keeps counting under the pause menu. The average starts at 0, so the first frames read high and
// the number falls toward the true rate (within 5 % after 30 frames). The 60 fps cap it would ask
// for is the game loop's own, always on.
#include "engine/core/component.h"

namespace vid {

class Text;

class br_sc_tampil_fps : public Component {
public:
    float deltaTime = 0;
    Text* display_Text = nullptr;

    void update() override;
};

}  // namespace vid
