#pragma once
// The phone's feed with Rizud's post and the comment reply. Scrolling to the end of the feed starts
// Vidiru's inner voice; he may then answer with a four-key keyboard, and the one word it can spell
// turns into a rant that types itself while the phone shakes and a red panel flashes.
#include <string>

#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace vid {

class sc_script_utama;
class sc_isi_dialog;
class sc_isi_dialog_terjemahan_lain;

class sc_ScrollViewLimiter : public Component {
public:
    ScrollView* scrollRect = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    Text* Text_input_text = nullptr;
    Text* Text_apa_mau_kasih_komentar = nullptr;
    Text* Text_ya = nullptr;
    Text* Text_no = nullptr;
    GameObject* Image_vidiru_balas_komen = nullptr;
    GameObject* Panel_tanya_balas_komen = nullptr;
    GameObject* button_F = nullptr;
    GameObject* button_U = nullptr;
    GameObject* button_C = nullptr;
    GameObject* button_K = nullptr;
    GameObject* Panel_merah = nullptr;
    GameObject* Button_keyboard_del = nullptr;
    GameObject* Text_drag_the_phone = nullptr;
    sc_isi_dialog_terjemahan_lain* sc_Isi_Dialog_Terjemahan_Lain = nullptr;
    bool udah_batas_bawah = false;
    bool ketik_marah = false;
    bool bergetar = false;
    bool lg_delete = false;
    bool sekali_t = false;
    std::string katanya;
    int id_penambahan_kata = 0;
    // The running delete sequence's ticket, 0 for none. A sequence whose ticket is taken away
    // stops at its next step.
    int deleteCoroutine = 0;
    RectLayout* targetRectTransform = nullptr;
    float magnitude = 0.25f;
    float duration = 1;
    float originalPosition_x = 0;
    float originalPosition_y = 0;
    float originalPosition_z = 0;
    float elapsedTime = 0;

    void prepare() override;
    void start() override;
    void update() override;

    void munculkan_panel_tanya_balas_koment();
    void fungsi_bales_komen();
    void fungsi_tidak_komen();
    void fungsi_tombol_keyboard(const std::string& hurufnya);
    void proses_DeleteTextCoroutine();
    void tidak_proses_DeleteTextCoroutine();
    void hilangkan_text_komentar();
    void awal_ketik_balasan();
    Sequence proses_ketik_fuck_you();
    Sequence proses_kamera_bergetar();
    Sequence DeleteTextCoroutine();

private:
    void show_reply();
    void play_click();
    void limit_feed();
    void shake();
    int delete_tickets_ = 0;
};

}  // namespace vid
