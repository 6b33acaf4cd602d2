#pragma once
// The wardrobe's mirror. While the conversation is on the lines where Vidiru looks at himself,
// the view cuts to the mirror: a camera behind the glass, where his eyes are seen through it,
// looking back at his reflection standing where he stands. Everything between the camera and
// the glass (the wardrobe, the wall) is left out by the camera's near plane. The shot looks down at
// his legs, where the seam is.
#include <vector>

#include "engine/core/component.h"

namespace vid {

class Camera;
class sc_isi_dialog;

class sc_bayangan_cermin : public Component {
public:
    GameObject* cermin = nullptr;     // on the glass; its forward points out of the mirror into the room
    std::vector<GameObject*> pemain;  // the rigs; the active one stands before the mirror
    GameObject* bayangan = nullptr;   // his figure, shown only in the mirror
    Camera* kamera_cermin = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    int id_dialog = -1;  // the conversation, and its first and last line seen in the mirror
    int dialog_ke_mulai = 0;
    int dialog_ke_selesai = 0;
    float tinggi_mata = 1.3f;   // where the camera sits: the height seen through the glass
    float tinggi_lihat = 0.6f;  // the height on the figure the camera looks at (the knees show)

    void late_update() override;
    bool lagi_bercermin() const;
};

}  // namespace vid
