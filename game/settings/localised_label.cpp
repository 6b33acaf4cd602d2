/*
 * Keeps a Text in the player's language by polling: update compares the current language with the
 * one last shown and calls show only when they differ. The lookup is in free functions, so other
 * code can use it without a label.
 */
#include "game/settings/localised_label.h"

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"
#include "game/dialog/sc_isi_dialog_terjemahan_lain.h"
#include "game/dialog/text_tables.h"

namespace vid {

std::string localised_text(const std::string& key, int language) {
    return std::string(localised_text_view(key, language));
}

std::string_view localised_text_view(const std::string& key, int language) {
    const TextTables& tables = text_tables();
    // For language 2 the order tried is 2, then 0, then the key itself.
    if (const auto* own = tables.extra(key, language)) return own->front();
    if (const auto* english = tables.extra(key, 0)) return english->front();
    return key;
}

void localised_label::start() {
    if (!label) label = game_object().get_component<Text>();
    show();
}

// A label on a panel that was hidden is right the frame the panel shows.
void localised_label::on_enable() {
    if (!label) label = game_object().get_component<Text>();
    show();
}

void localised_label::update() {
    if (current_language() != shown_language_) show();
}

void localised_label::show() {
    // Recorded even when there is no label, so update does not call show again every frame.
    shown_language_ = current_language();
    with(label, [&](Text& t) { t.text = localised_text(key, shown_language_); });
}

VID_REGISTER(localised_label) {
    FIELD(key);
    FIELD(label);
}

}  // namespace vid
