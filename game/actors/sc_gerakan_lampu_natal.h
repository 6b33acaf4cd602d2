#pragma once
// Christmas lights: slots 1 to 3 of the string each take a random light material about every
// half second while `mulai` is set (slot 0, the wire, keeps its own).
#include <vector>

#include "engine/core/component.h"
#include "engine/render/multi_part_renderer.h"
#include "engine/time/sequence.h"

namespace vid {

class sc_gerakan_lampu_natal : public Component {
public:
    MultiPartRenderer* meshRenderer = nullptr;
    std::vector<Material*> mat_lampu;
    bool mulai = false;
    int rnd_1 = 0, rnd_2 = 0, rnd_3 = 0;

    void update() override;
    Sequence proses_kedip();
};

}  // namespace vid
