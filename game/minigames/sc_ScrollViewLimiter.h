#pragma once
// The phone's feed with Rizud's post and the comment reply.
#include "engine/core/component.h"

namespace vid {

class sc_ScrollViewLimiter : public Component {
public:
    void munculkan_panel_tanya_balas_koment();
    void hilangkan_text_komentar();
};

}  // namespace vid
