#pragma once
// What outlives a run: the progress store's first-run seeding, the demo-edition flag and the
// desktop pointer rule, shared by every component that needs them.
#include <string>

namespace vid {

// Seeds an empty store (one whose "id_player" is empty) with the first-run values; a seeded store
// is left alone. The splash writes "nama_scene", the main menu's copy writes "demo" instead.
enum class SeedingVariant { Splash, MainMenu };
void seed_first_run(SeedingVariant variant);

// "demo" = "ya" when the active scene's name contains "demo", else "no".
void apply_demo_flag_rule();

// Desktop only: the pointer shows (visible, confined, "lg_butuh_cursor" = 1) or hides (invisible,
// locked, "lg_butuh_cursor" = 0). A handheld device's pointer is never touched.
void show_pointer();
void hide_pointer();

// 0 on a handheld device, 1 on a desktop machine.
int device_id();

}  // namespace vid
