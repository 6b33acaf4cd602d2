// The task line on screen: shown with a new text and a fresh pop-in, re-shown as it was, or
// hidden.
#include "engine/core/engine.h"
#include "game/dialog/caption.h"
#include "game/flow/sc_script_utama.h"
#include "game/flow/steps.h"

namespace vid {

namespace {

Animator* pop_in(GameObject* prompt) { return prompt ? prompt->get_component<Animator>() : nullptr; }

}  // namespace

void sc_script_utama::muncul_atau_tidak_task(int aktif, int id, const std::string& isi_text) {
    if (aktif == 1) set_active(tasknya, true);
    if (aktif == 0) {
        set_active(tasknya, false);
        return;
    }
    if (Text_task && !isi_text.empty()) Text_task->text = isi_text;
    if (id == 1) proses_ganti_tasknya();
    if (id == 0) steps::aksi(pop_in(tasknya), 0);
}

void sc_script_utama::show_task_words(std::string_view words) {
    set_active(tasknya, true);
    if (Text_task && !words.empty()) Text_task->text.assign(words);
    proses_ganti_tasknya();
}

Sequence sc_script_utama::proses_ganti_tasknya() {
    if (auto* a = pop_in(tasknya)) a->set_integer("aksi", 0);
    co_await wait(0.5);
    if (auto* a = pop_in(tasknya)) a->set_integer("aksi", 1);
}

const std::string& sc_script_utama::ui_text(int id) { return localised_caption(sc_Isi_Dialog_Terjemahan_Lain, id); }

void sc_script_utama::show_task(int id) {
    muncul_atau_tidak_task(1, 1, ui_table_text(sc_Isi_Dialog_Terjemahan_Lain, id));
    // Languages 0 to 3 show the caller's own words; the pop-in starts again in the same frame.
    if (const std::string* own = own_caption(id)) muncul_atau_tidak_task(1, 1, *own);
}

}  // namespace vid
