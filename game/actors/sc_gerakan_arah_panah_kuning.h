#pragma once
// The yellow guide arrow: it swings about the vertical axis toward its target.
#include "engine/core/component.h"

namespace vid {

class sc_gerakan_arah_panah_kuning : public Component {
public:
    GameObject* target = nullptr;

    void update() override;
};

}  // namespace vid
