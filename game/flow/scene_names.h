#pragma once
// The game's scene names, written once: a misspelt name is a compile error, not a scene that
// silently never matches.

namespace vid::scene_names {

inline constexpr const char* splash = "splash_screen";
inline constexpr const char* menu_utama = "scene_menu_utama";
inline constexpr const char* dibully_di_awal = "scene_dibully_di_awal";
inline constexpr const char* ditabrak = "scene_ditabrak";
inline constexpr const char* game_rumah_vidiru = "scene_game_rumah_vidiru";
inline constexpr const char* game_rumah_vidiru_ke_2 = "scene_game_rumah_vidiru_ke_2";
inline constexpr const char* rumah_rizud = "scene_rumah_rizud";
inline constexpr const char* ketemu_gembel = "scene_ketemu_gembel";
inline constexpr const char* panti = "scene_panti";
inline constexpr const char* game_over_demo = "scene_game_over_demo";

}  // namespace vid::scene_names
