/*
 * Runs a scripted phone scene through flags that update() polls. Reaching the end of the feed
 * opens a dialogue; a reply is then typed into katanya, which show_reply() copies to the label.
 * The right word raises ketik_marah, and update() starts one rant step each time that flag is up,
 * while a parallel sequence times the red panel and the shake. Deleting works the same way, with
 * lg_delete as the request and deleteCoroutine as the running ticket. Each way out sets id_dialog
 * and dialog_ke before it calls munculkan_dialognya().
 */
#include "game/minigames/sc_ScrollViewLimiter.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/dialog/sc_isi_dialog.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_room.h"
#include "game/dialog/text_tables.h"
#include "game/flow/progress.h"
#include "game/flow/sc_script_utama.h"

namespace vid {

namespace {

// The keyboard has these four keys; typed in this order they spell the one word it accepts.
constexpr const char* target_word = "FUCK";

// The rant's phrases are English in every language.
const std::string& rant_phrase(int step) {
    // Gives the returned reference something that outlives the call. A missing table or a step
    // outside it yields this empty text, which adds nothing to the reply.
    static const std::string none;
    const std::vector<std::string>* phrases = text_tables().extra("comment_rant", 0);
    // The negative test must come before the cast, since -1 as a size_t would be a huge index.
    if (!phrases || step < 0 || std::size_t(step) >= phrases->size()) return none;
    return (*phrases)[std::size_t(step)];
}

// Steps 1 to 7 shake harder; the last one jumps to 10.
float rant_magnitude(int step) { return step == 7 ? 10.0f : float(step); }

}  // namespace

// The reply keeps room for the whole rant and the typed letters, so typing it in the middle of
// the chapter allocates nothing; the question and its answers keep room for any UI text.
void sc_ScrollViewLimiter::prepare() {
    // The 16 extra bytes cover the typed letters. The loop must span the same steps, 0 to 7, that
    // proses_ketik_fuck_you() runs through.
    std::size_t room = 16;
    for (int step = 0; step <= 7; ++step) room += rant_phrase(step).size();
    keep_room(katanya, room);
    with(Text_input_text, [&](Text& t) { keep_room(t.text, room); });
    for (Text* t : {Text_apa_mau_kasih_komentar, Text_ya, Text_no})
        if (t) keep_room(t->text, longest_ui_text());
}

void sc_ScrollViewLimiter::start() {
    id_penambahan_kata = 0;
    katanya.clear();
    set_active(Image_vidiru_balas_komen, false);
    set_active(Panel_tanya_balas_komen, false);
    awal_ketik_balasan();
    // Has to follow awal_ketik_balasan(), which switches the four letter keys on; in the other
    // order they would be visible from the start.
    for (GameObject* key : {button_F, button_U, button_C, button_K, Button_keyboard_del}) set_active(key, false);
    // Records the resting place that shake() offsets from and returns to, so it must be taken
    // before any shaking.
    with(targetRectTransform, [&](RectLayout& r) {
        originalPosition_x = r.anchored_position.x;
        originalPosition_y = r.anchored_position.y;
        originalPosition_z = r.transform().local_position.z;
    });
    set_active(Panel_merah, false);
}

void sc_ScrollViewLimiter::update() {
    limit_feed();
    // The step lowers ketik_marah before it waits, so one raised flag starts one step and not one
    // per frame.
    if (ketik_marah) proses_ketik_fuck_you();
    if (bergetar) shake();
    if (lg_delete && deleteCoroutine == 0) {
        // The ticket is stored before the call because the sequence copies it at its start.
        // Counting up keeps old ones apart: release and press again turns 1 into 0 and then 2, and
        // the first sequence wakes, sees 2 and quits.
        deleteCoroutine = ++delete_tickets_;
        DeleteTextCoroutine();
    } else if (!lg_delete && deleteCoroutine != 0) {
        // Also what allows a new start. If the label runs empty while the key is still held, the
        // ticket stays set and nothing restarts until release.
        deleteCoroutine = 0;
    }
}

// The feed stops at its top, and its end starts Vidiru's inner voice once.
void sc_ScrollViewLimiter::limit_feed() {
    RectLayout* feed = scrollRect ? scrollRect->content : nullptr;
    if (!feed) return;
    if (feed->anchored_position.y < 0) feed->anchored_position = vec2(0, 0);
    // The latch makes this a single event: y 2051 snaps to 2100 and later frames skip the block.
    // It must be set before fungsi_bales_komen() moves the content to 2300, or that move would
    // trigger it too.
    if (feed->anchored_position.y > 2050 && !udah_batas_bawah) {
        udah_batas_bawah = true;
        feed->anchored_position = vec2(0, 2100);
        scrollRect->set_enabled(false);
        with(sc_Isi_Dialog, [](sc_isi_dialog& d) {
            d.id_dialog = 8;
            d.dialog_ke = 0;
        });
        with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_dialognya(); });
        set_active(Text_drag_the_phone, false);
    }
}

// The shake lasts `duration` seconds in all, counted from the first rant step: it is never rewound.
void sc_ScrollViewLimiter::shake() {
    with(targetRectTransform, [&](RectLayout& r) {
        const vec2 home(originalPosition_x, originalPosition_y);
        if (elapsedTime < duration) {
            // The offset is added to the stored home and not to the current position, so the
            // random steps cannot add up to a drift.
            r.anchored_position = home + vec2(rng().range(-magnitude, magnitude), rng().range(-magnitude, magnitude));
            elapsedTime += delta_time();
        } else {
            // Reached only while bergetar is still set, so duration has to stay below the 7.5
            // seconds after which proses_kamera_bergetar() clears it.
            r.anchored_position = home;
        }
    });
}

void sc_ScrollViewLimiter::play_click() {
    with(sc_Script_Utama, [](sc_script_utama& d) { d.play_clip_once(d.audioSource_singkat, 19); });
}

void sc_ScrollViewLimiter::show_reply() {
    with(Text_input_text, [&](Text& t) { t.text = katanya; });
}

void sc_ScrollViewLimiter::munculkan_panel_tanya_balas_koment() {
    set_active(Panel_tanya_balas_komen, true);
    with(sc_Script_Utama, [&](sc_script_utama& d) {
        // The three texts are looked up at each opening, not once in start().
        with(Text_apa_mau_kasih_komentar, [&](Text& t) { t.text = d.ui_text(30); });
        with(Text_ya, [&](Text& t) { t.text = d.ui_text(31); });
        with(Text_no, [&](Text& t) { t.text = d.ui_text(32); });
    });
}

void sc_ScrollViewLimiter::fungsi_bales_komen() {
    play_click();
    set_active(Panel_tanya_balas_komen, false);
    set_active(Image_vidiru_balas_komen, true);
    with(scrollRect,
         [](ScrollView& s) { with(s.content, [](RectLayout& r) { r.anchored_position = vec2(0, 2300); }); });
    awal_ketik_balasan();
}

void sc_ScrollViewLimiter::fungsi_tidak_komen() {
    play_click();
    set_active(Panel_tanya_balas_komen, false);
    with(sc_Isi_Dialog, [](sc_isi_dialog& d) {
        d.id_dialog = 82;
        d.dialog_ke = 0;
    });
    with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_dialognya(); });
    hide_pointer();
}

void sc_ScrollViewLimiter::fungsi_tombol_keyboard(const std::string& hurufnya) {
    play_click();
    katanya += hurufnya;
    show_reply();
    // Each letter can be typed once an attempt.
    if (hurufnya == "F") set_active(button_F, false);
    if (hurufnya == "U") set_active(button_U, false);
    if (hurufnya == "C") set_active(button_C, false);
    if (hurufnya == "K") set_active(button_K, false);
    // Expects one character per call, since the test is for exactly four. "FUKC" fails the
    // comparison, so the reply is emptied and all four keys return; the right word leaves them
    // hidden.
    if (utf8_length(katanya) == 4) {
        if (katanya == target_word)
            ketik_marah = true;
        else
            awal_ketik_balasan();
    }
}

// These two only set the request; update() starts the sequence or withdraws its ticket on its next
// run.
void sc_ScrollViewLimiter::proses_DeleteTextCoroutine() { lg_delete = true; }
void sc_ScrollViewLimiter::tidak_proses_DeleteTextCoroutine() { lg_delete = false; }

void sc_ScrollViewLimiter::hilangkan_text_komentar() {
    // Clears the label alone. katanya keeps its text, and the next show_reply() would bring it
    // back.
    with(Text_input_text, [](Text& t) { t.text.clear(); });
}

void sc_ScrollViewLimiter::awal_ketik_balasan() {
    katanya.clear();
    show_reply();
    for (GameObject* key : {button_F, button_U, button_C, button_K}) set_active(key, true);
}

// One step of the rant; the per-frame update starts the next one as soon as this one asks.
Sequence sc_ScrollViewLimiter::proses_ketik_fuck_you() {
    ketik_marah = false;
    hide_pointer();
    const int step = id_penambahan_kata;
    katanya += rant_phrase(step);
    // The first step starts the shake sequence once and leaves magnitude at its configured value.
    // Later steps raise it: step 3 gives 3, step 7 gives 10.
    if (step == 0) {
        bergetar = true;
        proses_kamera_bergetar();
    } else {
        magnitude = rant_magnitude(step);
    }
    show_reply();
    co_await wait(0.75);
    // Steps 0 to 6 ask for a successor and step 7 does not, which ends the rant after eight steps,
    // or about 6 seconds at 0.75 each.
    if (id_penambahan_kata <= 6) {
        ++id_penambahan_kata;
        ketik_marah = true;
    }
}

Sequence sc_ScrollViewLimiter::proses_kamera_bergetar() {
    // The latch keeps the sound to one playing even if this sequence is started again.
    if (!sekali_t) {
        sekali_t = true;
        with(sc_Script_Utama, [](sc_script_utama& d) { d.play_clip_once(d.audioSource_singkat, 21); });
    }
    set_active(Panel_merah, true);
    if (Panel_merah) with(Panel_merah->get_component<Animator>(), [](Animator& a) { a.set_integer("aksi", 1); });
    // Must outlast the eight rant steps of about 6 seconds, so that the panel and the shake do not
    // stop in the middle of the typing.
    co_await wait(7.5);
    set_active(Panel_merah, false);
    bergetar = false;
    co_await wait(1.5);
    with(sc_Isi_Dialog, [](sc_isi_dialog& d) {
        d.id_dialog = 81;
        d.dialog_ke = 0;
    });
    with(sc_Script_Utama, [](sc_script_utama& d) { d.munculkan_dialognya(); });
    // Hidden since start(), the delete key appears only now, after the rant. The pointer that each
    // step hid comes back with it.
    set_active(Button_keyboard_del, true);
    show_pointer();
}

// Erases the reply label, not `katanya`, 20 characters a second while the key is held.
Sequence sc_ScrollViewLimiter::DeleteTextCoroutine() {
    // A local copy, because update() may change the field during the wait below.
    const int ticket = deleteCoroutine;
    if (!Text_input_text) co_return;
    while (Text_input_text->length() > 0 && lg_delete) {
        Text_input_text->text = Text_input_text->substring(0, Text_input_text->length() - 1);
        co_await wait(0.05);
        // Checked right after the wait, before the label is touched again, so a replaced sequence
        // cannot delete alongside its successor.
        if (deleteCoroutine != ticket) co_return;
    }
}

VID_REGISTER(sc_ScrollViewLimiter) {
    FIELD(scrollRect);
    FIELD(sc_Script_Utama);
    FIELD(sc_Isi_Dialog);
    FIELD(Text_input_text);
    FIELD(Text_apa_mau_kasih_komentar);
    FIELD(Text_ya);
    FIELD(Text_no);
    FIELD(Image_vidiru_balas_komen);
    FIELD(Panel_tanya_balas_komen);
    FIELD(button_F);
    FIELD(button_U);
    FIELD(button_C);
    FIELD(button_K);
    FIELD(Panel_merah);
    FIELD(Button_keyboard_del);
    FIELD(Text_drag_the_phone);
    FIELD(sc_Isi_Dialog_Terjemahan_Lain);
    FIELD(udah_batas_bawah);
    FIELD(ketik_marah);
    FIELD(bergetar);
    FIELD(lg_delete);
    FIELD(sekali_t);
    FIELD(katanya);
    FIELD(id_penambahan_kata);
    FIELD(deleteCoroutine);
    FIELD(targetRectTransform);
    FIELD(magnitude);
    FIELD(duration);
    FIELD(originalPosition_x);
    FIELD(originalPosition_y);
    FIELD(originalPosition_z);
    FIELD(elapsedTime);
    OP(munculkan_panel_tanya_balas_koment);
    OP(fungsi_bales_komen);
    OP(fungsi_tidak_komen);
    OP(fungsi_tombol_keyboard);
    OP(proses_DeleteTextCoroutine);
    OP(tidak_proses_DeleteTextCoroutine);
    OP(hilangkan_text_komentar);
    OP(awal_ketik_balasan);
    OP(proses_ketik_fuck_you);
    OP(proses_kamera_bergetar);
    OP(DeleteTextCoroutine);
}

}  // namespace vid
