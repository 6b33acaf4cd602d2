/*
 * Copies the current language's questions and options into per-question strings, fills the shared
 * option buttons when a question is picked, and writes the chosen option behind its question on
 * the sheet. The label text is itself the record of progress: a label that differs from its bare
 * question counts as answered. A question has to be picked before an option, because no_soal is
 * what ties the two clicks together. Once enough labels differ, a delayed routine closes the panel
 * and hands over to the dialog.
 */
#include "game/minigames/sc_soal_matematika.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_room.h"
#include "game/dialog/text_tables.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

Text* sc_soal_matematika::question_label(int k) const {
    const std::array<Text*, 11> labels = {nullptr,           text_button_soal1, text_button_soal2, text_button_soal3,
                                          text_button_soal4, text_button_soal5, text_button_soal6, text_button_soal7,
                                          text_button_soal8, text_button_soal9, text_button_soal10};
    return k >= 1 && k <= 10 ? labels[std::size_t(k)] : nullptr;
}

// The sheet's labels keep room for the longest question with its longest answer, in any language:
// choosing an answer in the middle of the quiz allocates nothing.
void sc_soal_matematika::prepare() {
    // One maximum over all languages serves every label. A question of 20 bytes with an option of
    // 5 needs 26, the extra one being the space put between them.
    std::size_t room = 0;
    for (int language = 0; language < language_count; ++language)
        if (const QuizSheet* sheet = text_tables().quiz(language)) {
            // Text_soalnya shows the instruction until a question is picked, so its length counts
            // as well.
            room = std::max(room, sheet->instruction.size());
            for (const QuizQuestion& q : sheet->questions)
                for (const std::string& option : q.options)
                    room = std::max(room, q.question.size() + 1 + option.size());
        }
    for (int k = 1; k <= 10; ++k) with(question_label(k), [&](Text& t) { keep_room(t.text, room); });
    for (Text* t : {Text_soalnya, Text_button_pilihan_A, Text_button_pilihan_B, Text_button_pilihan_C})
        with(t, [&](Text& label) { keep_room(label.text, room); });
}

void sc_soal_matematika::start() {
    const QuizSheet* sheet = text_tables().quiz(current_language());
    if (sheet) {
        // The member arrays count from 1 and the sheet from 0: question 1 comes from questions[0].
        for (std::size_t k = 1; k <= 10; ++k) {
            const QuizQuestion& q = sheet->questions[k - 1];
            soalnya[k] = q.question;
            jawaban_A[k] = q.options[0];
            jawaban_B[k] = q.options[1];
            jawaban_C[k] = q.options[2];
        }
    }
    for (int k = 1; k <= 10; ++k) with(question_label(k), [&](Text& t) { t.text = soalnya[std::size_t(k)]; });
    // The options stay hidden until fungsi_tombol_soal has given them the texts of a question.
    for (GameObject* b : {button_A, button_B, button_C}) set_active(b, false);
    set_active(Panel_pilihan_jawaban, false);
    hide_pointer();
    // A language without a sheet leaves the instruction as the scene wrote it.
    if (sheet) with(Text_soalnya, [&](Text& t) { t.text = sheet->instruction; });
}

void sc_soal_matematika::fungsi_tombol_soal(int id) {
    if (id < 1 || id > 10) return;
    // Remembered for fungsi_tombol_pilihan, whose id names only the option and not the question.
    no_soal = id;
    const auto k = std::size_t(id);
    with(Text_soalnya, [&](Text& t) { t.text = soalnya[k]; });
    with(Text_button_pilihan_A, [&](Text& t) { t.text = jawaban_A[k]; });
    with(Text_button_pilihan_B, [&](Text& t) { t.text = jawaban_B[k]; });
    with(Text_button_pilihan_C, [&](Text& t) { t.text = jawaban_C[k]; });
    for (GameObject* b : {button_A, button_B, button_C}) set_active(b, true);
}

void sc_soal_matematika::fungsi_tombol_pilihan(int id) {
    // With a bad id or no question picked yet, no label changes, but the click sound and the count
    // below still run. The added space alone makes a label differ from its question, so even an
    // empty option would count as an answer.
    if (id >= 1 && id <= 3 && no_soal >= 1 && no_soal <= 10) {
        const auto k = std::size_t(no_soal);
        const std::string& option = id == 1 ? jawaban_A[k] : id == 2 ? jawaban_B[k] : jawaban_C[k];
        // Rebuilt from the question each time, so a second choice replaces the first.
        with(question_label(no_soal), [&](Text& t) { t.text.assign(soalnya[k]).append(" ").append(option); });
    }
    with(sc_Script_Utama, [](sc_script_utama& d) { d.play_clip_once(d.audioSource_singkat, 21); });
    cek_sudah_diisi_semua();
}

// Counts afresh from the labels instead of keeping a tally, so answering question 3 twice still
// counts once: with six answered, changing one leaves six, and only a new question makes seven.
void sc_soal_matematika::cek_sudah_diisi_semua() {
    int answered = 0;
    for (int k = 1; k <= 10; ++k)
        with(question_label(k), [&](Text& t) { answered += t.text != soalnya[std::size_t(k)] ? 1 : 0; });
    // Seven answers are enough: nobody checks the last three.
    if (answered >= 7 && !sekali) proses_beres();
}

// The check of sekali sits in cek_sudah_diisi_semua, so a direct call runs this again. The flag is
// set before the wait, which keeps an eighth answer given during that half second from starting a
// second run.
Sequence sc_soal_matematika::proses_beres() {
    sekali = true;
    hide_pointer();
    co_await wait(0.5);
    set_active(Panel_pilihan_jawaban, false);
    // Both positions go back to 0 before munculkan_dialognya is called.
    with(sc_Isi_Dialog, [](sc_isi_dialog& d) {
        d.id_dialog = 0;
        d.dialog_ke = 0;
    });
    with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_dialognya(); });
}

// The question and option arrays are not registered: start fills them from the sheet.
VID_REGISTER(sc_soal_matematika) {
    FIELD(text_button_soal1);
    FIELD(text_button_soal2);
    FIELD(text_button_soal3);
    FIELD(text_button_soal4);
    FIELD(text_button_soal5);
    FIELD(text_button_soal6);
    FIELD(text_button_soal7);
    FIELD(text_button_soal8);
    FIELD(text_button_soal9);
    FIELD(text_button_soal10);
    FIELD(Text_button_pilihan_A);
    FIELD(Text_button_pilihan_B);
    FIELD(Text_button_pilihan_C);
    FIELD(button_A);
    FIELD(button_B);
    FIELD(button_C);
    FIELD(Text_soalnya);
    FIELD(Panel_pilihan_jawaban);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    FIELD(sekali);
    FIELD(no_soal);
    OP(fungsi_tombol_soal);
    OP(fungsi_tombol_pilihan);
    OP(cek_sudah_diisi_semua);
    OP(proses_beres);
}

}  // namespace vid
