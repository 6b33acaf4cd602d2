#pragma once
// The homework sheet at Vidiru's desk: ten questions with three options each. Answers are never
// marked: once seven different questions carry an answer the sheet closes and Mom calls for lunch.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/time/sequence.h"
#include "engine/ui/text.h"

namespace vid {

class sc_script_utama;
class sc_isi_dialog;

class sc_soal_matematika : public Component {
public:
    Text* text_button_soal1 = nullptr;
    Text* text_button_soal2 = nullptr;
    Text* text_button_soal3 = nullptr;
    Text* text_button_soal4 = nullptr;
    Text* text_button_soal5 = nullptr;
    Text* text_button_soal6 = nullptr;
    Text* text_button_soal7 = nullptr;
    Text* text_button_soal8 = nullptr;
    Text* text_button_soal9 = nullptr;
    Text* text_button_soal10 = nullptr;
    Text* Text_button_pilihan_A = nullptr;
    Text* Text_button_pilihan_B = nullptr;
    Text* Text_button_pilihan_C = nullptr;
    GameObject* button_A = nullptr;
    GameObject* button_B = nullptr;
    GameObject* button_C = nullptr;
    Text* Text_soalnya = nullptr;
    GameObject* Panel_pilihan_jawaban = nullptr;
    sc_script_utama* sc_Script_Utama = nullptr;
    sc_isi_dialog* sc_Isi_Dialog = nullptr;
    bool sekali = false;
    // Entry k holds question k and its options in the current language; entry 0 stays empty.
    std::array<std::string, 11> soalnya, jawaban_A, jawaban_B, jawaban_C;
    int no_soal = 0;

    void prepare() override;
    void start() override;

    void fungsi_tombol_soal(int id);
    void fungsi_tombol_pilihan(int id);
    void cek_sudah_diisi_semua();
    Sequence proses_beres();

private:
    Text* question_label(int k) const;
};

}  // namespace vid
