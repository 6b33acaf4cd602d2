/*
 * Polls the active scene's sc_script_utama from a script frame watch and writes its captions,
 * tasks and dialog lines to the script's output when they change. The watch compares what is on
 * screen with the file-wide `seen`, so text that stays up is printed once. Switching the log or
 * changing scene clears that memory.
 */
#include "game/walkthrough/story_log.h"

#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/script/script_runner.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/flow/sc_script_utama.h"

namespace vid {
namespace {

// A conversation line: its place in the table and the text being typed.
struct LineSeen {
    bool placed = false;
    int id_dialog = 0, dialog_ke = 0;
    std::string text;
};

struct Seen {
    const Scene* scene = nullptr;
    std::string caption, task;
    LineSeen line;
};

bool on = false;
Seen seen;

// A missing or hidden label counts as empty text, which is remembered but not printed. So a
// caption that is hidden and then shown again with the same words prints a second time.
bool print_if_new(std::ostream& out, const char* label, const Text* text, std::string& last) {
    const std::string now = text && text->game_object().active_in_hierarchy() ? text->text : std::string();
    if (now == last) return false;
    last = now;
    if (now.empty()) return false;
    out << label << ": " << script_format(now) << '\n';
    return true;
}

void watch(ScriptContext& ctx) {
    if (!on) return;
    Scene* scene = ctx.engine.scenes().active();
    if (scene != seen.scene) {
        seen = Seen{};
        seen.scene = scene;
    }
    if (!scene) return;
    const sc_script_utama* director = scene->find_component<sc_script_utama>();
    if (!director) return;
    const sc_script_utama& d = *director;
    bool printed = print_if_new(ctx.out, "caption", d.Text_tengah_malam, seen.caption);
    // `|=` does not short-circuit, so the task is checked even when the caption has just printed.
    printed |= print_if_new(ctx.out, "task", d.Text_task, seen.task);
    // A line is new when the conversation moves on; the label already shows the speaker's name in
    // the language played, and the typewriter holds the whole line from its first frame.
    if (d.ada_dialog && !d.textToWrite.empty()) {
        const sc_isi_dialog* content = d.sc_Isi_Dialog;
        LineSeen& last = seen.line;
        // Tells a line with no content object apart from one whose two numbers are both 0.
        const bool placed = content != nullptr;
        const int id = content ? content->id_dialog : 0, ke = content ? content->dialog_ke : 0;
        // Comparing the place as well as the text lets the same words print again at the next
        // step.
        if (placed != last.placed || id != last.id_dialog || ke != last.dialog_ke || d.textToWrite != last.text) {
            last.placed = placed;
            last.id_dialog = id;
            last.dialog_ke = ke;
            last.text = d.textToWrite;
            const std::string speaker = d.Text_nama_orang ? d.Text_nama_orang->text : std::string();
            ctx.out << script_format(speaker.empty() ? d.textToWrite : speaker + " " + d.textToWrite) << '\n';
            printed = true;
        }
    }
    if (printed) ctx.out.flush();
}

// Registered during static initialization, whether or not the log is on; `watch` returns at once
// while it is off.
const bool story_log_registered = [] {
    register_script_frame_watch(watch);
    return true;
}();

}  // namespace

// Clearing `seen` makes text already on screen print at the next watched frame.
void set_story_log(bool value) {
    on = value;
    seen = Seen{};
}
bool story_log_on() { return on; }

}  // namespace vid
