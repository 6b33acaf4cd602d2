#pragma once
// The balance walk's beam: its countdown, difficulty and the touch play button.
#include "engine/core/component.h"

namespace vid {

class sc_balance_code : public Component {
public:
    float timeRemaining = 0;
    int tingkat_kesulitan = 5;
    GameObject* button_play_balance = nullptr;
};

}  // namespace vid
