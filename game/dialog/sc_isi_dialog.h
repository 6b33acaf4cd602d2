#pragma once
// The dialog content component: where the conversation stands (`id_dialog`, `dialog_ke`), the
// line it produced (`nama_orang`, `dialognya`, `akhir_dialog`), and the line sequence
// `isi_dialog` that performs a line: its speaker, its text in the current language, its timing
// and the staging it carries (cameras, actors, music). The director's dialog runner starts one
// `isi_dialog` for every line it shows and reads the line as soon as the call returns.
#include <string>

#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace vid {

class sc_script_utama;
class sc_isi_dialog_terjemahan_lain;

class sc_isi_dialog : public Component {
public:
    int id_dialog = 0;
    int dialog_ke = 0;
    std::string nama_orang;
    std::string dialognya;
    bool akhir_dialog = false;
    bool sekali_t = false;  // the scream of conversation 20's first line plays once per scene

    void prepare() override;

    Image* img_crosshair = nullptr;
    Sprite* sp_crosshair = nullptr;
    Sprite* sp_crosshair_transparan = nullptr;

    // The cat of the house; in the care home the same field carries the chapter's controller.
    GameObject* kucing = nullptr;
    GameObject* mobil_jazz = nullptr;  // the car of the accident

    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;

    Sequence isi_dialog();
};

}  // namespace vid
