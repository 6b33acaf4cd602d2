#include "game/flow/progress.h"

#include "engine/core/engine.h"
#include "game/flow/scene_names.h"

namespace vid {

void seed_first_run(SeedingVariant variant) {
    Store& s = store();
    if (!s.get_string("id_player").empty()) return;
    // One write for all of them: a start killed half-way must not leave the marker without the
    // values, or seeding would never run again and the sensitivity would read 0 for good.
    Store::Batch batch(s);
    s.set_string("id_player", "asd");
    s.set_int("id_bahasa", 0);
    s.set_int("id_dialog", 0);
    s.set_int("sudah_tamat", 0);
    s.set_int("sudah_rating", 0);
    s.set_int("mouse_sensitivity", 25);
    if (variant == SeedingVariant::Splash)
        s.set_string("nama_scene", scene_names::menu_utama);
    else
        s.set_string("demo", "no");
    s.set_int("id_cekpoin", 0);
}

void apply_demo_flag_rule() {
    const bool demo = scenes().active_name().find("demo") != std::string::npos;
    store().set_string("demo", demo ? "ya" : "no");
}

void show_pointer() {
    if (!on_desktop()) return;
    input().pointer_visible = true;
    input().pointer_lock = PointerLock::Confined;
    store().set_int("lg_butuh_cursor", 1);
}

void hide_pointer() {
    if (!on_desktop()) return;
    input().pointer_visible = false;
    input().pointer_lock = PointerLock::Locked;
    store().set_int("lg_butuh_cursor", 0);
}

int device_id() { return on_desktop() ? 1 : 0; }

}  // namespace vid
